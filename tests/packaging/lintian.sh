#!/usr/bin/env bash
# lintian.sh <packages folder>
# Debian's checker finds no error and no warning in the game's package.
set -euo pipefail
debs=("$1"/*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no package in $1" >&2; exit 1; }
lintian --fail-on error,warning "${debs[0]}"
