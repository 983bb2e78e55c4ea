#!/usr/bin/env python3
"""Puts the words of a lyric file under the notes of an ABC source (authoring aid).

    woorden.py tel  TEKST.txt            syllables per line, per stanza
    woorden.py vul  BRON.abc TEKST.txt   replace the w: lines of BRON with all stanzas

Stanza k, line j goes under music line j. Where a line has more syllables than the music
line has notes, syllables of one word share a note (written without a hyphen); where it
has fewer, the last syllable is held (_). A stanza with more lines than the melody puts
its extra lines under the last music line; one with fewer lines leaves the rest empty.
Only used while writing the sources: the build reads the sources as they stand.
"""
import re
import sys

import pyphen

KLINKERS = "aeiouyàáâäèéêëìíîïòóôöùúûü"

# Debian's Dutch hyphenation patterns (hyphen-nl). A sung syllable may be one letter, so the
# patterns alone decide how close to a word's ends it breaks.
PATRONEN = pyphen.Pyphen(lang="nl_NL", left=1, right=1)

# The words of these lyrics that the patterns split otherwise than the rule they were first
# split with, kept as they were so that filling a source again gives the same words. The
# patterns are made for typesetting: they leave no single letter at a word's ends (o-ver,
# blij-e), keep word parts together where singing carries a consonant over (daar-om, er-in),
# split a diminutive by its parts (beest-je) and break around an apostrophe (an-d'-re). The last
# two lines are where the old rule went by letters alone (ams-ter-dam, eers-te).
UITZONDERINGEN = {w.replace("-", ""): w.split("-") for w in """
    a-ra-bi-ne a-vond-je e-ne e-ven o-gen o-ran-je o-ver o-ve-ral o-ver-va-ren
    blij-e goei-e mooi-e
    bo-ve-nop daa-rom e-rin e-rom e-ruit ie-de-reen va-na-vond
    bees-tje borst-plaa-tjes cen-tje flui-tje knech-tje noo-tjes paar-den-voe-tjes pluimp-je
    zach-tjes zoe-tjes
    and'-re donk'-re ied'-re vreemd'-ling wapp'-ren
    ams-ter-dam eers-te ka-mil-let-hee lek-kers-te moois-te ni-klaas on-twa-ken schoors-teen
    vers-le-ten zoals
""".split()}


def lettergrepen(woord):
    """Dutch syllables of one word. Hyphens already in it (a singing split) win; punctuation
    around it stays with its first and last syllable."""
    if "-" in woord.strip("-"):
        uit = []
        for d in woord.split("-"):
            uit += lettergrepen(d) if d else []
        return uit or [woord]
    voor, kern, na = re.fullmatch(r"(\W*)(.*?)(\W*)", woord).groups()
    if not kern:
        return [woord]
    delen = UITZONDERINGEN.get(kern.lower()) or PATRONEN.inserted(kern.lower(), hyphen="-").split("-")
    uit, begin = [], 0
    for d in delen:  # in the word's own capitals
        uit.append(kern[begin:begin + len(d)])
        begin += len(d)
    uit[0] = voor + uit[0]
    uit[-1] += na
    return uit


def heeft_klinker(w):
    return any(c in KLINKERS for c in w.lower())


def regel_grepen(regel):
    """A lyric line as a list of words, each a list of syllables. A word without a vowel
    ('t, 'k) joins the next word on one note."""
    woorden = regel.split()
    uit = []
    voor = ""
    for w in woorden:
        if not heeft_klinker(w):
            voor += w + "~"
            continue
        g = lettergrepen(w)
        g[0] = voor + g[0]
        voor = ""
        uit.append(g)
    if voor:
        if uit:
            uit[-1][-1] += "~" + voor.rstrip("~")
        else:
            uit.append([voor.rstrip("~")])
    return uit


def strofen(tekst):
    blokken = re.split(r"\n\s*\n", tekst.replace("\r", "").strip())
    return [[r.strip() for r in b.split("\n") if r.strip()] for b in blokken]


def noten(muziekregel):
    """Notes in one ABC music line that take a syllable (chords once, no rests)."""
    s = re.sub(r'"[^"]*"', "", muziekregel)
    s = re.sub(r"![^!]*!", "", s)
    s = re.sub(r"\{[^}]*\}", "", s)
    s = re.sub(r"\[[A-Za-z]:[^\]]*\]", "", s)
    s = s.split("%")[0]
    s = re.sub(r"\[[^\]]*\]", "C", s)
    return len(re.findall(r"[A-Ga-g]", s))


def passend(woorden, n):
    """Syllable tokens for n notes, as w: text."""
    grepen = [list(g) for g in woorden]
    totaal = sum(len(g) for g in grepen)
    while totaal > n:
        # merge two syllables of the longest word, from its end
        lang = max(range(len(grepen)), key=lambda i: (len(grepen[i]), i))
        if len(grepen[lang]) > 1:
            g = grepen[lang]
            g[-2:] = [g[-2] + g[-1]]
        else:
            # only one-syllable words left: two words on one note
            i = len(grepen) - 2
            grepen[i:i + 2] = [[grepen[i][0] + "~" + grepen[i + 1][0]]]
        totaal -= 1
    delen = []
    for g in grepen:
        delen.append("-".join(g))
    tekst = " ".join(delen)
    if totaal < n and totaal > 0:
        tekst += " _" * (n - totaal)
    return tekst


def vul(bronpad, tekstpad):
    with open(tekstpad, encoding="utf-8") as f:
        strofes = strofen(f.read())
    with open(bronpad, encoding="utf-8") as f:
        regels = f.read().splitlines()
    kop, muziek = [], []
    in_kop = True
    for r in regels:
        if in_kop:
            kop.append(r)
            if r.startswith("K:"):
                in_kop = False
            continue
        if r.startswith("w:") or not r.strip():
            continue
        muziek.append(r)
    echte = [i for i, r in enumerate(muziek) if not r.startswith("%") and noten(r) > 0]
    per_regel = {i: [] for i in echte}
    for strofe in strofes:
        lijnen = list(strofe)
        if len(lijnen) > len(echte):
            extra = lijnen[len(echte) - 1:]
            lijnen = lijnen[:len(echte) - 1] + [" ".join(extra)]
        for k, i in enumerate(echte):
            if k < len(lijnen):
                per_regel[i].append("w:" + passend(regel_grepen(lijnen[k]), noten(muziek[i])))
            else:
                per_regel[i].append("w:")
    uit = list(kop)
    for i, r in enumerate(muziek):
        uit.append(r)
        uit += per_regel.get(i, [])
    with open(bronpad, "w", encoding="utf-8") as f:
        f.write("\n".join(uit) + "\n")


def tel(tekstpad):
    with open(tekstpad, encoding="utf-8") as f:
        for k, strofe in enumerate(strofen(f.read())):
            print(f"-- strofe {k + 1}")
            for r in strofe:
                g = regel_grepen(r)
                print(f"{sum(len(x) for x in g):3d}  {' '.join('-'.join(x) for x in g)}")


if __name__ == "__main__":
    if sys.argv[1] == "tel":
        tel(sys.argv[2])
    else:
        vul(sys.argv[2], sys.argv[3])
