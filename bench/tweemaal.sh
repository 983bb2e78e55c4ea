#!/usr/bin/env bash
# Builds the Debian package twice from one commit, each time in a fresh clone in a folder of
# its own (at different depths), and compares the two packages byte for byte. With a
# difference it names the members that differ.
#   bench/tweemaal.sh [commit] [work folder]
# Both builds use the plain compiler, as a package builder does: through a cache the second
# build would get the first one's objects, and a ccache with base_dir set hands the compiler
# relative source names, which changes the debug information and with it the build IDs.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$bron" rev-parse "${1:-HEAD}")
werk=${2:-$(mktemp -d)}
mkdir -p "$werk"
werk=$(cd "$werk" && pwd)
debs=()
for map in "$werk/een" "$werk/twee/dieper"; do
    rm -rf "$map"
    mkdir -p "$map"
    git clone -q "$bron" "$map/tralalino"
    git -C "$map/tralalino" checkout -q "$commit"
    cmake -S "$map/tralalino" -B "$map/tralalino/build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$map/tralalino/build" --target package >"$map/bouw.log" 2>&1 || {
        tail -n 30 "$map/bouw.log" >&2
        exit 1
    }
    debs+=("$(ls "$map"/tralalino/build/tralalino_*_amd64.deb)")
done
sha256sum "${debs[@]}"
if cmp -s "${debs[0]}" "${debs[1]}"; then
    echo "the same: commit $commit gives $(sha256sum <"${debs[0]}" | cut -d' ' -f1)"
    exit 0
fi
echo "the two packages differ:" >&2
for i in 0 1; do
    mkdir -p "$werk/uit$i/DEBIAN"
    dpkg-deb -x "${debs[$i]}" "$werk/uit$i"
    dpkg-deb -e "${debs[$i]}" "$werk/uit$i/DEBIAN"
done
diff -rq "$werk/uit0" "$werk/uit1" >&2 || true
exit 1
