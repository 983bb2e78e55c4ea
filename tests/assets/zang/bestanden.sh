#!/bin/bash
# Every sung version is in Geluid3, decodes as 44.1 kHz MP3, is not silent, lasts as long as
# its song (the last sung note inside the file, little after it) and stays under 3 minutes.
#   bestanden.sh LIEDJES.txt WERKMAP      (program folder in TRALALINO_PROGRAMMAMAP)
set -uo pipefail
liedjes=$1 werk=$2
map=${TRALALINO_PROGRAMMAMAP:?}/Geluid3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fouten=0
fout() {
    echo "FAIL: $*"
    fouten=$((fouten + 1))
}

aantal=0
while read -r stam; do
    [ -n "$stam" ] || continue
    aantal=$((aantal + 1))
    mp3=$map/$stam.mp3
    if [ ! -s "$mp3" ]; then
        fout "$mp3 missing"
        continue
    fi
    if ! mpg123 -q -w "$tmp/$stam.wav" "$mp3" 2>"$tmp/fout.txt" || [ -s "$tmp/fout.txt" ]; then
        fout "$mp3 does not decode cleanly: $(head -c 200 "$tmp/fout.txt")"
        continue
    fi
    rate=$(soxi -r "$tmp/$stam.wav")
    duur=$(soxi -D "$tmp/$stam.wav")
    rms=$(sox "$tmp/$stam.wav" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
    [ "$rate" = 44100 ] || fout "$stam: $rate Hz"
    awk -v d="$duur" 'BEGIN { exit !(d >= 5 && d <= 180) }' || fout "$stam: lasts $duur s"
    awk -v r="$rms" 'BEGIN { exit !(r > 0.02) }' || fout "$stam: nearly silent (RMS $r)"
    laatste=$(awk 'NR > 1 { e = $2 } END { print e + 0 }' "$werk/$stam/noten.txt" 2>/dev/null)
    awk -v d="$duur" -v e="${laatste:-0}" 'BEGIN { exit !(e > 0 && e <= d && d - e < 4) }' ||
        fout "$stam: last sung note ends at ${laatste:-?} s, the file at $duur s"
    rm -f "$tmp/$stam.wav"
done <"$liedjes"

[ "$aantal" = 28 ] || fout "$liedjes lists $aantal songs, not 28"
[ "$fouten" = 0 ] || exit 1
echo "ok: $aantal sung versions"
