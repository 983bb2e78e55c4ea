# How closely a sung recording follows its notes.
#   praat --run toonhoogte.praat OPNAME.wav NOTEN.txt UITLEG PER_NOOT
# NOTEN.txt: columns begin, einde (seconds), toon (MIDI key). Notes shorter than 0.15 s are
# skipped. For each other note the median pitch over its middle half is compared with the
# written pitch. Prints: measured notes, notes within 50 cents, median absolute deviation;
# before that, with UITLEG 1 the notes that are off, with PER_NOOT 1 a line "noot ROW HZ" for
# each note measured.
form Toonhoogte
    sentence opname opname.wav
    sentence noten noten.txt
    boolean uitleg 0
    boolean per_noot 0
endform

noten = Read Table from whitespace-separated file: noten$
laagste = Get minimum: "toon"
hoogste = Get maximum: "toon"
# The tracker looks only within a fourth of the tune's range, and a raised octave cost keeps
# it on the voice: the accompaniment's chords often hold the melody note an octave lower,
# and their common period would win.
geluid = Read from file: opname$
pitch = To Pitch (ac): 0.01, 440 * 2 ^ ((laagste - 5 - 69) / 12), 15, "no", 0.03, 0.45, 0.05, 0.35, 0.14, 440 * 2 ^ ((hoogste + 5 - 69) / 12)
selectObject: noten
aantal = Get number of rows
gemeten = 0
goed = 0
clearinfo
afwijkingen = Create Table with column names: "afwijkingen", 0, "cent"
for i to aantal
    selectObject: noten
    begin = Get value: i, "begin"
    einde = Get value: i, "einde"
    toon = Get value: i, "toon"
    if einde - begin >= 0.15
        kwart = (einde - begin) / 4
        selectObject: pitch
        hz = Get quantile: begin + kwart, einde - kwart, 0.5, "Hertz"
        if hz <> undefined
            cent = 1200 * log2(hz / (440 * 2 ^ ((toon - 69) / 12)))
            if per_noot
                appendInfoLine: "noot ", i, " ", fixed$(hz, 3)
            endif
            gemeten += 1
            if abs(cent) <= 50
                goed += 1
            elsif uitleg
                appendInfoLine: "off: ", fixed$(begin, 2), " s, key ", toon, ", ", fixed$(cent, 0), " cents"
            endif
            selectObject: afwijkingen
            Append row
            rij = Get number of rows
            Set numeric value: rij, "cent", abs(cent)
        else
            gemeten += 1
        endif
    endif
endfor
selectObject: afwijkingen
mediaan = 9999
if gemeten > 0 and goed > 0
    mediaan = Get quantile: "cent", 0.5
endif
appendInfoLine: gemeten, " ", goed, " ", fixed$(mediaan, 1)
