#!/usr/bin/env python3
"""A bar of the wrong length stops the song build: a sound tune passes (a bar may run over a
line break); a tune with one bad bar, first, inner or last, is refused in a tune's mode and in
a sheet's, with a message that names the source, its line and the bar.

    maten.py ABCBOUW.py
"""
import os
import subprocess
import sys
import tempfile

abcbouw = sys.argv[1]
TUNE = """X:1
T:Proef
M:3/4
L:1/8
K:G
"G"G2 A2 B2|"D"A4 F2|"G"G6|D2
w:een twee drie vier vijf zes ze
B2 d2|"D"A4 F2|"G"G6|]
w:acht ne-gen tien elf
"""

# name, mode, (old, new) in the tune or none, the line and bar a refusal names
gevallen = [
    ("sound tune", "kort", None, None),
    ("sound tune, sheet", "boek", None, None),
    ("short first bar", "kort", ('"G"G2 A2 B2|', '"G"G2 A2 B|'), "kapot.abc:6: Track 1 Bar 1 "),
    ("long bar over a line break", "lang", ("|D2\n", "|D3\n"), "kapot.abc:8: Track 1 Bar 4 "),
    ("short last bar", "kort", ("G6|]", "G4|]"), "kapot.abc:8: Track 1 Bar 6 "),
    ("short last bar, sheet", "boek", ("G6|]", "G4|]"), "kapot.abc:8: Track 1 Bar 6 "),
]

fouten = 0
with tempfile.TemporaryDirectory() as map_:
    for naam, modus, wijziging, melding in gevallen:
        tekst = TUNE.replace(*wijziging, 1) if wijziging else TUNE
        assert tekst != TUNE or not wijziging
        pad = os.path.join(map_, "kapot.abc")
        with open(pad, "w", encoding="utf-8") as f:
            f.write(tekst)
        uit = os.path.join(map_, "uit." + ("svg" if modus == "boek" else "mid"))
        if os.path.exists(uit):
            os.remove(uit)
        r = subprocess.run([sys.executable, abcbouw, modus, pad, uit], capture_output=True,
                           text=True)
        if melding is None:
            goed = r.returncode == 0 and os.path.exists(uit)
        else:
            goed = r.returncode != 0 and melding in r.stderr and not os.path.exists(uit)
        if not goed:
            print(f"FAIL: {naam}: exit {r.returncode}, message {r.stderr.strip()!r}")
            fouten += 1
print(f"{len(gevallen)} tunes, {fouten} wrong")
sys.exit(1 if fouten else 0)
