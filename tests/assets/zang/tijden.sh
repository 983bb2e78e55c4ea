#!/bin/bash
# When each line and syllable is sung (regeltijden.py), against a table checked by hand: a
# stanza sung twice (each singing gets its own records), a clipped 'k sung with the word after
# it, a held syllable (_), punctuation and hyphens kept with their syllable, an accented letter,
# CR LF lyrics, a stanza that is shown but not sung, bars copied as they are.
#   tijden.sh REGELTIJDEN.py
set -euo pipefail
regeltijden=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

printf "'k Zet mijn schoen, rom-bom-bom!\r\nDag, café!\r\n\r\nDit zingt niemand.\r\n" >"$tmp/tekst.txt"
{
    echo "begin einde toon lettergreep"
    for t in 1 11; do
        awk -v t="$t" '{ print $1 + t, $2 + t, $3, $4 }' <<'EOF'
0 0.5 60 'k~Zet
0.5 1 62 mijn
1 1.5 64 schoen,
1.5 2 65 _
2 2.5 64 rom
2.5 3 62 bom
3 3.5 60 bom!
3.5 4 67 Dag,
4 4.5 65 ca
4.5 5 64 fé!
EOF
    done
} >"$tmp/noten.txt"
printf "maat 1.000 3.000 10 20 30 40\nmaat 3.000 5.000 40 20 30 40\n" >"$tmp/maten.txt"

python3 "$regeltijden" --maten "$tmp/maten.txt" "$tmp/noten.txt" "$tmp/tekst.txt" "$tmp/uit.tijden"
{
    echo "tralalino-tijden 2"
    for t in 1 11; do
        echo "regel $t.000 $((t + 3)).500 0"
        echo "regel $((t + 3)).500 $((t + 5)).000 1"
    done
    for t in 1 11; do
        # 'k Zet | mijn | schoen, | rom- | bom- | bom! | Dag, | ca | fé!
        awk -v t="$t" '{ printf "lettergreep %.3f %.3f %d %d %d\n", $1 + t, $2 + t, $3, $4, $5 }' <<'EOF'
0 0.5 0 0 6
0.5 1 0 7 11
1 2 0 12 19
2 2.5 0 20 24
2.5 3 0 24 28
3 3.5 0 28 32
3.5 4 1 0 4
4 4.5 1 5 7
4.5 5 1 7 10
EOF
    done
    cat "$tmp/maten.txt"
} >"$tmp/verwacht.tijden"
# Each kind of record in time order: the lines first, then the syllables, then the bars.
if ! diff -u "$tmp/verwacht.tijden" "$tmp/uit.tijden"; then
    echo "FAIL: timing of the test song"
    exit 1
fi
echo "ok"
