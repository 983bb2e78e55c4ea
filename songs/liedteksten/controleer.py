#!/usr/bin/env python3
"""Checks the form of the lyric files in this folder (authoring aid, not part of the build).

    python3 controleer.py [MAP]

Per listening song of ../liedjes.tabel: the number of text lines (empty lines not counted), the number of stanzas, and the
length in characters with each CR LF counted as two, which may differ from the intended length
by at most 15 %. Every file must be UTF-8, end its lines with CR LF, separate stanzas with
exactly one empty line, end with CR LF, and be listed in BRONNEN.md.
Exit status 1 when a file is missing or out of form.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import maakliedjes  # noqa: E402

# stem, text lines, stanzas, intended length: the listening songs of songs/liedjes.tabel.
VORM = [(r["stam"], int(r["regels"]), int(r["strofen"]), int(r["tekens"]))
        for r in maakliedjes.lees(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                               "..", "liedjes.tabel"))
        if r["gehoord"] == "luister"]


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
