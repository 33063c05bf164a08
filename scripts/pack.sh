#!/usr/bin/env bash
# pack.sh <build folder> <output folder>
# Packs what a built tree installs into a Debian package with CPack and prints the package's
# path as the last line. scripts/package.sh uses it after its own build, the tests on theirs.
set -euo pipefail
build=$(realpath "$1")
out=$2
mkdir -p "$out"
out=$(realpath "$out")
rm -f "$out"/*.deb
cpack --config "$build/CPackConfig.cmake" -B "$out" >&2
shopt -s nullglob
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "pack: expected one package in $out, found ${#debs[@]}" >&2; exit 1; }
echo "${debs[0]}"
