#!/usr/bin/env bash
# Makes the Debian package from the build folder and checks it as a user would meet it:
# lintian, the AppStream and desktop-entry validators, then an install with apt-get, the
# installed program started for a few seconds (it must find its pictures, sounds and data
# files and say nothing on standard error), and the package removed again.
# Needs root (or sudo) for the install; needs no display and no sound device.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouw=$(cd "${TRALALINO_BOUWMAP:-$bron/build}" && pwd)
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
id=nl.pavoli.tralalino
kop() { printf '\n== %s\n' "$*"; }

kop "Package"
cmake --build "$bouw" --target package
deb=$(ls -t "$bouw"/tralalino_*_*.deb | head -n 1)
dpkg-deb --info "$deb"

kop "lintian"
# Warnings are shown, errors fail.
lintian --fail-on error --display-info "$deb"

boom=$(mktemp -d)
trap 'rm -rf "$boom"' EXIT
dpkg-deb -x "$deb" "$boom"

kop "Desktop entry and AppStream"
desktop-file-validate "$boom/usr/share/applications/$id.desktop"
# The screenshots are published with the program's web pages; without network access their
# addresses cannot be fetched, so only the metadata itself is checked.
appstreamcli validate --pedantic --no-net "$boom/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --pedantic --no-net "$boom"
for maat in 48 64 128 256; do
    test -s "$boom/usr/share/icons/hicolor/${maat}x${maat}/apps/$id.png"
done
test -s "$boom/usr/share/icons/hicolor/scalable/apps/$id.svg"
test -s "$boom/usr/share/man/man6/tralalino.6.gz"

kop "Install"
export DEBIAN_FRONTEND=noninteractive
apt_get() { $sudo_cmd apt-get -o DPkg::Lock::Timeout=600 "$@"; }
kopie="$boom/$(basename "$deb")"
cp "$deb" "$kopie"
chmod 755 "$boom"
apt_get install -y --reinstall "$kopie"
verwijder() { apt_get remove -y tralalino; }
trap 'verwijder; rm -rf "$boom"' EXIT

# Every folder the program reads is reachable from its program folder and not empty.
for map in Beeld3 Beeld4 Geluid Geluid2 Geluid3 Geluid4 Geluid5 Geluid7 Data Liedboek; do
    [ -n "$(ls -A "/usr/lib/tralalino/$map/")" ] || {
        echo "empty or missing: /usr/lib/tralalino/$map" >&2
        exit 1
    }
done

# The program's own soundfont: without it MIDI would play only with the General MIDI one,
# which the package merely suggests.
test -s /usr/lib/tralalino/Geluid/tralalino.sf3
# The songbook, which the desktop entry's action "Liedboek" opens.
test -s /usr/share/tralalino/Liedboek/liedboek.pdf

kop "The installed program"
# Started from elsewhere, as a menu would: within 6 s the intro shows, then the start screen
# loads its picture and the background music; any missing file, the soundfont included,
# would give a line on standard error.
uit="$boom/stderr.txt"
mkdir -m 700 "$boom/runtime"
status=0
(cd / && XDG_RUNTIME_DIR="$boom/runtime" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    timeout 6 /usr/bin/tralalino 2>"$uit") || status=$?
if [ "$status" -ne 124 ]; then
    echo "the program ended by itself within 6 s (exit status $status)" >&2
    cat "$uit" >&2
    exit 1
fi
if [ -s "$uit" ]; then
    echo "the installed program wrote to standard error:" >&2
    cat "$uit" >&2
    exit 1
fi
echo "ran 6 s, standard error empty"

kop "Remove"
trap 'rm -rf "$boom"' EXIT
verwijder
if [ -e /usr/bin/tralalino ] || [ -e /usr/lib/tralalino ]; then
    echo "files left after removing the package" >&2
    exit 1
fi
echo "package built, checked, installed, run and removed: $deb"
