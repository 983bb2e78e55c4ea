#!/usr/bin/env python3
"""Counts the real and own tunes and texts in the two sources tables (authoring aid).

    tel.py             print the counts of both tables
    tel.py --schrijf   put them in both tables, between the <!-- telling --> markers
    tel.py --controleer  exit 1 when a table's written count is out of date

Each row is judged by its columns alone, so a changed row only needs a new count:
- tunes (assets/liedjes/BRONNEN.md): the Licentie column says "publiek domein" for a real
  tune and "CC0" for our own; "Nagekeken met" beginning "uit het hoofd" marks a real tune
  written down from memory; the Herkomst column of an own tune says why it is ours.
- texts (songs/liedteksten/BRONNEN.md): "publiek domein" is a real text, "publiek domein;
  ... CC0" a real text with lines of our own, "CC0" our own text.
"""
import os
import re
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
MELODIEEN = os.path.join(HIER, "BRONNEN.md")
TEKSTEN = os.path.normpath(os.path.join(HIER, "..", "..", "songs", "liedteksten", "BRONNEN.md"))
BEGIN, EIND = "<!-- telling -->", "<!-- /telling -->"


def rijen(pad):
    """The rows of the first table with a Licentie column, each as a dict by column name."""
    kop, uit = None, []
    for regel in open(pad, encoding="utf-8").read().splitlines():
        if not regel.startswith("|"):
            if uit:
                break
            continue
        cellen = [c.strip() for c in regel.strip().strip("|").split("|")]
        if kop is None:
            kop = cellen if "Licentie" in cellen else None
        elif not set("".join(cellen)) <= set("-: "):
            uit.append(dict(zip(kop, cellen)))
    return uit


def reden_eigen(herkomst):
    h = herkomst.lower()
    if "achtergrondmuziek" in h:
        return "achtergrond"
    if "beschermd" in h or "niet aan te tonen" in h or "niet zeker" in h or "sterfjaar" in h:
        return "beschermd"
    if "herkomst onbekend" in h:
        return "onbekend"
    return "geen notatie"


def tel_melodieen(pad=MELODIEEN):
    r = rijen(pad)
    echt = [x for x in r if x["Licentie"].startswith("publiek domein")]
    eigen = [x for x in r if x["Licentie"].startswith("CC0")]
    vreemd = [x for x in r if x not in echt and x not in eigen]
    if vreemd:
        raise SystemExit(f"{pad}: licentie niet te lezen: {[x['Bronbestand'] for x in vreemd]}")
    hoofd = [x for x in echt if x["Nagekeken met"].startswith("uit het hoofd")]
    redenen = {}
    for x in eigen:
        redenen.setdefault(reden_eigen(x["Herkomst van de melodie"]), []).append(x)
    n = lambda k: len(redenen.get(k, []))
    luister = [x for x in r if x["Bronbestand"].startswith("`luister/")]
    luister_echt = [x for x in luister if x in echt]
    direct = [x for x in r if x["Bronbestand"].startswith("`direct/")]
    direct_echt = [x for x in direct if x in echt]
    return "\n".join([
        f"Geteld uit de tabel \"Per bestand\" met `tel.py` ({len(r)} bronbestanden: "
        f"{len(luister)} luisterliedjes, {len(direct)} deuntjes uit een lijst en de achtergrondmuziek):",
        "",
        f"- {len(echt)} echte, rechtenvrije wijzen ({len(luister_echt)} luisterliedjes, "
        f"{len(direct_echt)} deuntjes), nagekeken met de uitgave of notatie in de kolom \"Nagekeken met\";",
        f"  daarvan {len(hoofd)} uit het hoofd genoteerd en alleen met een uitgeschreven versie uit een "
        "openbare bron vergeleken;",
        f"- {len(eigen)} eigen melodieën (CC0); de kolom \"Herkomst van de melodie\" zegt waarom:",
        f"  - {n('beschermd')} omdat het bekende lied nog beschermd is, of omdat niet aan te tonen is "
        "dat het vrij is;",
        f"  - {n('geen notatie')} omdat van de oude wijs geen bruikbare notatie gevonden is;",
        f"  - {n('onbekend')} omdat geen lied met deze titel (of beginregel) gevonden is;",
        f"  - {n('achtergrond')} achtergrondmuziek zonder titel van een bestaand lied.",
    ])


def tel_teksten(pad=TEKSTEN):
    r = rijen(pad)
    echt = [x for x in r if x["Licentie"] == "publiek domein"]
    deels = [x for x in r if x["Licentie"].startswith("publiek domein") and "CC0" in x["Licentie"]]
    eigen = [x for x in r if x["Licentie"].startswith("CC0")]
    vreemd = [x for x in r if x not in echt + deels + eigen]
    if vreemd:
        raise SystemExit(f"{pad}: licentie niet te lezen: {[x['Stam'] for x in vreemd]}")
    return "\n".join([
        f"Geteld uit de tabel hieronder met `assets/liedjes/tel.py` ({len(r)} liedteksten):",
        "",
        f"- {len(echt)} echte, rechtenvrije teksten (licentie \"publiek domein\");",
        f"- {len(deels)} echte teksten met eigen regels of strofen erbij (\"publiek domein; ... CC0\");",
        f"- {len(eigen)} eigen teksten (CC0).",
    ])


def vervang(pad, telling):
    tekst = open(pad, encoding="utf-8").read()
    m = re.search(re.escape(BEGIN) + r"\n.*?" + re.escape(EIND), tekst, re.S)
    if not m:
        raise SystemExit(f"{pad}: geen {BEGIN} ... {EIND}")
    return tekst, tekst[:m.start()] + BEGIN + "\n" + telling + "\n" + EIND + tekst[m.end():]


def main():
    modus = sys.argv[1] if len(sys.argv) > 1 else ""
    paren = [(MELODIEEN, tel_melodieen()), (TEKSTEN, tel_teksten())]
    if not modus:
        for pad, telling in paren:
            print(os.path.relpath(pad, os.getcwd()) + ":\n" + telling + "\n")
        return
    verouderd = False
    for pad, telling in paren:
        oud, nieuw = vervang(pad, telling)
        if modus == "--schrijf" and nieuw != oud:
            with open(pad, "w", encoding="utf-8") as f:
                f.write(nieuw)
        elif modus == "--controleer" and nieuw != oud:
            print(f"{pad}: telling verouderd; draai tel.py --schrijf", file=sys.stderr)
            verouderd = True
    sys.exit(1 if verouderd else 0)


if __name__ == "__main__":
    main()
