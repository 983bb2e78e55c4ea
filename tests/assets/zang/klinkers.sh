#!/bin/bash
# eSpeak NG's vowels line up with the syllables under the notes for the Dutch sounds that
# are easy to miss: short u (vlug), ui (uit, thuis), a diphthong eSpeak splits (bei-e-ren,
# Huy-gen), clipped 't and 'k joined to the next word, an elided vowel (kind'-ren). Made
# through the whole pipeline, so the song must also come out as an MP3.
#   klinkers.sh MAAK-LIED.sh ZANGER SOUNDFONT KLINKERS.abc KLINKERS.txt
set -euo pipefail
maak=$1 zanger=$2 soundfont=$3 bron=$4 tekst=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$maak" "$bron" "$tekst" "$tmp/klinkers.mp3" "$tmp/werk" "$zanger" "$soundfont"
if [ ! -s "$tmp/klinkers.mp3" ]; then
    echo "FAIL: no MP3"
    exit 1
fi
if [ -s "$tmp/werk/uitlijning.txt" ]; then
    echo "FAIL: vowels and syllables differ:"
    cat "$tmp/werk/uitlijning.txt"
    exit 1
fi
gezongen=$(awk 'NR > 1 && $4 != "_"' "$tmp/werk/noten.txt" | wc -l)
if [ "$gezongen" != 16 ]; then
    echo "FAIL: $gezongen syllables sung, 16 written"
    exit 1
fi
echo "ok"
