#!/bin/sh
# Starts Tralalino 2 from its program folder: pictures, sounds and data files are found there.
map="$(dirname "$(readlink -f "$0")")/../lib/tralalino"
cd "$map" || exit 1
exec ./tralalino "$@"
