#!/usr/bin/env python3
"""How the lyric tool splits Dutch words into syllables: Debian's hyphenation patterns, the
split a word already carries, its exceptions in the word's own capitals, punctuation kept on.

    lettergrepen.py MAP  (the folder of woorden.py)
"""
import sys

sys.dont_write_bytecode = True  # nothing written into the source folder
sys.path.insert(0, sys.argv[1])
from woorden import lettergrepen  # noqa: E402

gevallen = [
    ("sinterklaasje", ["sin", "ter", "klaas", "je"]),  # the patterns
    ("schoentjes:", ["schoen", "tjes:"]),
    ('"Kom,', ['"Kom,']),
    ("Fie-fie-fiet!", ["Fie", "fie", "fiet!"]),  # a singing split wins
    ("lee-ge", ["lee", "ge"]),
    ("Over", ["O", "ver"]),  # an exception, in the word's capitals
    ("vanavond", ["va", "na", "vond"]),
    ("wapp'ren,", ["wapp'", "ren,"]),
]
fouten = [(w, lettergrepen(w), verwacht) for w, verwacht in gevallen if lettergrepen(w) != verwacht]
for w, kreeg, verwacht in fouten:
    print(f"FAIL: {w}: {kreeg}, want {verwacht}")
print(f"{len(gevallen)} words, {len(fouten)} wrong")
sys.exit(1 if fouten else 0)
