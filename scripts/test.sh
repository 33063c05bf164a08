#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a Release build and once in a
# build under AddressSanitizer and UndefinedBehaviorSanitizer; then every fuzzing harness over
# its seeds and for 20 seconds in a clang build.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$jobs"
(cd build/release && ctest --output-on-failure -j"$jobs")
# The engine compiled to WebAssembly plays every shipped map as the desktop build does, and the
# page built from it plays in headless Chromium.
scripts/web-traces.sh build/release
scripts/web-test.sh

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DZB_SANITIZE=ON -DZB_BUILD_BENCHMARKS=OFF
cmake --build build/sanitize -j"$jobs"
(cd build/sanitize && ctest --output-on-failure -j"$jobs")

cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZB_FUZZ=ON -DZB_BUILD_TESTS=OFF -DZB_BUILD_BENCHMARKS=OFF
cmake --build build/fuzz -j"$jobs" --target fuzzers
(cd build/fuzz && ctest --output-on-failure -j"$jobs")
