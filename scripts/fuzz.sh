#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS] [HARNESS...]
# Builds the libFuzzer harnesses with clang in build/fuzz and runs each for SECONDS (default
# 600), two at a time. New corpus entries are kept in build/fuzz/corpus/<harness>/ and are read
# again by the next run; inputs that break a reader land in build/fuzz/fuzz-findings/.
# Without names every harness runs; names pick some (line_list, jpeg, midi, map_play, records,
# sim_files, music_score, stage_source).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true

scripts/install-deps.sh
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZB_FUZZ=ON -DZB_BUILD_TESTS=OFF -DZB_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target fuzzers

pattern=.
if [ $# -gt 0 ]; then
    pattern="^fuzz_($(IFS='|'; echo "$*"))\$"
fi
cd build/fuzz
status=0
ZB_FUZZ_SECONDS=$seconds ZB_FUZZ_KEEP=$PWD/corpus ZB_FUZZ_FINDINGS=$PWD/fuzz-findings \
    ctest -V -j2 --timeout $((seconds + 600)) -R "$pattern" >fuzz.log 2>&1 || status=$?
grep -E '^[0-9]+: fuzz [a-z_]+:' fuzz.log | sed 's/^[0-9]*: //' | sort
[ "$status" -eq 0 ] || echo "a harness failed; its output is in build/fuzz/fuzz.log" >&2
exit "$status"
