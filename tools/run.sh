#!/usr/bin/env bash
# Installs what is needed, builds Tralalino 2 and starts it.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouw=${TRALALINO_BOUWMAP:-$bron/build}
bash "$bron/tools/deps.sh"
cmake -S "$bron" -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$bouw"
exec "$bouw/bin/tralalino"
