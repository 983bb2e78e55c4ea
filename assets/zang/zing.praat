# Sings the phrases that zanger prepared: each flat phrase gets its pitch and duration tiers
# (PSOLA resynthesis) and is added into one voice track at its place in the song.
#   praat --run zing.praat WERKMAP LENGTE UIT.wav
form Zing
    sentence werkmap .
    real lengte 10
    sentence uit zang.wav
endform

# The overlap-add resynthesis draws random numbers (for the unvoiced stretches): seeded, the
# same phrases give the same voice.
random_initializeWithSeedUnsafelyButPredictably (20)

frasen = Read Table from tab-separated file: werkmap$ + "/frasen.txt"
aantal = Get number of rows
rate = 22050
stem = Create Sound from formula: "stem", 1, 0, lengte + 1, rate, "0"

for i to aantal
    selectObject: frasen
    naam$ = Get value: i, "bestand"
    begin = Get value: i, "begin"
    plat = Read from file: werkmap$ + "/" + naam$ + ".wav"
    # Praat's overlap-add makes at most three times the length it is given, and a phrase of few
    # syllables on long notes needs more: the end of its last note came out silent. Trailing
    # silence gives the resynthesis room; it stays silence.
    duur = Read from file: werkmap$ + "/" + naam$ + ".DurationTier"
    selectObject: plat
    spraak = Get total duration
    selectObject: duur
    nodig = Get target duration: 0, spraak
    if nodig > 2.5 * spraak
        stilte = Create Sound from formula: "stilte", 1, 0, (nodig - 2.5 * spraak) / 1.5, rate, "0"
        selectObject: plat, stilte
        langer = Concatenate
        removeObject: plat, stilte
        plat = langer
    endif
    selectObject: plat
    # The flat voice speaks at the song's middle note: the pitch marks are looked for in a
    # narrow range around its own pitch (a fixed 100-400 Hz would miss a voice above G4).
    vlak = To Pitch: 0.01, 75, 900
    midden = Get quantile: 0, 0, 0.5, "Hertz"
    removeObject: vlak
    if midden = undefined
        midden = 200
    endif
    selectObject: plat
    manipulatie = To Manipulation: 0.01, midden / 1.6, midden * 1.6
    toon = Read from file: werkmap$ + "/" + naam$ + ".PitchTier"
    plusObject: manipulatie
    Replace pitch tier
    selectObject: duur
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
