#!/bin/bash
# Reading a song source: stanza choice (abcbouw.py), then the notes and syllables that zanger
# takes from abc2midi's file, against a table checked by hand: a tempo change, a melisma, a
# rest, two words on one note, a refrain written once, more syllables than notes at the end.
#   noten.sh ABCBOUW.py ZANGER PROEF.abc VERWACHT.txt
set -euo pipefail
abcbouw=$1 zanger=$2 bron=$3 verwacht=$4
# ZANG_PYTHON: the python3 the build found, with the Debian modules the scripts use.
python=${ZANG_PYTHON:-python3}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

aantal=$("$python" "$abcbouw" strofen "$bron")
if [ "$aantal" != 3 ]; then
    echo "FAIL: $bron has 3 stanzas, counted $aantal"
    exit 1
fi
# CR LF line ends, as an editor on another system may leave them.
sed 's/$/\r/' "$bron" >"$tmp/bron.abc"
"$python" "$abcbouw" strofe "$tmp/bron.abc" 2 >"$tmp/strofe2.abc"
abc2midi "$tmp/strofe2.abc" -o "$tmp/strofe2.mid" -quiet -silent >/dev/null
"$zanger" --noten "$tmp/strofe2.mid" >"$tmp/noten.txt"
if ! diff -u "$verwacht" "$tmp/noten.txt"; then
    echo "FAIL: stanza 2 of $bron read differently"
    exit 1
fi
echo "ok"
