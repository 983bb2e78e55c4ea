#!/usr/bin/env python3
"""When each line of a song's lyrics is sung in its sung version.

    regeltijden.py NOTEN.txt TEKST.txt UIT.tijden

NOTEN.txt: every sung note of the finished song (zanger's noten.txt: begin, end, key,
syllable; "_" for a further note of the same syllable). TEKST.txt: the lyrics as the program
shows them. The letters of the sung syllables are matched with the letters of the lyrics in
order, so that refrains written once, stanzas left out and punctuation do not matter. Each line
of the lyrics (counted from 0, empty lines included, as the lyrics box counts them) that is
sung gets one row: "regel BEGIN END LINE", seconds from the start of the sung version.
"""
import difflib
import os
import sys


def letters(tekst):
    return [c for c in tekst.lower() if c.isalnum()]


def lees_noten(pad):
    """Syllables as (letters, begin, end): the end of a syllable is that of its last note."""
    lettergrepen = []
    with open(pad, encoding="utf-8") as f:
        next(f, None)  # header
        for regel in f:
            delen = regel.split(maxsplit=3)
            if len(delen) < 4:
                continue
            begin, einde, tekst = float(delen[0]), float(delen[1]), delen[3].strip()
            if tekst == "_" and lettergrepen:
                lettergrepen[-1][2] = einde
            else:
                lettergrepen.append([letters(tekst), begin, einde])
    return lettergrepen


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: regeltijden.py NOTEN.txt TEKST.txt UIT.tijden")
    lettergrepen = lees_noten(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as f:
        regels = f.read().replace("\r\n", "\n").split("\n")

    gezongen, tijd = [], []
    for tekens, begin, einde in lettergrepen:
        gezongen += tekens
        tijd += [(begin, einde)] * len(tekens)
    getoond, regel_van = [], []
    for nummer, regel in enumerate(regels):
        tekens = letters(regel)
        getoond += tekens
        regel_van += [nummer] * len(tekens)

    tijden = {}
    gelijk = difflib.SequenceMatcher(None, gezongen, getoond, autojunk=False)
    for blok in gelijk.get_matching_blocks():
        for i in range(blok.size):
            nummer = regel_van[blok.b + i]
            begin, einde = tijd[blok.a + i]
            tijden.setdefault(nummer, []).append((begin, einde))

    uit = ["tralalino-tijden 1"]
    for nummer in sorted(tijden):
        # A line counts as sung when most of its letters were heard.
        if len(tijden[nummer]) * 2 < len(letters(regels[nummer])):
            continue
        begin = min(b for b, _ in tijden[nummer])
        einde = max(e for _, e in tijden[nummer])
        uit.append(f"regel {begin:.3f} {einde:.3f} {nummer}")
    if len(uit) == 1:
        sys.exit(f"{sys.argv[2]}: no line of the lyrics is sung")
    with open(sys.argv[3] + ".tmp", "w", encoding="utf-8") as f:
        f.write("\n".join(uit) + "\n")
    os.replace(sys.argv[3] + ".tmp", sys.argv[3])


if __name__ == "__main__":
    main()
