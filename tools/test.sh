#!/usr/bin/env bash
# Installs what is needed, builds Tralalino 2 with its content and runs all tests.
# Needs no display and no sound device.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouw=${TRALALINO_BOUWMAP:-$bron/build}
bash "$bron/tools/deps.sh"
cmake -S "$bron" -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$bouw"
cd "$bouw"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 900
