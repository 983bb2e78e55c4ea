#!/usr/bin/env python3
"""Makes the program's own soundfont: the presets that its MIDI files play, taken from a
General MIDI soundfont with their instruments and samples, and nothing else.

    maaksoundfont.py BRON.sf2 PROGRAMMAMAP UIT.sf2   write the soundfont
    maaksoundfont.py BRON.sf2 PROGRAMMAMAP --tel     only print what it would hold

Every *.mid below the Geluid folders of PROGRAMMAMAP is read. A file selects (bank,
program) as FluidSynth does: channel 10 plays the drum bank, 128; the other channels the
bank of their last bank select (controller 0; controller 32 is ignored, as in FluidSynth's
default "gs" style), taken at the next program change; a channel that plays without a
program change plays program 0.

Samples that several presets share are stored once; every sample is followed by 46 zero
sample points, as the format asks. MIDI files are read with mido.
"""
import argparse
import glob
import os
import struct

import mido

TROMMELBANK = 128
GEN_INSTRUMENT = 41
GEN_SAMPLE = 53
STILTE = 46  # zero sample points after each sample


# --- MIDI ---------------------------------------------------------------------------------

def midi_keuzes(pad):
    """The (bank, program) pairs a MIDI file selects or plays with."""
    try:
        midi = mido.MidiFile(pad)
    except (OSError, EOFError, ValueError) as e:
        raise SystemExit(f"{pad}: no MIDI file ({e})")
    keuzes = set()
    # Channel state is shared by the tracks of a file: one synthesizer plays them all.
    bank = [0] * 16
    # What each channel plays: until its first program change, program 0.
    speelt = [(TROMMELBANK if k == 9 else 0, 0) for k in range(16)]
    for spoor in midi.tracks:
        for b in spoor:
            if b.type == "program_change":
                k = b.channel
                speelt[k] = (TROMMELBANK if k == 9 else bank[k], b.program)
                keuzes.add(speelt[k])
            elif b.type == "control_change" and b.control == 0:
                bank[b.channel] = b.value
            elif b.type == "note_on" and b.velocity > 0:
                keuzes.add(speelt[b.channel])
    return keuzes


def midi_bestanden(programmamap):
    return sorted(glob.glob(os.path.join(programmamap, "Geluid*", "**", "*.mid"),
                            recursive=True))


# --- SF2 ----------------------------------------------------------------------------------

def _brokken(data, begin, einde):
    """The sub-chunks of a RIFF list between begin and einde: {id: (start, length)}."""
    uit = {}
    i = begin
    while i + 8 <= einde:
        ident, lengte = data[i:i + 4], struct.unpack("<I", data[i + 4:i + 8])[0]
        if ident == b"LIST":
            uit[data[i + 8:i + 12]] = (i + 12, lengte - 4)
        else:
            uit.setdefault(ident, (i + 8, lengte))
            uit.setdefault(b"volgorde", []).append(ident)
        i += 8 + lengte + (lengte & 1)
    return uit


def _records(data, plek, grootte):
    start, lengte = plek
    return [data[start + k:start + k + grootte] for k in range(0, lengte, grootte)]


class Soundfont:
    def __init__(self, pad):
        with open(pad, "rb") as f:
            self.data = d = f.read()
        if d[:4] != b"RIFF" or d[8:12] != b"sfbk":
            raise ValueError(f"{pad}: no SF2 soundfont")
        lijsten = _brokken(d, 12, 8 + struct.unpack("<I", d[4:8])[0])
        info = _brokken(d, *self._band(lijsten[b"INFO"]))
        self.info = [(k, d[info[k][0]:info[k][0] + info[k][1]]) for k in info[b"volgorde"]]
        sdta = _brokken(d, *self._band(lijsten[b"sdta"]))
        self.smpl = sdta[b"smpl"]
        self.sm24 = sdta.get(b"sm24")
        p = _brokken(d, *self._band(lijsten[b"pdta"]))
        self.phdr = _records(d, p[b"phdr"], 38)
        self.pbag = _records(d, p[b"pbag"], 4)
        self.pmod = _records(d, p[b"pmod"], 10)
        self.pgen = _records(d, p[b"pgen"], 4)
        self.inst = _records(d, p[b"inst"], 22)
        self.ibag = _records(d, p[b"ibag"], 4)
        self.imod = _records(d, p[b"imod"], 10)
        self.igen = _records(d, p[b"igen"], 4)
        self.shdr = _records(d, p[b"shdr"], 46)

    @staticmethod
    def _band(plek):
        return plek[0], plek[0] + plek[1]

    def presets(self):
        """{(bank, program): index in phdr} without the terminal record."""
        uit = {}
        for n, r in enumerate(self.phdr[:-1]):
            programma, bank = struct.unpack("<HH", r[20:24])
            uit.setdefault((bank, programma), n)
        return uit

    def zones(self, hdr, bag, gens, mods, n, naam_grootte=20):
        """Per zone of header n: (generators, modulators) as raw records."""
        eerste = struct.unpack("<H", hdr[n][naam_grootte:naam_grootte + 2])[0]
        volgende = struct.unpack("<H", hdr[n + 1][naam_grootte:naam_grootte + 2])[0]
        uit = []
        for b in range(eerste, volgende):
            g0, m0 = struct.unpack("<HH", bag[b])
            g1, m1 = struct.unpack("<HH", bag[b + 1])
            uit.append((gens[g0:g1], mods[m0:m1]))
        return uit

    def preset_zones(self, n):
        return self.zones(self.phdr, self.pbag, self.pgen, self.pmod, n, 24)

    def instrument_zones(self, n):
        return self.zones(self.inst, self.ibag, self.igen, self.imod, n)


def _verwijzingen(zones, generator):
    uit = []
    for gens, _ in zones:
        for g in gens:
            if struct.unpack("<H", g[:2])[0] == generator:
                uit.append(struct.unpack("<H", g[2:])[0])
    return uit


def kies(sf, keuzes):
    """The presets, instruments and samples that the choices need, in the source's order."""
    presets = sf.presets()
    ontbreekt = sorted(k for k in keuzes if k not in presets)
    if ontbreekt:
        raise SystemExit("no preset for (bank, program) " + ", ".join(map(str, ontbreekt)))
    gekozen = sorted(presets[k] for k in keuzes)
    instrumenten = sorted({i for p in gekozen
                           for i in _verwijzingen(sf.preset_zones(p), GEN_INSTRUMENT)})
    samples = {s for i in instrumenten for s in _verwijzingen(sf.instrument_zones(i), GEN_SAMPLE)}
    # A stereo sample brings its partner.
    while True:
        erbij = set()
        for s in samples:
            soort, = struct.unpack("<H", sf.shdr[s][44:46])
            link, = struct.unpack("<H", sf.shdr[s][42:44])
            if soort & 0x0E and link not in samples:
                erbij.add(link)
        if not erbij:
            break
        samples |= erbij
    return gekozen, instrumenten, sorted(samples)


def _brok(ident, inhoud):
    return ident + struct.pack("<I", len(inhoud)) + inhoud + (b"\0" if len(inhoud) & 1 else b"")


def _lijst(soort, inhoud):
    return _brok(b"LIST", soort + inhoud)


def _tekst(s):
    b = s.encode("ascii") + b"\0"
    return b + (b"\0" if len(b) & 1 else b"")


def _hernummer(zones, generator, nieuw):
    """The zones' generators with the index in `generator` renumbered."""
    uit = []
    for gens, mods in zones:
        g2 = []
        for g in gens:
            oper, = struct.unpack("<H", g[:2])
            if oper == generator:
                g = struct.pack("<HH", oper, nieuw[struct.unpack("<H", g[2:])[0]])
            g2.append(g)
        uit.append((g2, mods))
    return uit


def _schrijf_zones(headers, zones_per_header, naam_grootte, einde_naam, hdr_grootte):
    """hdr, bag, mod, gen sub-chunk contents with their terminal records."""
    hdr, bag, mod, gen = [], [], [], []
    for kop, zones in zip(headers, zones_per_header):
        hdr.append(kop[:naam_grootte] + struct.pack("<H", len(bag)) + kop[naam_grootte + 2:])
        for gens, mods in zones:
            bag.append(struct.pack("<HH", len(gen), len(mod)))
            gen.extend(gens)
            mod.extend(mods)
    slot = einde_naam.ljust(naam_grootte, b"\0") + struct.pack("<H", len(bag))
    hdr.append(slot.ljust(hdr_grootte, b"\0"))
    bag.append(struct.pack("<HH", len(gen), len(mod)))
    mod.append(b"\0" * 10)
    gen.append(b"\0" * 4)
    return [b"".join(x) for x in (hdr, bag, mod, gen)]


def schrijf(sf, gekozen, instrumenten, samples, pad, bron_naam):
    d = sf.data
    # Samples: each one's points followed by 46 zero points, offsets renumbered.
    smpl, sm24, shdr = [], [], []
    nieuw_sample = {}
    positie = 0
    for nieuw, s in enumerate(samples):
        nieuw_sample[s] = nieuw
    for s in samples:
        r = sf.shdr[s]
        begin, eind, lus_begin, lus_eind = struct.unpack("<IIII", r[20:36])
        smpl.append(d[sf.smpl[0] + 2 * begin:sf.smpl[0] + 2 * eind] + b"\0" * (2 * STILTE))
        if sf.sm24:
            sm24.append(d[sf.sm24[0] + begin:sf.sm24[0] + eind] + b"\0" * STILTE)
        verschuif = positie - begin
        link, soort = struct.unpack("<HH", r[42:46])
        link = nieuw_sample.get(link, 0) if soort & 0x0E else 0
        shdr.append(r[:20] + struct.pack("<IIII", begin + verschuif, eind + verschuif,
                                         lus_begin + verschuif, lus_eind + verschuif)
                    + r[36:42] + struct.pack("<HH", link, soort))
        positie += eind - begin + STILTE
    shdr.append(b"EOS".ljust(46, b"\0"))
    smpl = b"".join(smpl)
    sm24 = b"".join(sm24)

    nieuw_instrument = {i: n for n, i in enumerate(instrumenten)}
    inst, ibag, imod, igen = _schrijf_zones(
        [sf.inst[i] for i in instrumenten],
        [_hernummer(sf.instrument_zones(i), GEN_SAMPLE, nieuw_sample) for i in instrumenten],
        20, b"EOI", 22)
    phdr, pbag, pmod, pgen = _schrijf_zones(
        [sf.phdr[p] for p in gekozen],
        [_hernummer(sf.preset_zones(p), GEN_INSTRUMENT, nieuw_instrument) for p in gekozen],
        24, b"EOP", 38)

    info = []
    for ident, inhoud in sf.info:
        if ident == b"INAM":
            inhoud = _tekst("Tralalino")
        elif ident == b"ICMT":
            continue
        info.append(_brok(ident, inhoud))
    info.append(_brok(b"ICMT", _tekst(f"The presets Tralalino plays, taken from {bron_naam}; "
                                      "that soundfont's licence applies.")))
    sdta = _brok(b"smpl", smpl) + (_brok(b"sm24", sm24) if sf.sm24 else b"")
    pdta = b"".join(_brok(k, v) for k, v in (
        (b"phdr", phdr), (b"pbag", pbag), (b"pmod", pmod), (b"pgen", pgen), (b"inst", inst),
        (b"ibag", ibag), (b"imod", imod), (b"igen", igen), (b"shdr", b"".join(shdr))))
    inhoud = b"sfbk" + _lijst(b"INFO", b"".join(info)) + _lijst(b"sdta", sdta) + \
        _lijst(b"pdta", pdta)
    tijdelijk = pad + ".nieuw"
    with open(tijdelijk, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(inhoud)) + inhoud)
    os.replace(tijdelijk, pad)
    return len(smpl) + len(sm24)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("bron")
    ap.add_argument("programmamap")
    ap.add_argument("uit", nargs="?")
    ap.add_argument("--tel", action="store_true", help="only print what it would hold")
    args = ap.parse_args()
    bestanden = midi_bestanden(args.programmamap)
    if not bestanden:
        raise SystemExit(f"no MIDI files below {args.programmamap}/Geluid*")
    keuzes = set()
    for pad in bestanden:
        keuzes |= midi_keuzes(pad)
    sf = Soundfont(args.bron)
    gekozen, instrumenten, samples = kies(sf, keuzes)
    punten = 0
    for s in samples:
        begin, eind = struct.unpack("<II", sf.shdr[s][20:28])
        punten += eind - begin + STILTE
    bytes_per_punt = 3 if sf.sm24 else 2
    print(f"{len(bestanden)} MIDI files, {len(gekozen)} presets "
          f"({', '.join(f'{b}:{p}' for b, p in sorted(keuzes))}), {len(instrumenten)} "
          f"instruments, {len(samples)} of {len(sf.shdr) - 1} samples, "
          f"{punten * bytes_per_punt / 2**20:.1f} of {sf.smpl[1] / 2**20:.1f} MiB")
    if args.tel:
        return
    if not args.uit:
        raise SystemExit("no output file")
    schrijf(sf, gekozen, instrumenten, samples, args.uit, os.path.basename(args.bron))


if __name__ == "__main__":
    main()
