#!/usr/bin/env bash
# Installs what is missing, builds a Release and starts the game from its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DZB_BUILD_TESTS=OFF -DZB_BUILD_BENCHMARKS=OFF
cmake --build build/play -j"$(nproc)"
exec build/play/game/zelvon-block
