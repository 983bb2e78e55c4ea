#!/bin/bash
# The voice follows the written melody: in each named song, nine notes in ten measured within
# 50 cents of their written pitch. The same recording checked against the melody a whole
# tone higher must fail, or the measurement would pass anything.
#   zang.sh TOONHOOGTE.praat WERKMAP STAM...   (program folder in TRALALINO_PROGRAMMAMAP)
set -uo pipefail
script=$1 werk=$2
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fouten=0
for stam in "$@"; do
    mp3=${TRALALINO_PROGRAMMAMAP:?}/Geluid3/$stam.mp3
    noten=$werk/$stam/noten.txt
    if [ ! -s "$mp3" ] || [ ! -s "$noten" ]; then
        echo "FAIL: $stam: $mp3 or $noten missing"
        fouten=$((fouten + 1))
        continue
    fi
    mpg123 -q -w "$tmp/$stam.wav" "$mp3"
    read -r gemeten goed mediaan < <(praat --run "$script" "$tmp/$stam.wav" "$noten" 0 0 | tail -n1)
    awk 'NR == 1 { print; next } { $3 += 2; print }' "$noten" >"$tmp/hoger.txt"
    read -r _ hoger _ < <(praat --run "$script" "$tmp/$stam.wav" "$tmp/hoger.txt" 0 0 | tail -n1)
    echo "$stam: $goed of $gemeten notes within 50 cents (median $mediaan cents);" \
        "against a melody a tone higher: $hoger"
    if ! awk -v n="$gemeten" -v g="$goed" -v h="$hoger" \
        'BEGIN { exit !(n >= 10 && g >= 0.9 * n && h <= 0.2 * n) }'; then
        echo "FAIL: $stam"
        praat --run "$script" "$tmp/$stam.wav" "$noten" 1 0 | head -n 20
        fouten=$((fouten + 1))
    fi
done
[ "$fouten" = 0 ]
