#!/usr/bin/env python3
"""Writes the songbook's source lines, one a song, from the two sources tables.

    boekbronnen.py UIT.txt

Each line is "stem|line": the footer of the song's page in the songbook, made from the tune's
row in BRONNEN.md here and, for a listening song, the words' row in
songs/liedteksten/BRONNEN.md. The tables stay the one place where a source is written down.
"""
import os
import sys

from tel import MELODIEEN, TEKSTEN, rijen


def zin(soort, rij):
    herkomst = rij["Herkomst van de melodie" if "Herkomst van de melodie" in rij else "Herkomst"]
    return f"{soort}: {herkomst.replace('`', '')} ({rij['Licentie']})."


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    teksten = {r["Stam"]: r for r in rijen(TEKSTEN)}
    uit = []
    for rij in rijen(MELODIEEN):
        pad = rij["Bronbestand"].strip("`")
        if not pad.startswith(("luister/", "direct/")):
            continue  # the background music is in no book
        stam = os.path.splitext(os.path.basename(pad))[0]
        delen = [zin("Melodie", rij)]
        if pad.startswith("luister/"):
            if stam not in teksten:
                raise SystemExit(f"{TEKSTEN}: no row for {stam}")
            delen.append(zin("Tekst", teksten[stam]))
        regel = " ".join(delen)
        if "|" in regel or "\n" in regel:
            raise SystemExit(f"{stam}: a source line may hold no '|'")
        uit.append(f"{stam}|{regel}")
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write("\n".join(sorted(uit)) + "\n")


if __name__ == "__main__":
    main()
