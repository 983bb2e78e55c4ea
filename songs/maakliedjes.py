#!/usr/bin/env python3
"""Reads the song table songs/liedjes.tabel and the list table songs/lijsten.tabel, checks
them, each on its own and against each other, and writes the program's song tables.

    python3 maakliedjes.py liedjes.tabel [--lijsten lijsten.tabel] [--cpp UIT.h]
                           [--schermen UIT.h] [--cmake UIT.cmake] [--bron BRONMAP]

--lijsten names the list table (by default the one beside this script); --cpp writes the
catalogue's C++ tables, --schermen the designs of the list and listening screens, --cmake the
lists the build uses; with --bron every source file a row needs must be in BRONMAP.

A row that breaks a rule or names a source file that is not there stops with a message that
names the row. Other scripts import `lees` to read the song table.
"""
import os
import re
import sys

KOLOMMEN = ["lijst", "nr", "caption", "gehoord", "stam", "kort", "lang", "blad", "zang",
            "prentvak", "regels", "strofen", "tekens"]
MAPPEN = {"Geluid", "Geluid2", "Geluid4", "Geluid5"}


class Fout(Exception):
    pass


def tabelregels(pad):
    """The line number and text of each row of a table, without blank and comment lines."""
    with open(pad, encoding="utf-8") as f:
        for n, regel in enumerate(f, 1):
            regel = regel.rstrip("\n")
            if regel.strip() and not regel.startswith("#"):
                yield n, regel


def lees(pad):
    """The rows of the table as dicts, in order; raises Fout on the first broken row."""
    rijen = []
    for n, regel in tabelregels(pad):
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


IMG = [f"img{n:02}" for n in range(1, 11)]
# The sections of songs/lijsten.tabel and their columns; the first column names the row.
SECTIES = {
    "lijsten": ["lijst", "thema", "achtergrond", "nummer", "deel", "einde", "doel"],
    "lijstschermen": ["lijst", "links", "sintkleuren", "stoptlied", "stoptmuziek", "zing",
                      "omschrijving", "uitgang"],
    "titels": ["lijst", "rijen", "breedtes"],
    "merktekens": ["lijst", "prent", "grootte"] + IMG,
    "luisterschermen": ["luisterscherm", "lijst", "kort", "lang", "zang", "noten", "dicht",
                        "label2", "zetknoppen"],
}
PLAATS = r"\d+,\d+"
MAAT = r"\d+x\d+"
STAPPEN = ("open", "sluit", "stoplied", "muziek")


def lees_lijsten(pad, liedjes):
    """The sections of the list table, each a list of row dicts; checked on their own and
    against the song rows `liedjes`."""
    secties = {naam: [] for naam in SECTIES}
    sectie = None
    for n, regel in tabelregels(pad):
        m = re.fullmatch(r"\[(\w+)\]\s*", regel)
        if m:
            if m[1] not in SECTIES:
                raise Fout(f"{pad}:{n}: unknown section [{m[1]}], want one of {list(SECTIES)}")
            sectie = m[1]
            continue
        if sectie is None:
            raise Fout(f"{pad}:{n}: a row before the first [section]")
        velden = [v.strip() for v in regel.split("|")]
        kolommen = SECTIES[sectie]
        if len(velden) != len(kolommen):
            raise Fout(f"{pad}:{n}: [{sectie}] has {len(kolommen)} columns, this row "
                       f"{len(velden)}")
        rij = dict(zip(kolommen, velden))
        rij["regel"] = n
        rij["sectie"] = sectie
        secties[sectie].append(rij)
    controleer_lijsten(pad, secties, liedjes)
    return secties


def op_lijst(rijen):
    """The rows of a section by their list."""
    return {r["lijst"]: r for r in rijen}


def controleer_lijsten(pad, secties, liedjes):
    def fout(r, tekst):
        raise Fout(f"{pad}:{r['regel']}: [{r['sectie']}] {r[SECTIES[r['sectie']][0]]}: {tekst}")

    def vorm(r, k, patroon, uitleg):
        if not re.fullmatch(patroon, r[k]):
            fout(r, f"{k} must be {uitleg}, not {r[k]!r}")

    liedjes_van = {}
    for r in liedjes:
        liedjes_van.setdefault(r["lijst"], []).append(r)
    lijsten = [r["lijst"] for r in secties["lijsten"]]
    for naam, rijen in secties.items():
        gezien = {}
        for r in rijen:
            sleutel = r[SECTIES[naam][0]]
            vorm(r, SECTIES[naam][0], r"frm[A-Za-z0-9]+", "a screen frm...")
            if sleutel in gezien:
                fout(r, f"already on line {gezien[sleutel]}")
            gezien[sleutel] = r["regel"]
            if r["lijst"] not in liedjes_van:
                fout(r, f"unknown list {r['lijst']}: it has no songs in liedjes.tabel")
            if naam != "lijsten" and r["lijst"] not in lijsten:
                fout(r, f"unknown list {r['lijst']}: it is not in [lijsten]")
    for lijst, rijen in liedjes_van.items():
        if lijst not in lijsten:
            r = rijen[0]
            raise Fout(f"{pad}: [lijsten] lacks {lijst}, the list of liedjes.tabel line "
                       f"{r['regel']}")
    rij_in = {naam: op_lijst(secties[naam]) for naam in SECTIES}

    nummers = {}
    for l in secties["lijsten"]:
        vorm(l, "nummer", r"1\d|-", "10..19 or -")
        if l["nummer"] in nummers:
            fout(l, f"the song search opens {nummers[l['nummer']]} by this number")
        if l["nummer"] != "-":
            nummers[l["nummer"]] = l["lijst"]
        if (l["deel"] == "-") != (l["nummer"] == "-"):
            fout(l, "a list has a part in the search (deel) exactly when it has a number")
        vorm(l, "einde", r"&Verder|&Sluiten", "&Verder or &Sluiten")
        vorm(l, "doel", r"frm[A-Za-z0-9]+", "a screen frm...")
        for naam in ("lijstschermen", "titels"):
            if l["lijst"] not in rij_in[naam]:
                fout(l, f"no row in [{naam}]")

        eigen = liedjes_van[l["lijst"]]
        luister = [r["nr"] for r in eigen if r["gehoord"] == "luister"]
        direct = [r["nr"] for r in eigen if r["gehoord"] == "direct"]
        # The listening screen serves songs 1..k.
        if luister != list(range(1, len(luister) + 1)):
            fout(l, f"the listening songs must come first; they are {luister}")

        s = rij_in["lijstschermen"][l["lijst"]]
        vorm(s, "links", r"muziek|info|-", "muziek, info or -")
        for k in ("sintkleuren", "stoptlied", "stoptmuziek"):
            vorm(s, k, r"ja|nee", "ja or nee")
        vorm(s, "zing", PLAATS + " " + MAAT, "left,top WIDTHxHEIGHT")
        stappen = s["uitgang"].split()
        if any(w not in STAPPEN for w in stappen) or len(stappen) > 4 or \
                stappen.count("open") != 1 or stappen.count("sluit") != 1:
            fout(s, f"uitgang must be up to four of {STAPPEN}, open and sluit once each")
        if s["stoptlied"] == "ja" and not luister:
            fout(s, "stoptlied: the list has no listening songs")
        if s["stoptmuziek"] == "ja" and not direct:
            fout(s, "stoptmuziek: the list has no songs that play at once")

        t = rij_in["titels"][l["lijst"]]
        if sorted(t["rijen"].split(), key=int) != [str(n) for n in range(1, 11)]:
            fout(t, "rijen must hold each song number 1..10 once")
        vorm(t, "breedtes", r"\d+( \d+){9}", "ten widths")

        m = rij_in["merktekens"].get(l["lijst"])
        if direct and not m:
            fout(l, f"song {direct[0]} plays at once, but the list has no marker places in "
                    "[merktekens]")
        if m:
            vorm(m, "grootte", MAAT, "WIDTHxHEIGHT")
            for n, k in enumerate(IMG, 1):
                if n in direct:
                    vorm(m, k, PLAATS, f"a place: song {n} plays at once")
                elif m[k] != "-":
                    fout(m, f"{k}: song {n} does not play at once: write -")

        ls = rij_in["luisterschermen"].get(l["lijst"])
        if luister and not ls:
            fout(l, "the list has listening songs, but no row in [luisterschermen]")
        if ls:
            controleer_luisterscherm(ls, [r for r in eigen if r["gehoord"] == "luister"],
                                     fout, vorm)
    for r in secties["luisterschermen"]:
        if r["luisterscherm"] in lijsten:
            fout(r, "a listening screen cannot have a list's name")


def controleer_luisterscherm(s, liedjes, fout, vorm):
    """A listening screen against the songs it serves: a button for every file they have."""
    if not liedjes:
        fout(s, "the list has no listening songs")
    for k in ("kort", "lang", "zang", "noten"):
        vorm(s, k, r"\d+|-", "a top in twips or -")
    for k in ("dicht", "zetknoppen"):
        vorm(s, k, r"ja|nee", "ja or nee")
    vorm(s, "label2", r"\d+", "a top in twips")
    if s["dicht"] == "ja" and s["zetknoppen"] == "nee":
        fout(s, "dicht: without zetknoppen the two buttons would never show")
    # The song's column and the button that plays or shows it.
    knoppen = {"kort": lambda r: r["kort"] != "-", "lang": lambda r: r["lang"] != "-",
               "zang": lambda r: r["zang"] == "ja", "noten": lambda r: r["blad"] == "ja"}
    for r in liedjes:
        for knop, heeft in knoppen.items():
            if heeft(r) and s[knop] == "-":
                fout(s, f"song {r['nr']} ({r['stam']}) has a file for {knop}, but the screen "
                        "has no such button")
            if s["zetknoppen"] == "nee" and s[knop] != "-" and not heeft(r):
                fout(s, f"song {r['nr']} ({r['stam']}) has no file for {knop}: the screen "
                        "needs zetknoppen")


def c(tekst):
    return '"' + tekst.replace("\\", "\\\\").replace('"', '\\"') + '"'


def map_of_null(m):
    return "nullptr" if m == "-" else c(m)


def waar(b):
    return "true" if b else "false"


def geen(tekst):
    return "" if tekst == "-" else tekst


def getallen(tekst):
    """"6360,1320 5415x6225" as "6360, 1320, 5415, 6225"."""
    return ", ".join(re.findall(r"\d+", tekst))


def cpp(rijen, lijsten):
    """The catalogue: the listening songs, then the lists with their songs."""
    uit = ["// Written by songs/maakliedjes.py from songs/liedjes.tabel and songs/lijsten.tabel at",
           "// build time; edit the tables.",
           "#pragma once", "", '#include "songs/Liedjeslijst.h"', '#include "songs/Luisterlied.h"',
           "", "namespace tralalino::liedjestabel {", "",
           "inline constexpr Luisterlied luisterliedjes[] = {"]
    index = {}
    for r in rijen:
        if r["gehoord"] != "luister":
            continue
        index[(r["lijst"], r["nr"])] = len(index)
        b, h = r["prentvak"].split("x")
        uit.append(
            f"    {{.lijstscherm = {c(r['lijst'])}, .nummer = {r['nr']}, .titel = {c(r['titel'])}, "
            f".stam = {c(r['stam'])}, .heeftNotenblad = {waar(r['blad'] == 'ja')}, "
            f".gewoonMap = {map_of_null(r['kort'])}, .extraMap = {map_of_null(r['lang'])}, "
            f".heeftGezongen = {waar(r['zang'] == 'ja')}, .prentvak = {{{b}, {h}}}}},")
    uit += ["};", "", "inline constexpr Liedjeslijst lijsten[] = {"]
    luisterschermen = op_lijst(lijsten["luisterschermen"])
    for l in lijsten["lijsten"]:
        liedjes = [r for r in rijen if r["lijst"] == l["lijst"]]
        mappen = [r["kort"] for r in liedjes if r["gehoord"] == "direct"]
        luister = luisterschermen.get(l["lijst"], {}).get("luisterscherm", "")
        deel = "" if l["deel"] == "-" else f"{l['thema']} : {l['deel']}"
        uit.append(
            f"    {{.scherm = {c(l['lijst'])}, .thema = {c(l['thema'])}, "
            f".prent = {c(l['achtergrond'])}, .lijstnummer = {c(geen(l['nummer']))}, "
            f".deel = {c(deel)}, .uitgangKnop = {c(l['einde'])}, .uitgangDoel = {c(l['doel'])}, "
            f".luisterscherm = {c(luister)}, .geluidsmap = {c(mappen[0] if mappen else '')}, "
            ".liedjes = {{")
        for r in liedjes:
            if r["gehoord"] == "direct":
                uit.append(f"         {{.titel = {c(r['caption'])}, "
                           f".bestand = {c(r['stam'] + '.mid')}, .luisterlied = nullptr}},")
            else:
                uit.append(f"         {{.titel = {c(r['caption'])}, .bestand = nullptr, "
                           f".luisterlied = &luisterliedjes[{index[(r['lijst'], r['nr'])]}]}},")
        uit.append("     }}},")
    uit += ["};", "", "} // namespace tralalino::liedjestabel", ""]
    return "\n".join(uit)


def schermen_cpp(rijen, lijsten):
    """The designs of the list screens and the listening screens."""
    stappen = {"open": "Open", "sluit": "Sluit", "stoplied": "StopLied", "muziek": "MuziekAanUit"}
    links = {"muziek": "MuziekKnop", "info": "InfoKnop", "-": "Geen"}
    uit = ["// Written by songs/maakliedjes.py from songs/lijsten.tabel and songs/liedjes.tabel at",
           "// build time; edit the tables.",
           "#pragma once", "", '#include "songs/Liedjestabel.h"',
           '#include "songs/ui/Lijstscherm.h"', '#include "songs/ui/Luisterscherm.h"', "",
           "namespace tralalino::schermtabel {", "",
           "inline const Lijstscherm::Ontwerp lijstschermen[] = {"]
    schermen = op_lijst(lijsten["lijstschermen"])
    titels = op_lijst(lijsten["titels"])
    merken = op_lijst(lijsten["merktekens"])
    for i, l in enumerate(lijsten["lijsten"]):
        s = schermen[l["lijst"]]
        t = titels[l["lijst"]]
        uitgang = [f"Lijstscherm::Stap::{stappen[w]}" for w in s["uitgang"].split()]
        uitgang += ["Lijstscherm::Stap::Niets"] * (4 - len(uitgang))
        m = merken.get(l["lijst"])
        if m:
            plaatsen = ", ".join("{}" if m[k] == "-" else "{" + getallen(m[k]) + "}" for k in IMG)
            merk = (f".merkPrent = {c(m['prent'])}, .merkGrootte = {{{getallen(m['grootte'])}}}, "
                    f".merkPlaatsen = {{{{{plaatsen}}}}}")
        else:
            merk = ".merkPrent = nullptr, .merkGrootte = {}, .merkPlaatsen = {}"
        uit.append(
            f"    {{.soort = {c(l['lijst'])}, .lijst = &liedjestabel::lijsten[{i}], "
            f".rijen = {{{getallen(t['rijen'])}}}, "
            f".breedtes = {{{getallen(t['breedtes'])}}}, .zing = {{{getallen(s['zing'])}}}, "
            f".omschrijving = {c(s['omschrijving'])}, "
            f".knopLinks = Lijstscherm::KnopLinks::{links[s['links']]}, "
            f".sintkleuren = {waar(s['sintkleuren'] == 'ja')}, "
            f".uitgang = {{{', '.join(uitgang)}}}, "
            f".luisterenStoptLied = {waar(s['stoptlied'] == 'ja')}, "
            f".spelenStoptMuziek = {waar(s['stoptmuziek'] == 'ja')}, {merk}}},")
    uit += ["};", "", "inline const Luisterscherm::Ontwerp luisterschermen[] = {"]
    for s in lijsten["luisterschermen"]:
        liedjes = [r for r in rijen if r["lijst"] == s["lijst"] and r["gehoord"] == "luister"]
        b, h = liedjes[0]["prentvak"].split("x")
        top = lambda k: "0" if s[k] == "-" else s[k]
        uit.append(
            f"    {{.soort = {c(s['luisterscherm'])}, .lijst = {c(s['lijst'])}, "
            f".aantal = {len(liedjes)}, .kort = {top('kort')}, .lang = {top('lang')}, "
            f".zang = {top('zang')}, .noten = {top('noten')}, "
            f".kortLangDicht = {waar(s['dicht'] == 'ja')}, .label2 = {s['label2']}, "
            f".prentvak = {{{b}, {h}}}, .zetKnoppen = {waar(s['zetknoppen'] == 'ja')}}},")
    uit += ["};", "", "} // namespace tralalino::schermtabel", ""]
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
    opties = {"--lijsten": os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                        "lijsten.tabel")}
    for optie in ("--bron", "--cpp", "--cmake", "--lijsten", "--schermen"):
        if optie in args:
            i = args.index(optie)
            opties[optie] = args[i + 1]
            del args[i:i + 2]
    try:
        rijen = lees(args[0])
        if "--bron" in opties:
            bronnen(args[0], rijen, opties["--bron"])
        lijsten = lees_lijsten(opties["--lijsten"], rijen)
    except Fout as e:
        print(f"liedjes: {e}", file=sys.stderr)
        return 1
    if "--cpp" in opties:
        schrijf(opties["--cpp"], cpp(rijen, lijsten))
    if "--schermen" in opties:
        schrijf(opties["--schermen"], schermen_cpp(rijen, lijsten))
    if "--cmake" in opties:
        schrijf(opties["--cmake"], cmake(rijen))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
