#!/usr/bin/env bash
# Builds the Debian package of the game in build/package and prints its path as the last line.
# Install it with:  sudo apt-get install ./<that path>
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=build/package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZB_BUILD_TESTS=OFF -DZB_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j"$(nproc)"
scripts/pack.sh "$build" "$build/packages"
