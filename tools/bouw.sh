#!/usr/bin/env bash
# Installs what is needed and builds Tralalino 2 with all its content into the build folder
# ($TRALALINO_BOUWMAP, by default build/ in the source tree).
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouw=${TRALALINO_BOUWMAP:-$bron/build}
bash "$bron/tools/deps.sh"
cmake -S "$bron" -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$bouw"
