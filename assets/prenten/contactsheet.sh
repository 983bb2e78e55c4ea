#!/bin/sh
# Contact sheet of every picture the build made: one PNG with each picture and its name.
# Usage: contactsheet.sh <build folder> [output.png]
set -eu
bouw=${1:?usage: contactsheet.sh <build folder> [output.png]}
uit=${2:-$bouw/prenten-overzicht.png}
programma=$bouw/lib/tralalino
for map in "$programma/Beeld3" "$programma/Beeld3/componisten" "$programma/Beeld4" "$bouw/opgeslagen"; do
    [ -d "$map" ] || { echo "missing folder $map (build the target prenten first)" >&2; exit 1; }
done
# Sheet music (<stem>2.gif) in Beeld4 is not ours; leave it out.
set -- $(ls "$programma"/Beeld3/*.gif "$programma"/Beeld3/componisten/*.gif \
    "$programma"/Beeld4/*.gif "$bouw"/opgeslagen/*.gif | grep -v 'Beeld4/[^/]*2\.gif$')
montage -label '%t' "$@" -tile 10x -geometry '200x200>+6+6' -pointsize 14 \
    -background '#d0d0d0' "$uit"
echo "$# pictures in $uit"
