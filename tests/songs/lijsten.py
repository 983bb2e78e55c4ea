#!/usr/bin/env python3
"""The list table's checks: the real tables pass; each broken copy of the list table in
lijstfouten.tabel stops with a message that names the broken row.

    lijsten.py MAAKLIEDJES.py LIEDJES.tabel LIJSTEN.tabel
"""
import os
import sys
import tempfile

maak, liedjestabel, lijsten = sys.argv[1:4]
sys.path.insert(0, os.path.dirname(os.path.abspath(maak)))
import maakliedjes  # noqa: E402

liedjes = maakliedjes.lees(liedjestabel)
regels = open(lijsten, encoding="utf-8").read().split("\n")


def kapot(sectie, sleutel, kolom, waarde):
    """The table with one row of [sectie] broken."""
    kopie = list(regels)
    begin = regels.index(f"[{sectie}]")
    i = next(i for i in range(begin, len(regels)) if regels[i].split("|")[0].strip() == sleutel)
    velden = kopie[i].split("|")
    if kolom == "-":
        del kopie[i]
    elif waarde == "(weg)":
        del velden[maakliedjes.SECTIES[sectie].index(kolom)]
        kopie[i] = "|".join(velden)
    else:
        velden[maakliedjes.SECTIES[sectie].index(kolom)] = f" {waarde} "
        kopie[i] = "|".join(velden)
    return kopie


def melding(inhoud):
    """What the build says of a list table with `inhoud`; None when it passes."""
    with tempfile.TemporaryDirectory() as map_:
        pad = os.path.join(map_, "lijsten.tabel")
        open(pad, "w", encoding="utf-8").write("\n".join(inhoud))
        try:
            maakliedjes.lees_lijsten(pad, liedjes)
        except maakliedjes.Fout as e:
            return str(e)
    return None


fouten = 0
if melding(regels) is not None:
    print(f"FAIL: the real tables do not pass: {melding(regels)}")
    fouten += 1
gevallen = list(maakliedjes.tabelregels(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                     "lijstfouten.tabel")))
for n, regel in gevallen:
    sectie, sleutel, kolom, waarde, verwacht = [v.strip() for v in regel.split("|")]
    gezegd = melding(kapot(sectie, sleutel, kolom, waarde))
    if gezegd is None or verwacht not in gezegd or "lijsten.tabel:" not in gezegd:
        print(f"FAIL: lijstfouten.tabel:{n}: {gezegd!r}")
        fouten += 1
print(f"{len(gevallen) + 1} tables, {fouten} wrong")
sys.exit(1 if fouten else 0)
