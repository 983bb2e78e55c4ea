#!/usr/bin/env python3
"""Reads the song table songs/liedjes.tabel, checks it, and writes the program's song tables.

    python3 maakliedjes.py liedjes.tabel [--cpp UIT.h] [--cmake UIT.cmake] [--bron BRONMAP]

--cpp writes the C++ tables, --cmake the lists the build uses; with --bron every source file a
row needs must be in BRONMAP.

A row that breaks a rule or names a source file that is not there stops with a message that
names the row. Other scripts import `lees` to read the table.
"""
import os
import re
import sys

KOLOMMEN = ["lijst", "nr", "caption", "gehoord", "stam", "kort", "lang", "blad", "zang",
            "prentvak", "regels", "strofen", "tekens"]
MAPPEN = {"Geluid", "Geluid2", "Geluid4", "Geluid5"}


class Fout(Exception):
    pass


def lees(pad):
    """The rows of the table as dicts, in order; raises Fout on the first broken row."""
    rijen = []
    with open(pad, encoding="utf-8") as f:
        for n, regel in enumerate(f, 1):
            regel = regel.rstrip("\n")
            if not regel.strip() or regel.startswith("#"):
                continue
            # The caption is quoted: it may hold "|" nowhere, but blanks at its end.
            m = re.match(r'^([^|]*)\|([^|]*)\|\s*"([^"]*)"\s*\|(.*)$', regel)
            if not m:
                raise Fout(f"{pad}:{n}: expected lijst | nr | \"caption\" | ...")
            velden = [m[1].strip(), m[2].strip(), m[3]] + [v.strip() for v in m[4].split("|")]
            if len(velden) != len(KOLOMMEN):
                raise Fout(f"{pad}:{n}: {len(velden)} columns, want {len(KOLOMMEN)}")
            rij = dict(zip(KOLOMMEN, velden))
            rij["regel"] = n
            rijen.append(rij)
    controleer(pad, rijen)
    for r in rijen:
        r["nr"] = int(r["nr"])
        # The listening screen's title: the caption without "*** " and its trailing blanks.
        r["titel"] = r["caption"][4:].rstrip()
    return rijen


def controleer(pad, rijen):
    def fout(r, tekst):
        raise Fout(f"{pad}:{r['regel']}: {r['lijst']} {r['nr']} ({r['stam']}): {tekst}")

    stammen = {}
    lijsten = {}
    for r in rijen:
        if not re.fullmatch(r"frm[A-Za-z0-9]+", r["lijst"]):
            fout(r, "list screen must be frm...")
        if not re.fullmatch(r"[1-9]|10", r["nr"]):
            fout(r, "number must be 1..10")
        if not r["caption"].startswith("*** "):
            fout(r, 'caption must start with "*** "')
        if not re.fullmatch(r"[a-z0-9]+", r["stam"]):
            fout(r, "stem must be lower-case letters and digits")
        if r["stam"] in stammen:
            fout(r, f"stem already used on line {stammen[r['stam']]}")
        stammen[r["stam"]] = r["regel"]
        lijsten.setdefault(r["lijst"], []).append(r)
        if r["gehoord"] == "luister":
            for k in ("kort", "lang"):
                if r[k] != "-" and r[k] not in MAPPEN:
                    fout(r, f"{k} must be one of {sorted(MAPPEN)} or -")
            for k in ("blad", "zang"):
                if r[k] not in ("ja", "nee"):
                    fout(r, f"{k} must be ja or nee")
            if not re.fullmatch(r"\d+x\d+", r["prentvak"]):
                fout(r, "prentvak must be WIDTHxHEIGHT in twips")
            for k in ("regels", "strofen", "tekens"):
                if not r[k].isdigit():
                    fout(r, f"{k} must be a number")
        elif r["gehoord"] == "direct":
            if r["kort"] not in MAPPEN:
                fout(r, f"a direct tune needs its folder in kort, one of {sorted(MAPPEN)}")
            for k in KOLOMMEN[6:]:
                if r[k] != "-":
                    fout(r, f"a direct tune has no {k}: write -")
        else:
            fout(r, "gehoord must be luister or direct")
    for lijst, liedjes in lijsten.items():
        nummers = [int(r["nr"]) for r in liedjes]
        if nummers != list(range(1, 11)):
            fout(liedjes[0], f"the list's numbers are {nummers}, want 1..10 in order")
        mappen = {r["kort"] for r in liedjes if r["gehoord"] == "direct"}
        if len(mappen) > 1:
            fout(liedjes[0], f"the list's direct tunes are in several folders: {sorted(mappen)}")
        schermen = {r["prentvak"] for r in liedjes if r["gehoord"] == "luister"}
        if len(schermen) > 1:
            fout(liedjes[0], "the list's listening songs have different picture boxes")


def bronnen(pad, rijen, bron):
    """Every source file a row needs must exist."""
    for r in rijen:
        nodig = []
        if r["gehoord"] == "luister":
            nodig = [f"assets/liedjes/luister/{r['stam']}.abc",
                     f"songs/liedteksten/{r['stam']}.txt",
                     f"assets/prenten/beeld4/{r['stam']}.svg"]
        else:
            nodig = [f"assets/liedjes/direct/{r['stam']}.abc"]
        for b in nodig:
            if not os.path.isfile(os.path.join(bron, b)):
                raise Fout(f"{pad}:{r['regel']}: {r['lijst']} {r['nr']}: {b} is missing")


def c(tekst):
    return '"' + tekst.replace("\\", "\\\\").replace('"', '\\"') + '"'


def map_of_null(m):
    return "nullptr" if m == "-" else c(m)


def cpp(rijen):
    uit = ["// Written by songs/maakliedjes.py from songs/liedjes.tabel at build time; edit the table.",
           "#pragma once", "", '#include "songs/Liedjeslijst.h"', '#include "songs/Luisterlied.h"',
           "", "namespace tralalino::liedjestabel {", "",
           "// The songs of each list, in the order of the table.",
           "struct Lijstliedjes {", "    const char* scherm;",
           "    const char* geluidsmap; // the folder of its direct tunes; \"\" for none",
           "    std::array<Liedje, 10> liedjes;", "};", "",
           "inline constexpr Lijstliedjes lijsten[] = {"]
    lijsten = {}
    for r in rijen:
        lijsten.setdefault(r["lijst"], []).append(r)
    for lijst, liedjes in lijsten.items():
        mappen = [r["kort"] for r in liedjes if r["gehoord"] == "direct"]
        uit.append(f"    {{{c(lijst)}, {c(mappen[0] if mappen else '')}, {{{{")
        for r in liedjes:
            bestand = c(r["stam"] + ".mid") if r["gehoord"] == "direct" else "nullptr"
            uit.append(f"        {{{c(r['caption'])}, {bestand}}},")
        uit.append("    }}},")
    uit += ["};", "", "inline constexpr Luisterlied luisterliedjes[] = {"]
    for r in rijen:
        if r["gehoord"] != "luister":
            continue
        b, h = r["prentvak"].split("x")
        uit.append(
            f"    {{.lijstscherm = {c(r['lijst'])}, .nummer = {r['nr']}, .titel = {c(r['titel'])}, "
            f".stam = {c(r['stam'])}, .heeftNotenblad = {str(r['blad'] == 'ja').lower()}, "
            f".gewoonMap = {map_of_null(r['kort'])}, .extraMap = {map_of_null(r['lang'])}, "
            f".heeftGezongen = {str(r['zang'] == 'ja').lower()}, .prentvak = {{{b}, {h}}}}},")
    uit += ["};", "", "} // namespace tralalino::liedjestabel", ""]
    return "\n".join(uit)


def cmake(rijen):
    """LIEDJES_LUISTER: stam:kort:lang:blad:zang:breedte:hoogte; LIEDJES_DIRECT: map:stam."""
    luister = []
    direct = []
    for r in rijen:
        if r["gehoord"] == "luister":
            b, h = r["prentvak"].split("x")
            luister.append(":".join([r["stam"], r["kort"], r["lang"], r["blad"], r["zang"], b, h]))
        else:
            direct.append(f"{r['kort']}:{r['stam']}")
    return ("# Written by songs/maakliedjes.py from songs/liedjes.tabel.\n"
            f"set(LIEDJES_LUISTER {' '.join(luister)})\n"
            f"set(LIEDJES_DIRECT {' '.join(direct)})\n")


def schrijf(pad, tekst):
    # Unchanged output keeps its time stamp, so nothing that depends on it is rebuilt.
    if os.path.exists(pad) and open(pad, encoding="utf-8").read() == tekst:
        return
    with open(pad, "w", encoding="utf-8") as f:
        f.write(tekst)


def main(argv):
    args = list(argv[1:])
    opties = {}
    for optie in ("--bron", "--cpp", "--cmake"):
        if optie in args:
            i = args.index(optie)
            opties[optie] = args[i + 1]
            del args[i:i + 2]
    try:
        rijen = lees(args[0])
        if "--bron" in opties:
            bronnen(args[0], rijen, opties["--bron"])
    except Fout as e:
        print(f"liedjes: {e}", file=sys.stderr)
        return 1
    if "--cpp" in opties:
        schrijf(opties["--cpp"], cpp(rijen))
    if "--cmake" in opties:
        schrijf(opties["--cmake"], cmake(rijen))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
