#!/bin/bash
# Makes the sung version of one song: every stanza of its ABC source sung by a synthetic voice
# over the chords of the tune.
#
#   maak-lied.sh BRON.abc TEKST.txt UIT.mp3 WERKMAP ZANGER SOUNDFONT
#
# BRON.abc: header up to K:, then music lines, each followed by one w: line per stanza in
# stanza order. TEKST.txt: the lyrics as the program shows them (checked against the stanza
# count). ZANGER: the zanger program built beside this script. With ZANG_BEWAAR set, the
# voice, accompaniment and mix stay in WERKMAP as WAV files.
set -euo pipefail

if [ $# -ne 6 ]; then
    echo "usage: $0 BRON.abc TEKST.txt UIT.mp3 WERKMAP ZANGER SOUNDFONT" >&2
    exit 2
fi
bron=$1 tekst=$2 uit=$3 werk=$4 zanger=$5 soundfont=$6
hier=$(cd "$(dirname "$0")" && pwd)
stam=$(basename "$uit" .mp3)
# Longer than this and the last stanzas are left out (a child listens to the end).
maxlengte=178

rm -rf "$werk"
mkdir -p "$werk"
werk=$(cd "$werk" && pwd)

# eSpeak NG's data, linked, with room for our own voice variant (zanger writes it).
systeemdata=$(espeak-ng --version | sed -n 's/.*Data at: //p')
data="$werk/espeak/espeak-ng-data"
mkdir -p "$data/voices/!v"
for deel in phontab phonindex phondata intonations nl_dict en_dict lang; do
    ln -s "$systeemdata/$deel" "$data/$deel"
done

# The stanzas and the introduction come from the ABC build of the tunes, with an
# accompaniment of bass and chords in the light pattern the tunes use for the metre.
# ZANG_PYTHON: the python3 the build found.
abcbouw=("${ZANG_PYTHON:-python3}" "$hier/../liedjes/abcbouw.py")
strofen=$("${abcbouw[@]}" strofen "$bron")
if [ "$strofen" -lt 1 ]; then
    echo "$bron: no w: lines, nothing to sing" >&2
    exit 1
fi
tekststrofen=$(tr -d '\r' <"$tekst" | awk 'NF { if (!binnen) n++; binnen = 1; next } { binnen = 0 } END { print n + 0 }')
if [ "$tekststrofen" -ne "$strofen" ]; then
    echo "$bron: warning: $strofen stanzas under the notes, $tekststrofen in $tekst" >&2
fi

# The introduction: the last line of the tune, played.
"${abcbouw[@]}" strofe "$bron" 0 >"$werk/voorspel.abc"
abc2midi "$werk/voorspel.abc" -o "$werk/voorspel.mid" -quiet -silent >/dev/null

lengte=0
while :; do
    midis=()
    for k in $(seq 1 "$strofen"); do
        "${abcbouw[@]}" strofe "$bron" "$k" >"$werk/strofe$k.abc"
        abc2midi "$werk/strofe$k.abc" -o "$werk/strofe$k.mid" -quiet -silent >/dev/null
        midis+=("$werk/strofe$k.mid")
    done
    lengte=$("$zanger" --espeak-data "$werk/espeak" --stem "$hier/zangstem" --aanloop 0.5 \
        --tussenpoos 1.5 --voorspel "$werk/voorspel.mid" "$werk" "${midis[@]}")
    if [ "$strofen" -le 1 ] || awk -v l="$lengte" -v m="$maxlengte" 'BEGIN { exit !(l <= m) }'; then
        break
    fi
    strofen=$((strofen - 1))
    echo "$bron: too long for all stanzas, singing the first $strofen" >&2
done

praat --run "$hier/zing.praat" "$werk" "$lengte" "$werk/stem.wav"

fluidsynth -ni -q -F "$werk/begeleiding.wav" -r 44100 -g 0.6 "$soundfont" \
    "$werk/begeleiding.mid" >/dev/null 2>&1

# Voice in front, accompaniment softer; both levelled first so that every song sounds alike.
# -R: sox dithers each 16-bit result with a fixed seed, so the same song gives the same bytes.
einde=$(awk -v l="$lengte" 'BEGIN { print l + 1.5 }')
sox -R "$werk/stem.wav" -r 44100 -c 2 "$werk/stem44.wav" gain -n -1
sox -R "$werk/begeleiding.wav" "$werk/begeleiding-n.wav" gain -n -1
sox -R -m -v 0.7 "$werk/stem44.wav" -v 0.28 "$werk/begeleiding-n.wav" "$werk/mix.wav" \
    trim 0 "$einde" fade t 0 -0 0.8 gain -n -1

titel=$(sed -n 's/^T: *//p' "$bron" | head -n1 | tr -d '\r')
mkdir -p "$(dirname "$uit")"
# Mono: the voice is mono, and the package holds 28 of them (8 MB instead of 13.5 in stereo).
lame --quiet -V 4 -m m --resample 44.1 --tt "$titel" --tl Tralalino "$werk/mix.wav" "$uit.tmp"
mv "$uit.tmp" "$uit"
# The large intermediate sounds go; the notes, tiers and stanza files stay for inspection.
if [ -z "${ZANG_BEWAAR:-}" ]; then
    rm -f "$werk"/stem.wav "$werk"/stem44.wav "$werk"/begeleiding.wav "$werk"/begeleiding-n.wav \
        "$werk"/mix.wav
fi
echo "$stam: $strofen stanza(s), $lengte s"
