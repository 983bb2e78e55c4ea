#!/usr/bin/env python3
"""When each line and each syllable of a song's lyrics is sung or played in one of its sound files.

    regeltijden.py [--midi ZANGER] [--maten MATEN] NOTEN TEKST.txt UIT.tijden

NOTEN: every sung note of the finished song (zanger's noten.txt: begin, end, key, syllable; "_"
for a further note of the same syllable). With --midi, NOTEN is a tune (MIDI file with the
words under its notes) and ZANGER reads its notes and syllables (zanger --noten). TEKST.txt:
the lyrics as the program shows them. The letters of the sung syllables are matched with the
letters of the lyrics in order, so that refrains written once, stanzas left out and punctuation
do not matter; a stretch sung again (a repeated stanza) is matched on its own. MATEN: "maat"
records of the tune's bars (abcbouw.py blad), copied as they are.

Written, seconds from the start of the sound file, lines counted from 0 with the empty lines,
as the lyrics box counts them (format described in songs/Meezingen.h):
    regel BEGIN END LINE                 each time a line is sung
    lettergreep BEGIN END LINE FROM TO   each syllable: its characters in the line (UTF-16)
    maat ...                             the bars, from MATEN
"""
import argparse
import difflib
import os
import subprocess
import sys

# Blocks of at least this many letters anchor the matching; between two anchors every letter
# that fits counts (a word spelled a little differently in the lyrics).
ANKER = 5
# A stretch of sung letters left unmatched this long is sung again: matched on its own.
HERHALING = 12


def letters(tekst):
    return [c for c in tekst.lower() if c.isalnum()]


def lees_noten(regels):
    """Syllables as [text, begin, end]: the end of a syllable is that of its last note."""
    lettergrepen = []
    for regel in regels:
        delen = regel.split(maxsplit=3)
        if len(delen) < 4 or delen[0] == "begin":
            continue
        begin, einde, tekst = float(delen[0]), float(delen[1]), delen[3].strip()
        if tekst == "_" and lettergrepen:
            lettergrepen[-1][2] = einde
        else:
            lettergrepen.append([tekst, begin, einde])
    return lettergrepen


def koppel(gezongen, getoond):
    """For each sung letter the index of the shown letter it is, or None."""
    paar = [None] * len(gezongen)

    def blokken(a0, a1, b0, b1, minimum):
        gelijk = difflib.SequenceMatcher(None, gezongen[a0:a1], getoond[b0:b1], autojunk=False)
        return [(a0 + b.a, b0 + b.b, b.size) for b in gelijk.get_matching_blocks()
                if b.size >= minimum]

    def vul(a0, a1, b0, b1):
        ankers = blokken(a0, a1, b0, b1, ANKER)
        for (a, b, n), (na, nb, _) in zip(ankers, ankers[1:]):
            paar[a:a + n] = range(b, b + n)
            # Between two anchors, when the gaps are alike (no stanza left out in between).
            ga, gb = na - (a + n), nb - (b + n)
            if 0 < ga <= 2 * gb + 4 and 0 < gb <= 2 * ga + 4:
                for x, y, k in blokken(a + n, na, b + n, nb, 1):
                    paar[x:x + k] = range(y, y + k)
        for a, b, n in ankers[-1:]:
            paar[a:a + n] = range(b, b + n)

    vul(0, len(gezongen), 0, len(getoond))
    # Stretches still unmatched: a stanza or refrain sung again.
    i = 0
    while i < len(paar):
        j = i
        while j < len(paar) and paar[j] is None:
            j += 1
        if j - i >= HERHALING:
            vul(i, j, 0, len(getoond))
        i = max(j, i + 1)
    return paar


def utf16(regel, i):
    """Code point index to UTF-16 index, as the lyrics box counts characters."""
    return len(regel[:i].encode("utf-16-le")) // 2


def bereik(regel, van, tot):
    """A syllable's characters widened over the punctuation that clings to it: quotes and
    apostrophes before a word, commas and stops after it (a hyphen stays with the syllable
    before it)."""
    while van > 0 and not regel[van - 1].isspace() and not regel[van - 1].isalnum() \
            and regel[van - 1] != "-":
        van -= 1
    while tot < len(regel) and not regel[tot].isspace() and not regel[tot].isalnum():
        tot += 1
    return van, tot


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--midi", metavar="ZANGER")
    p.add_argument("--maten")
    p.add_argument("noten")
    p.add_argument("tekst")
    p.add_argument("uit")
    a = p.parse_args()
    if a.midi:
        r = subprocess.run([a.midi, "--noten", a.noten], capture_output=True, text=True)
        if r.returncode != 0:
            sys.exit(r.stderr.strip() or f"{a.midi} --noten {a.noten} failed")
        lettergrepen = lees_noten(r.stdout.splitlines())
    else:
        with open(a.noten, encoding="utf-8") as f:
            lettergrepen = lees_noten(f)
    with open(a.tekst, encoding="utf-8") as f:
        regels = f.read().replace("\r\n", "\n").split("\n")

    gezongen, greep_van = [], []
    for nummer, (tekst, _, _) in enumerate(lettergrepen):
        tekens = letters(tekst)
        gezongen += tekens
        greep_van += [nummer] * len(tekens)
    getoond = []  # (line, code point index)
    for nummer, regel in enumerate(regels):
        getoond += [(nummer, i) for i, c in enumerate(regel) if c.isalnum()]
    paar = koppel(gezongen, [regels[r][i].lower() for r, i in getoond])

    # Each syllable on the line that holds most of its letters.
    plaatsen = [[] for _ in lettergrepen]
    for k, b in enumerate(paar):
        if b is not None:
            plaatsen[greep_van[k]].append(getoond[b])
    gevonden = []  # (begin, end, line, from, to, letters found) for the syllables found
    for nummer, (tekst, begin, einde) in enumerate(lettergrepen):
        per_regel = {}
        for r, i in plaatsen[nummer]:
            per_regel.setdefault(r, []).append(i)
        if not per_regel:
            continue
        regel = max(per_regel, key=lambda r: len(per_regel[r]))
        van, tot = bereik(regels[regel], min(per_regel[regel]), max(per_regel[regel]) + 1)
        gevonden.append((begin, einde, regel, utf16(regels[regel], van),
                         utf16(regels[regel], tot), len(per_regel[regel])))

    # Each time a line is sung: the syllables in a row that lie on it. It counts when most of
    # its letters were heard.
    uit_regels = []
    gehoord = set()
    vorige = None
    for begin, einde, regel, _, _, aantal in gevonden:
        if vorige is None or regel != vorige[0]:
            vorige = [regel, begin, einde, 0]
            uit_regels.append(vorige)
        vorige[2] = max(vorige[2], einde)
        vorige[3] += aantal
    uit = []
    for regel, begin, einde, aantal in uit_regels:
        if aantal * 2 >= len(letters(regels[regel])):
            uit.append(f"regel {begin:.3f} {einde:.3f} {regel}")
            gehoord.add(regel)
    for begin, einde, regel, van, tot, _ in gevonden:
        if regel in gehoord:
            uit.append(f"lettergreep {begin:.3f} {einde:.3f} {regel} {van} {tot}")
    if a.maten:
        with open(a.maten, encoding="utf-8") as f:
            uit += [r.strip() for r in f if r.strip()]
    if not uit:
        sys.exit(f"{a.tekst}: no line of the lyrics is sung in {a.noten}")
    with open(a.uit + ".tmp", "w", encoding="utf-8") as f:
        f.write("\n".join(["tralalino-tijden 2"] + uit) + "\n")
    os.replace(a.uit + ".tmp", a.uit)


if __name__ == "__main__":
    main()
