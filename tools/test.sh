#!/usr/bin/env bash
# Installs what is needed, builds Tralalino 2 with its content and runs all tests.
# Needs no display and no sound device.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bash "$bron/tools/bouw.sh"
cd "${TRALALINO_BOUWMAP:-$bron/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 900
bash "$bron/tools/pakket.sh"
bash "$bron/tools/proeven.sh"
