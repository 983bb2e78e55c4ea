#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t pkgs < <(grep -v '^\s*#' "$here/packages.txt" | sed '/^\s*$/d')
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update
# Recommends are left out: they would pull in large document toolchains nothing here uses.
$sudo_cmd apt-get install -y --no-install-recommends "${pkgs[@]}"
