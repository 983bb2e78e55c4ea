#!/usr/bin/env python3
"""Turns one ABC song source into one program file.

    abcbouw.py kort   BRON.abc UIT.mid   melody once, light accompaniment (first stanza's words)
    abcbouw.py lang   BRON.abc UIT.mid   intro, then every stanza, fuller accompaniment
    abcbouw.py deuntje BRON.abc UIT.mid  a tune played straight from a list
    abcbouw.py eigen  BRON.abc UIT.mid   the source as it stands, with its own arrangement
    abcbouw.py blad   BRON.abc UIT.gif   sheet music with the first stanza's words
    abcbouw.py boek   BRON.abc UIT.svg   the same for the songbook: vectors, the width of an A4
                                         page's text; the title and source are the book's
    abcbouw.py strofen BRON.abc          prints the number of stanzas
    abcbouw.py strofe BRON.abc K         prints stanza K (from 1) for the sung version, as ABC;
                                         with K = 0 its introduction
    --maten-kort PAD  with blad: also the bar timing of the short tune ("maat" records)
    --maten-lang PAD  with blad: also the bar timing of the long tune
    --herkomst MAP    also write MAP/<UIT>.txt naming the source and its SHA-256

Layout of a source: the header up to K:, then music lines; under each music line one
w: line per stanza, in stanza order (w: 1st stanza, w: 2nd stanza, ...). The first
voice is the melody. Sources use no repeat signs, so every stanza is written out once
and the arrangement here decides how often it is heard.
"""
import argparse
import hashlib
import os
import re
import struct
import subprocess
import sys
import tempfile
from fractions import Fraction

import mido

# General MIDI programs for the stanzas of a long tune after the first (first = the source's own).
STROFE_INSTRUMENTEN = [73, 11, 71, 21, 8, 68, 10, 22]


class Bron:
    def __init__(self, tekst):
        self.kop = []  # header lines up to and including K:
        self.groepen = []  # (music lines, [w: line per stanza])
        regels = tekst.splitlines()
        i = 0
        while i < len(regels):
            regel = regels[i]
            self.kop.append(regel)
            i += 1
            if regel.startswith("K:"):
                break
        for regel in regels[i:]:
            if regel.startswith("w:"):
                if not self.groepen:
                    raise SystemExit("w: line without music above it")
                self.groepen[-1][1].append(regel)
            elif not regel.strip() or regel.startswith("%") and not regel.startswith("%%"):
                continue
            else:
                self.groepen.append((regel, []))

    def veld(self, letter, standaard=""):
        for regel in self.kop:
            if regel.startswith(letter + ":"):
                return regel[2:].strip()
        return standaard

    def strofen(self):
        return max([len(w) for _, w in self.groepen] + [0])

    def kop_zonder_midi(self):
        return [r for r in self.kop if not r.startswith("%%MIDI")]

    def melodie_programma(self):
        for regel in self.kop:
            m = re.match(r"%%MIDI\s+program\s+(?:\d+\s+)?(\d+)", regel)
            if m:
                return int(m.group(1))
        return 0

    def lichaam(self, strofe, met_tekst=True, refrein=False):
        """Music lines with the words of one stanza (0-based), or none. A line with fewer w:
        lines than that has no words, or with refrein its first (a refrain written once)."""
        uit = []
        for muziek, woorden in self.groepen:
            uit.append(muziek)
            if met_tekst and strofe < len(woorden):
                uit.append(woorden[strofe])
            elif met_tekst and refrein and woorden:
                uit.append(woorden[0])
        return uit

    def slotregel(self):
        """The last music line: the introduction. None in a tune with several voices."""
        if any(m.startswith("V:") or "[V:" in m for m, _ in self.groepen):
            return []
        muziek = [m for m, _ in self.groepen if not re.match(r"[A-Za-z]:|%", m)]
        return muziek[-1:]


def breuk(tekst, standaard):
    m = re.match(r"(\d+)/(\d+)", tekst.strip())
    return Fraction(int(m.group(1)), int(m.group(2))) if m else standaard


def maat(bron):
    m = bron.veld("M", "4/4")
    return {"C": "4/4", "C|": "2/2"}.get(m, m)


def maatlengte(bron):
    """The length of a bar in units of L:."""
    return breuk(maat(bron), Fraction(1)) / breuk(bron.veld("L", "1/8"), Fraction(1, 8))


def begeleiding(bron, vol):
    """gchord pattern for the metre: light (bass, chord) or full (bass, broken chord)."""
    m = maat(bron)
    licht = {"2/4": "fc", "3/4": "fcc", "4/4": "fzcz", "6/8": "fzzczz", "2/2": "fc", "3/8": "fcc",
             "12/8": "fzzczzfzzczz"}
    vol_p = {"2/4": "fgih", "3/4": "fghi", "4/4": "fzghfzih", "6/8": "fghfih",
             "2/2": "fgih", "3/8": "fgh", "12/8": "fghfihfghfih"}
    return (vol_p if vol else licht).get(m, "fzcz" if not vol else "fzghfzih")


def drumpatroon(bron):
    m = maat(bron)
    return {"2/4": ("dd", "35 42", "70 45"), "3/4": ("dzz", "35", "60"),
            "4/4": ("dddd", "35 42 38 42", "70 40 55 40"), "6/8": ("dzzdzz", "35 35", "60 45"),
            "2/2": ("dd", "35 38", "70 55")}.get(m, ("dd", "35 42", "70 45"))


# The accompaniment of each kind of tune: full pattern or light, then the programs and volumes
# of chords and bass. "zang": under the synthetic voice of the sung versions.
ARRANGEMENTEN = {
    "kort": {"vol": False, "chordprog": 24, "bassprog": 32, "chordvol": 45, "bassvol": 55},
    "lang": {"vol": True, "chordprog": 48, "bassprog": 32, "chordvol": 55, "bassvol": 70},
    "zang": {"vol": False, "chordprog": 0, "bassprog": 32, "chordvol": 50, "bassvol": 65},
}


def midi_kop(bron, modus):
    kop = list(bron.kop)
    k = kop.pop()  # K: comes last; directives go before it
    arrangement = ARRANGEMENTEN[modus]
    kop.append("%%MIDI gchord " + begeleiding(bron, arrangement["vol"]))
    kop += [f"%%MIDI {naam} {waarde}" for naam, waarde in arrangement.items() if naam != "vol"]
    kop.append(k)
    return kop


def intro(bron, programma):
    """The last music line, played before the first stanza."""
    if not bron.groepen:
        return []
    return ["%%MIDI program " + str(programma)] + bron.slotregel()


def slotakkoord(bron):
    """One bar on the key note with its chord, so a long tune ends at rest."""
    m = re.match(r"([A-G])([b#]?)(m?)", bron.veld("K", "C"))
    if not m:
        return []
    return [f'"{m.group(1)}{m.group(2)}{m.group(3)}"{m.group(1)}{maatlengte(bron)}|]']


def maak_kort(bron):
    eigen = bron.melodie_programma()
    return (midi_kop(bron, "kort") + intro(bron, eigen) + ["%%MIDI program " + str(eigen)]
            + bron.lichaam(0))


def maak_lang(bron):
    uit = midi_kop(bron, "lang")
    eigen = bron.melodie_programma()
    patroon, drums, sterk = drumpatroon(bron)
    rondes = rondes_lang(bron)
    uit += intro(bron, STROFE_INSTRUMENTEN[0])
    for nr, strofe in enumerate(rondes):
        programma = eigen if nr % 2 == 0 else STROFE_INSTRUMENTEN[(nr // 2) % len(STROFE_INSTRUMENTEN)]
        uit.append("%%MIDI program " + str(programma))
        if nr == 1:
            uit += ["%%MIDI drum " + patroon + " " + drums + " " + sterk, "%%MIDI drumon"]
        uit += bron.lichaam(strofe if strofe is not None else 0, strofe is not None)
    return uit + slotakkoord(bron)


def maak_zangstrofe(bron, k):
    """Stanza k (from 1) under the sung voice, a refrain written once sung again; with k = 0
    the introduction, played on the tune's own instrument without words."""
    uit = midi_kop(bron, "zang")
    return uit + (bron.lichaam(k - 1, refrein=True) if k > 0 else bron.slotregel())


def maak_deuntje(bron):
    """Played straight from a list: the tune twice, the second time fuller."""
    uit = midi_kop(bron, "kort")
    patroon, drums, sterk = drumpatroon(bron)
    uit += bron.lichaam(0, met_tekst=False)
    uit += ["%%MIDI gchord " + begeleiding(bron, True), "%%MIDI chordprog 48",
            "%%MIDI drum " + patroon + " " + drums + " " + sterk, "%%MIDI drumon"]
    uit += bron.lichaam(0, met_tekst=False)
    return uit + slotakkoord(bron)


def abc2midi(abc, uit):
    """Runs abc2midi on an ABC file: all it said, and its errors and warnings (a bar of the
    wrong length is one), which are none when all went well. Not its check-only mode: that
    leaves a file in the working folder."""
    r = subprocess.run(["abc2midi", abc, "-o", uit, "-silent"], capture_output=True, text=True)
    melding = (r.stdout + r.stderr).strip()
    # Instrumental rounds have no words on purpose.
    fout = [l for l in melding.splitlines()
            if ("Error" in l or "Warning" in l) and "without lyrics" not in l]
    if r.returncode != 0 and not fout:
        fout = [melding or f"abc2midi stopped with status {r.returncode}"]
    return melding, fout


def schrijf_midi(regels, uit):
    with tempfile.TemporaryDirectory() as tmp:
        abc = os.path.join(tmp, "t.abc")
        with open(abc, "w", encoding="utf-8") as f:
            f.write("\n".join(regels) + "\n")
        melding, fout = abc2midi(abc, uit)
        if fout or not os.path.exists(uit):
            if os.path.exists(uit):
                os.remove(uit)
            raise SystemExit("abc2midi: " + melding)


def controleer_maten(pad, tekst):
    """Every bar must be full: a short or long bar is a typing error in a source. abc2midi's
    check says so ("Track 1 Bar 4 has 7/2 time units while the time signature has 4"), but it
    lets the first bar be a pickup and skips the bar before |]. So it checks a copy with a
    bar's rest before the first bar (which numbers the source's bars from 1) and | for |]; its
    lines are the source's. A bar may run over a line break."""
    bron = Bron(tekst)
    regels = tekst.split("\n")
    eerste = next((i for i in range(len(bron.kop), len(regels))
                   if regels[i].strip() and not re.match(r"%|[A-Za-z]:", regels[i])), None)
    if eerste is not None:
        regels[eerste] = f"z{maatlengte(bron)}|" + regels[eerste]
    with tempfile.TemporaryDirectory() as tmp:
        abc = os.path.join(tmp, "bron.abc")
        with open(abc, "w", encoding="utf-8") as f:
            f.write("\n".join(regels).replace("|]", "|"))
        _, fout = abc2midi(abc, os.path.join(tmp, "bron.mid"))
    if fout:
        raise SystemExit("\n".join(re.sub(r"^(?:Error|Warning) in line-char (\d+)-\d+ : ",
                                          lambda m: f"{pad}:{m[1]}: ", l) for l in fout))


BLAD_OPMAAK = [
    "%%leftmargin 0.6cm", "%%rightmargin 0.6cm", "%%topspace 0.2cm", "%%topmargin 0.3cm",
    "%%botmargin 0.3cm", "%%titlefont Arial-Bold 24",
    "%%composerfont Arial-Italic 11", "%%vocalfont Arial 14",
    "%%gchordfont Arial-Bold 14", "%%continueall 1", "%%staffsep 1.5cm",
    "%%vocalspace 0.8cm", "%%measurenb -1", "%%composerspace 0.1cm", "%%musicspace 0.3cm",
]
# Narrowest page first: a narrow page scaled up to the picture width gives the largest notes.
BLAD_BREEDTES_CM = [15, 17, 19, 21, 24, 27, 30, 34, 38]


def svg_maten(pad):
    with open(pad, encoding="utf-8") as f:
        begin = f.read(2000)
    w = re.search(r'width="([\d.]+)(\w*)"', begin)
    h = re.search(r'height="([\d.]+)(\w*)"', begin)
    return float(w.group(1)), float(h.group(1))


def midi_tempo(pad):
    """Ticks per quarter note and microseconds per quarter note (the first tempo) of a MIDI file."""
    midi = mido.MidiFile(pad)
    tempo = next((b.tempo for spoor in midi.tracks for b in spoor if b.type == "set_tempo"), 500000)
    return midi.ticks_per_beat, tempo


def rondes_lang(bron):
    """The rounds of a long tune: the stanza sung in each (from 0), None for an instrumental one."""
    n = max(1, bron.strofen())
    # One stanza: sung, instrumental, sung again; a long one only sung and instrumental.
    if n > 1:
        return list(range(n))
    return [0, None] if len(bron.groepen) >= 12 else [0, None, 0]


def schrijf_maattijden(bron, svg, naar_gif, tunes):
    """Beside a tune: when each bar sounds and where it stands on the sheet music.

    A tune is the last music line, then the melody once (short) or once a round (long); every
    bar is full (abc2midi checked the source) and the tempo does not change, so bar k starts k
    bars after the start. The places come from abcm2ps's annotations of the sheet (-A): each bar
    from the bar line before it (or its first note) to its own bar line, over the height of the
    staff.
    tunes: (mode, file) pairs; each file gets one "maat" record a bar, in time order.
    """
    balken = lambda muziek: len(re.split(r":?\|[\]|:]?", muziek.split("%")[0])) - 1
    voorspel = sum(balken(m) for m in bron.slotregel())
    with open(svg, encoding="utf-8") as f:
        tekens = [dict(re.findall(r'(\w+)="([^"]*)"', m)) for m in re.findall(r"<abc ([^>]*)/>", f.read())]
    volgorde = lambda t: (int(t["row"]), int(t["col"]))
    strepen = sorted((t for t in tekens if t["type"] == "B"), key=volgorde)
    noten = [t for t in tekens if t["type"] in "NR"]
    if len(strepen) != sum(balken(m) for m, _ in bron.groepen):
        raise SystemExit(f"{svg}: {len(strepen)} bar lines on the sheet")
    plaatsen = []
    links_van = {}  # the right end of the previous bar on the same staff
    for streep in strepen:
        x, y, hoogte = float(streep["x"]) + float(streep["width"]) / 2, float(streep["y"]), float(streep["height"])
        op_balk = [float(n["x"]) for n in noten if abs(float(n["y"]) - y) < hoogte]
        links = links_van.get(y, min([v for v in op_balk if v < x], default=x) - 4)
        links_van[y] = x
        x0, y0 = naar_gif(links, y - 8)
        x1, y1 = naar_gif(x, y + hoogte + 8)
        plaatsen.append(f"{round(x0)} {round(y0)} {round(x1 - x0)} {round(y1 - y0)}")
    for modus, uit in tunes:
        with tempfile.TemporaryDirectory() as tmp:
            mid = os.path.join(tmp, "tune.mid")
            schrijf_midi({"kort": maak_kort, "lang": maak_lang}[modus](bron), mid)
            divisie, tempo = midi_tempo(mid)
        maat_tikken = breuk(maat(bron), Fraction(1)) * 4 * divisie
        seconden = float(maat_tikken) * tempo / divisie / 1e6
        rondes = 1 if modus == "kort" else len(rondes_lang(bron))
        regels = []
        for k in range(rondes * len(plaatsen)):
            begin = (voorspel + k) * seconden
            regels.append(f"maat {begin:.3f} {begin + seconden:.3f} {plaatsen[k % len(plaatsen)]}")
        os.makedirs(os.path.dirname(os.path.abspath(uit)), exist_ok=True)
        with open(uit, "w", encoding="utf-8") as f:
            f.write("\n".join(regels) + "\n")


def schrijf_blad(bron, uit, breedte=1000, hoogte=730, tunes=()):
    kop = bron.kop_zonder_midi()
    kop = [r for r in kop if not r.startswith("Q:")]  # no metronome mark on a children's sheet
    with tempfile.TemporaryDirectory() as tmp:
        abc = os.path.join(tmp, "t.abc")
        gekozen = None
        for cm in BLAD_BREEDTES_CM:
            regels = kop[:1] + BLAD_OPMAAK + [f"%%pagewidth {cm}cm"] + kop[1:] + bron.lichaam(0)
            with open(abc, "w", encoding="utf-8") as f:
                f.write("\n".join(regels) + "\n")
            for oud in os.listdir(tmp):
                if oud.endswith(".svg"):
                    os.remove(os.path.join(tmp, oud))
            # -A only adds the places of bars and notes, which the picture ignores.
            r = subprocess.run(["abcm2ps", "-q", "-g", "-A", "-O", os.path.join(tmp, "blad.svg"), abc],
                               capture_output=True, text=True)
            svgs = sorted(f for f in os.listdir(tmp) if f.endswith(".svg"))
            if r.returncode != 0 or len(svgs) != 1 or "error" in r.stdout + r.stderr:
                if cm == BLAD_BREEDTES_CM[-1]:
                    raise SystemExit("abcm2ps: " + r.stdout + r.stderr)
                continue  # a bar too wide for this page: try a wider one
            gekozen = os.path.join(tmp, svgs[0])
            w, h = svg_maten(gekozen)
            if h / w <= (hoogte - 40) / breedte:
                break
        png = os.path.join(tmp, "blad.png")
        subprocess.run(["rsvg-convert", "-w", str(breedte - 30), "-b", "white", gekozen,
                        "-o", png], check=True)
        # The widest page may still be too tall: then scale to the height, white at the sides.
        with open(png, "rb") as f:
            kop = f.read(24)
        w0, h0 = struct.unpack(">II", kop[16:24])
        schaal = min(1.0, (breedte - 30) / w0, (hoogte - 20) / h0)
        h = round(h0 * schaal)
        subprocess.run(["convert", png, "-background", "white", "-flatten",
                        "-resize", f"{breedte - 30}x{hoogte - 20}>", "-gravity", "center",
                        "-extent", f"{breedte}x{h + 20}", "-colors", "64", uit], check=True)
        with open(uit, "rb") as f:
            kop = f.read(10)
        w, h = struct.unpack("<HH", kop[6:10])
        if kop[:3] != b"GIF" or w != breedte or h > hoogte:
            raise SystemExit(f"sheet {uit} is {w}x{h}")
        if tunes:
            w1, h1 = round(w0 * schaal), round(h0 * schaal)
            svg_b, _ = svg_maten(gekozen)
            f = (breedte - 30) / svg_b * w1 / w0
            schrijf_maattijden(bron, gekozen, lambda x, y: ((breedte - w1) // 2 + x * f,
                                                              (h - h1 + 20) // 2 + y * f), tunes)


BOEK_OPMAAK = [
    "%%leftmargin 0cm", "%%rightmargin 0cm", "%%topspace 0cm", "%%topmargin 0cm",
    "%%botmargin 0cm", "%%musicspace 0cm", "%%composerspace 0cm", "%%pagewidth 17cm",
    "%%vocalfont Arial 13", "%%gchordfont Arial-Bold 12", "%%continueall 1",
    "%%staffsep 1.3cm", "%%vocalspace 0.6cm", "%%measurenb -1",
]
STREEPJES = re.compile(r'<path class="stroke" stroke-width="([\d.]+)"\s+stroke-dasharray="([\d.]+),([\d.]+)"'
                       r'\s+d="M([\d.]+) ([\d.]+)h([\d.]+)"/>')


def streepjes_uit(m):
    """The hyphens between two syllables as separate strokes, one per 40 units of the gap, each
    in the middle of its share: not every SVG renderer draws a dashed line."""
    breedte, aan, _, x, y, lengte = (float(v) for v in m.groups())
    n = max(1, int(lengte // 40))
    stukken = "".join(f"M{x + (k + 0.5) * lengte / n - aan / 2:.2f} {y:.2f}h{aan:g}" for k in range(n))
    return f'<path fill="none" stroke="black" stroke-width="{breedte:g}" d="{stukken}"/>'


def schrijf_boekblad(bron, uit):
    """The songbook's sheet of a tune as SVG, with the first stanza's words under the notes.
    Deterministic: abcm2ps's date and command line are left out."""
    kop = [r for r in bron.kop_zonder_midi() if not re.match(r"[QTC]:", r)]
    regels = kop[:1] + BOEK_OPMAAK + kop[1:] + bron.lichaam(0)
    with tempfile.TemporaryDirectory() as tmp:
        abc = os.path.join(tmp, "t.abc")
        with open(abc, "w", encoding="utf-8") as f:
            f.write("\n".join(regels) + "\n")
        r = subprocess.run(["abcm2ps", "-q", "-g", "-O", os.path.join(tmp, "boek.svg"), abc],
                           capture_output=True, text=True)
        svgs = sorted(f for f in os.listdir(tmp) if f.endswith(".svg"))
        if r.returncode != 0 or len(svgs) != 1 or "error" in (r.stdout + r.stderr).lower():
            raise SystemExit("abcm2ps: " + r.stdout + r.stderr)
        with open(os.path.join(tmp, svgs[0]), encoding="utf-8") as f:
            svg = f.read()
    svg = re.sub(r"<!-- (CreationDate|CommandLine):[^>]*-->\n|<title>[^<]*</title>\n", "", svg)
    svg = STREEPJES.sub(streepjes_uit, svg)
    # Plain colours: Qt's SVG renderer skips a stroke styled by class when the element also
    # has a stroke width of its own (bar lines, hyphens).
    svg = svg.replace('class="stroke"', 'fill="none" stroke="black"').replace('class="fill"', 'fill="black"')
    if "stroke-dasharray" in svg:
        raise SystemExit(f"{uit}: a dashed line of an unknown form")
    with open(uit, "w", encoding="utf-8") as f:
        f.write(svg)


def main():
    p = argparse.ArgumentParser()
    # strofen and strofe: for the sung versions (assets/zang/maak-lied.sh), so that both
    # builds read a source and accompany a metre alike.
    p.add_argument("modus", choices=["kort", "lang", "deuntje", "eigen", "blad", "boek", "strofen",
                                     "strofe"])
    p.add_argument("bron")
    p.add_argument("uit", nargs="?", help="the file to make; with strofe the stanza number")
    p.add_argument("--herkomst")
    p.add_argument("--maten-kort", help="blad: also write the bar timing of the short tune here")
    p.add_argument("--maten-lang", help="blad: also write the bar timing of the long tune here")
    a = p.parse_args()
    with open(a.bron, encoding="utf-8") as f:
        tekst = f.read()
    bron = Bron(tekst)
    if a.modus == "strofen":
        print(bron.strofen())
        return
    if a.modus == "strofe":
        if not a.uit or not a.uit.isdigit():
            p.error("strofe needs the stanza number")
        sys.stdout.write("\n".join(maak_zangstrofe(bron, int(a.uit))) + "\n")
        return
    if not a.uit:
        p.error("uit is needed")
    controleer_maten(a.bron, tekst)
    os.makedirs(os.path.dirname(os.path.abspath(a.uit)), exist_ok=True)
    if a.modus == "blad":
        tunes = [(m, pad) for m, pad in (("kort", a.maten_kort), ("lang", a.maten_lang)) if pad]
        schrijf_blad(bron, a.uit, tunes=tunes)
    elif a.modus == "boek":
        schrijf_boekblad(bron, a.uit)
    else:
        regels = {"kort": maak_kort, "lang": maak_lang, "deuntje": maak_deuntje,
                  "eigen": lambda b: b.kop + b.lichaam(0)}[a.modus](bron)
        schrijf_midi(regels, a.uit)
    if a.herkomst:
        os.makedirs(a.herkomst, exist_ok=True)
        naam = os.path.basename(os.path.dirname(os.path.abspath(a.uit))) + "_" + os.path.basename(a.uit)
        with open(os.path.join(a.herkomst, naam + ".txt"), "w", encoding="utf-8") as f:
            # The source as a path below this folder: luister/bonne.abc, universe.abc.
            bronpad = os.path.relpath(os.path.abspath(a.bron), os.path.dirname(os.path.abspath(__file__)))
            f.write("bron=" + bronpad.replace(os.sep, "/") + "\n")
            f.write("sha256=" + hashlib.sha256(tekst.encode("utf-8")).hexdigest() + "\n")
            f.write("modus=" + a.modus + "\n")


if __name__ == "__main__":
    main()
