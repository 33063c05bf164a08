#!/usr/bin/env bash
# Installs what is missing, builds a Release and starts the stage editor on a stage file:
#
#   scripts/edit.sh [FILE]    (default content/stages/course1.stages)
#
# FILE is a course source (content/stages/course<N>.stages) or a map file
# (map<course>-<stage>.dat, for example in build/play/game/dat/); a map file that does not exist
# yet starts as a new stage.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
file=$(realpath -m "${1:-$root/content/stages/course1.stages}")
cd "$root"

scripts/install-deps.sh

cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DZB_BUILD_TESTS=OFF -DZB_BUILD_BENCHMARKS=OFF
cmake --build build/play -j"$(nproc)" --target zelvon-editor
exec build/play/bin/zelvon-editor "$file"
