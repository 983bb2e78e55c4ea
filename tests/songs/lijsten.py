#!/usr/bin/env python3
"""The list table's checks: the real tables pass; each broken copy of the list table stops with
a message that names the broken row.

    lijsten.py MAAKLIEDJES.py LIEDJES.tabel LIJSTEN.tabel
"""
import os
import subprocess
import sys
import tempfile

maak, liedjes, lijsten = sys.argv[1:4]
regels = open(lijsten, encoding="utf-8").read().split("\n")


def rij(sectie, sleutel):
    """The line number of the row of `sleutel` in [sectie]."""
    begin = regels.index(f"[{sectie}]")
    return next(i for i in range(begin, len(regels)) if regels[i].startswith(sleutel + " "))


def met(sectie, sleutel, oud, nieuw):
    kopie = list(regels)
    i = rij(sectie, sleutel)
    assert oud in kopie[i], (oud, kopie[i])
    kopie[i] = kopie[i].replace(oud, nieuw, 1)
    return kopie


def zonder(sectie, sleutel):
    kopie = list(regels)
    del kopie[rij(sectie, sleutel)]
    return kopie


def erbij(sectie, regel):
    kopie = list(regels)
    begin = regels.index(f"[{sectie}]")
    kopie.insert(next(i for i in range(begin, len(regels)) if regels[i].startswith("frm")), regel)
    return kopie


# name, the broken table, what the message must say
gevallen = [
    ("songs that play at once without marker places", zonder("merktekens", "frmDeuntje2"),
     "song 1 plays at once, but the list has no marker places"),
    ("a marker place missing", met("merktekens", "frmSintkerst3", "| 6240,3480 |", "| -         |"),
     "img05 must be a place"),
    ("a marker for a listening song",
     met("merktekens", "frmSintkerst3", "705x840  | -  ", "705x840  | 1,2"),
     "img01: song 1 does not play at once"),
    ("a list without songs", met("titels", "frmDeuntje4", "frmDeuntje4", "frmDeuntje5"),
     "unknown list frmDeuntje5"),
    ("a list missing from [lijsten]", zonder("lijsten", "frmDeuntje4"),
     "unknown list frmDeuntje4: it is not in [lijsten]"),
    ("a list without its screen", zonder("lijstschermen", "frmDeuntje4"),
     "no row in [lijstschermen]"),
    ("listening songs without a listening screen", zonder("luisterschermen", "frm5Luister3"),
     "no row in [luisterschermen]"),
    ("a listening screen without listening songs",
     erbij("luisterschermen", "frm9Luister | frmDeuntje1 | 5040 | 5760 | - | - | nee | 4440 | ja"),
     "the list has no listening songs"),
    ("a sung version without its button",
     met("luisterschermen", "frm3Luister ", "| 6480 |", "| -    |"),
     "song 1 (bonne) has a file for zang, but the screen has no such button"),
    ("buttons for every song without zetknoppen",
     met("luisterschermen", "frm3Luister ", "| 4440   | ja", "| 4440   | nee"),
     "song 3 (paardenvoetjes) has no file for kort"),
    ("an exit that does not leave", met("lijstschermen", "frmSintkerst ", "| open sluit", "| open"),
     "uitgang must be"),
    ("a song in two rows",
     met("titels", "frmSintkerst ", "| 1 2 3 4 5 6 7 8 9 10", "| 1 2 3 4 5 6 7 8 9 9 "),
     "rijen must hold each song number 1..10 once"),
    ("a part in the search without a number",
     met("lijsten", "frmSintkerst ", "| 10     |", "| -      |"), "exactly when it has a number"),
    ("a missing column", met("lijsten", "frmSintkerst ", "| sneeuw2.gif   ", ""), "columns"),
]

fouten = 0
with tempfile.TemporaryDirectory() as map_:
    def draai(inhoud):
        pad = os.path.join(map_, "lijsten.tabel")
        open(pad, "w", encoding="utf-8").write("\n".join(inhoud))
        return subprocess.run([sys.executable, maak, liedjes, "--lijsten", pad,
                               "--cpp", os.path.join(map_, "t.h"),
                               "--schermen", os.path.join(map_, "s.h")],
                              capture_output=True, text=True)

    r = draai(regels)
    if r.returncode != 0:
        print(f"FAIL: the real tables do not pass: {r.stderr}")
        fouten += 1
    for naam, inhoud, melding in gevallen:
        r = draai(inhoud)
        if r.returncode == 0 or melding not in r.stderr or "lijsten.tabel:" not in r.stderr:
            print(f"FAIL: {naam}: exit {r.returncode}, message {r.stderr.strip()!r}")
            fouten += 1
print(f"{len(gevallen) + 1} tables, {fouten} wrong")
sys.exit(1 if fouten else 0)
