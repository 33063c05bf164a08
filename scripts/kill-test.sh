#!/usr/bin/env bash
# scripts/kill-test.sh [KILLS]
# Kills a loop of record saves KILLS times (default 1000) at random moments and checks after
# each kill that the next start of the game finds whole files and every stored value.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target kill_driver new-player
tests/kill/kill_test.sh build/release/tests/kill/kill_driver build/release/bin/new-player \
    "$kills"
