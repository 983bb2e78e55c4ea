#!/usr/bin/env python3
"""Checks the form of the lyric files in this folder (authoring aid, not part of the build).

    python3 controleer.py [MAP]

Per song: the number of text lines (empty lines not counted), the number of stanzas, and the
length in characters with each CR LF counted as two, which may differ from the intended length
by at most 15 %. Every file must be UTF-8, end its lines with CR LF, separate stanzas with
exactly one empty line, end with CR LF, and be listed in BRONNEN.md.
Exit status 1 when a file is missing or out of form.
"""
import os
import sys

# stem, text lines, stanzas, intended length
VORM = [
    ('bonne', 8, 2, 260),
    ('kapoentje', 4, 1, 105),
    ('paardenvoetjes', 25, 6, 783),
    ('kombinnen', 10, 2, 402),
    ('zaksint', 38, 5, 1024),
    ('dagsint', 10, 2, 312),
    ('deurgeklopt', 24, 6, 686),
    ('komkijken', 12, 4, 426),
    ('stoomboot', 24, 3, 619),
    ('jongens', 24, 3, 675),
    ('maanbomen', 24, 5, 799),
    ('kloptdaar', 20, 2, 651),
    ('goedeheer', 18, 1, 516),
    ('komtjaren', 8, 2, 227),
    ('jarig', 24, 1, 591),
    ('aangereden', 4, 1, 109),
    ('paardziek', 32, 8, 955),
    ('witpaard', 16, 2, 512),
    ('hogedaken', 24, 3, 732),
    ('hijkomt', 18, 4, 578),
    ('windbomen', 8, 2, 272),
    ('fietsen', 16, 2, 432),
    ('wiedewiet', 4, 1, 135),
    ('heilig', 7, 1, 181),
    ('eenjarig', 7, 1, 231),
    ('bimbam', 5, 1, 126),
    ('3koningen', 6, 1, 166),
    ('langleven', 15, 4, 383),
    ('nieuwjaarke', 4, 1, 105),
    ('zakdoekje', 6, 1, 173),
    ('schipper', 4, 1, 90),
    ('huigen', 4, 1, 114),
    ('arabine', 8, 1, 278),
    ('poppenkraam', 6, 1, 228),
    ('hinkel', 6, 1, 151),
    ('mijnbeen', 8, 2, 214),
    ('mooiietje', 6, 1, 200),
    ('rooshand', 8, 1, 199),
    ('zonzakken', 4, 1, 135),
    ('antoinette', 2, 1, 66),
    ('groengrasje', 4, 1, 97),
    ('hedenblij', 6, 2, 188),
    ('ienemiene', 5, 1, 92),
    ('jujupaardje', 8, 2, 224),
]


def fouten(pad, regels, strofen, lengte):
    try:
        tekst = open(pad, encoding="utf-8", newline="").read()
    except (OSError, UnicodeDecodeError) as e:
        return [str(e)]
    uit = []
    zonder = tekst.replace("\r\n", "")
    if "\n" in zonder or "\r" in zonder:
        uit.append("line ends other than CR LF")
    if not tekst.endswith("\r\n") or tekst.endswith("\r\n\r\n") or tekst.startswith("\r\n"):
        uit.append("empty line at start or end, or no CR LF at the end")
    if "\r\n\r\n\r\n" in tekst:
        uit.append("more than one empty line between stanzas")
    lijnen = tekst[:-2].split("\r\n")
    if any(l != l.strip() for l in lijnen):
        uit.append("blanks at the start or end of a line")
    n = sum(1 for l in lijnen if l)
    s = len(tekst[:-2].split("\r\n\r\n"))
    if n != regels:
        uit.append(f"{n} lines, want {regels}")
    if s != strofen:
        uit.append(f"{s} stanzas, want {strofen}")
    if abs(len(tekst) - lengte) > 0.15 * lengte:
        uit.append(f"{len(tekst)} characters, want about {lengte}")
    return uit


def main():
    map_ = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    bronnen = open(os.path.join(map_, "BRONNEN.md"), encoding="utf-8").read()
    slecht = 0
    for stam, regels, strofen, lengte in VORM:
        f = fouten(os.path.join(map_, stam + ".txt"), regels, strofen, lengte)
        if f"| {stam} |" not in bronnen:
            f.append("not in BRONNEN.md")
        if f:
            slecht += 1
            print(f"{stam}: " + "; ".join(f))
    print(f"{len(VORM)} songs, {slecht} out of form")
    return 1 if slecht else 0


if __name__ == "__main__":
    sys.exit(main())
