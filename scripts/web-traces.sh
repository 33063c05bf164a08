#!/usr/bin/env bash
# The engine compiled to WebAssembly plays the shipped maps exactly as the desktop build does: both
# simulators play each map, and their traces must be equal tick by tick, with the same ending.
#
#   scripts/web-traces.sh [--all] [BUILD_DIR]
#
# BUILD_DIR is a built desktop build (build/release, with its game folder); the WebAssembly
# simulator is built here. Without --all every map is played by the autopilot and by the modelled
# person under seed 1; --all plays every run of stage-traces.sh. The field's pictures are drawn by
# the desktop's canvas alone and are not compared.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=(--runs 'autopilot 1|person 1')
if [[ ${1:-} == --all ]]; then
    runs=()
    shift
fi
build=${1:-build/release}

scripts/web.sh sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts/stage-traces.sh --no-pictures "${runs[@]}" "$build" >"$work/desktop.txt"
scripts/stage-traces.sh --wasm "${runs[@]}" "$build" >"$work/wasm.txt"

count=$(wc -l <"$work/desktop.txt")
if [[ $count -eq 0 ]]; then
    echo "web traces: no map played (is $build/game/dat built?)" >&2
    exit 1
fi
if ! diff "$work/desktop.txt" "$work/wasm.txt"; then
    echo "web traces: the WebAssembly simulator played differently (< desktop, > wasm)" >&2
    exit 1
fi
echo "web traces: $count runs equal"
