#!/usr/bin/env bash
# Start-up and screen switches under Xvfb with openbox at 1920x1080: starts the X server and the
# window manager on a display of their own, runs bench_vensters, and stops them again.
#   bench/vensters.sh [build folder] [display] [rounds] [--first-window]
# With --first-window only the first window is measured, with the CPU time up to it.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouw=$(cd "${1:-$bron/build}" && pwd)
scherm=${2:-:15}
rondes=${3:-10}
cmake --build "$bouw" --target tralalino bench_kaal bench_vensters >/dev/null
Xvfb "$scherm" -screen 0 1920x1080x24 -nolisten tcp &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null; wait 2>/dev/null' EXIT
export DISPLAY=$scherm
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox &
wm=$!
sleep 1
# No sound card here: the silent driver at once, as on a machine without sound.
SDL_AUDIODRIVER=dummy "$bouw/bench/bench_vensters" ${4:+"$4"} "$bouw/bin/tralalino" \
    "$bouw/bench/bench_kaal" "$rondes"
