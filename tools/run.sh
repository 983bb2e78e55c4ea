#!/usr/bin/env bash
# Installs what is needed, builds Tralalino 2 and starts it.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bash "$bron/tools/bouw.sh"
exec "${TRALALINO_BOUWMAP:-$bron/build}/bin/tralalino"
