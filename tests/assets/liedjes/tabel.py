#!/usr/bin/env python3
"""The song table's checks: the real table passes; each broken copy stops with a message that
names the broken row.

    tabel.py MAAKLIEDJES.py LIEDJES.tabel BRONMAP
"""
import os
import subprocess
import sys
import tempfile

maak, tabel, bron = sys.argv[1:4]
regels = open(tabel, encoding="utf-8").read().split("\n")
eerste = next(i for i, r in enumerate(regels) if r.startswith("frmSintkerst "))
direct = next(i for i, r in enumerate(regels) if "| direct " in r)


def met(i, oud, nieuw):
    kopie = list(regels)
    assert oud in kopie[i], (oud, kopie[i])
    kopie[i] = kopie[i].replace(oud, nieuw, 1)
    return kopie


# name, the broken table, what the message must say
gevallen = [
    ("stem used twice", met(eerste + 1, "kapoentje ", "bonne     "), "stem already used"),
    ("number out of order", met(eerste + 1, "|  2 |", "|  3 |"), "want 1..10 in order"),
    ("caption without stars", met(eerste, '"*** ', '"'), 'start with "*** "'),
    ("unknown folder", met(eerste, "Geluid5 | Geluid5", "Geluid9 | Geluid5"), "kort must be"),
    ("direct tune with a sheet", met(direct, "| -    | -    |", "| ja   | -    |"),
     "a direct tune has no blad"),
    ("listening song without lyric form", met(eerste, "|      8 |", "|      - |"),
     "regels must be a number"),
    ("missing column", met(eerste, "| 3015x2985 ", ""), "columns"),
    ("source missing", met(eerste, "bonne ", "bonnx "), "bonnx.abc is missing"),
]

fouten = 0
with tempfile.TemporaryDirectory() as map_:
    def draai(inhoud):
        pad = os.path.join(map_, "liedjes.tabel")
        open(pad, "w", encoding="utf-8").write("\n".join(inhoud))
        return subprocess.run([sys.executable, maak, pad, "--cpp", os.path.join(map_, "t.h"),
                               "--bron", bron], capture_output=True, text=True)

    r = draai(regels)
    if r.returncode != 0:
        print(f"FAIL: the real table does not pass: {r.stderr}")
        fouten += 1
    for naam, inhoud, melding in gevallen:
        r = draai(inhoud)
        if r.returncode == 0 or melding not in r.stderr or "liedjes.tabel:" not in r.stderr:
            print(f"FAIL: {naam}: exit {r.returncode}, message {r.stderr.strip()!r}")
            fouten += 1
print(f"{len(gevallen) + 1} tables, {fouten} wrong")
sys.exit(1 if fouten else 0)
