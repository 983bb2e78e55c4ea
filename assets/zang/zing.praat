# Sings the phrases that zanger prepared: each flat phrase gets its pitch and duration tiers
# (PSOLA resynthesis) and is added into one voice track at its place in the song.
#   praat --run zing.praat WERKMAP LENGTE UIT.wav
form Zing
    sentence werkmap .
    real lengte 10
    sentence uit zang.wav
endform

frasen = Read Table from tab-separated file: werkmap$ + "/frasen.txt"
aantal = Get number of rows
rate = 22050
stem = Create Sound from formula: "stem", 1, 0, lengte + 1, rate, "0"

for i to aantal
    selectObject: frasen
    naam$ = Get value: i, "bestand"
    begin = Get value: i, "begin"
    plat = Read from file: werkmap$ + "/" + naam$ + ".wav"
    # eSpeak's flat voice sits near 200 Hz: a narrow range gives clean pitch marks.
    manipulatie = To Manipulation: 0.01, 100, 400
    toon = Read from file: werkmap$ + "/" + naam$ + ".PitchTier"
    plusObject: manipulatie
    Replace pitch tier
    duur = Read from file: werkmap$ + "/" + naam$ + ".DurationTier"
    plusObject: manipulatie
    Replace duration tier
    selectObject: manipulatie
    gezongen = Get resynthesis (overlap-add)
    n = Get number of samples
    # Fade the edges so that neighbouring phrases meet without clicks.
    Formula: "self * min(1, min(col, n - col) / 110)"
    selectObject: stem
    Formula (part): begin, begin + n / rate, 1, 1,
    ... "self + object[gezongen, round((x - begin) * rate + 0.5)]"
    removeObject: plat, manipulatie, toon, duur, gezongen
endfor

selectObject: stem
Scale peak: 0.9
Save as WAV file: uit$
