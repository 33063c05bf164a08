#!/usr/bin/env bash
# run_fuzzer.sh HARNESS DICTIONARY SEED_DIR...
# Runs one harness over its seeds, then fuzzes for ZB_FUZZ_SECONDS (20 unless set). New corpus
# entries go to ZB_FUZZ_KEEP/<harness> when that is set, else to a folder removed afterwards.
# A crash, a broken property, a leak or a hang fails the run, and the input is kept in
# ZB_FUZZ_FINDINGS (the current folder's fuzz-findings/ unless set). One input counts as hung
# after 300 seconds: every reader takes about a second at most on a quiet machine, and a
# starved process on a busy one must not be taken for a hang.
set -euo pipefail
harness=$1
dictionary=$2
shift 2
name=$(basename "$harness")
seconds=${ZB_FUZZ_SECONDS:-20}
findings=${ZB_FUZZ_FINDINGS:-$PWD/fuzz-findings}
mkdir -p "$findings"

if [ -n "${ZB_FUZZ_KEEP:-}" ]; then
    corpus=$ZB_FUZZ_KEEP/$name
    mkdir -p "$corpus"
else
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"' EXIT
fi

seeds=()
for dir in "$@"; do
    [ -d "$dir" ] && seeds+=("$dir")
done
options=(-max_total_time="$seconds" -timeout=300 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$findings/$name-")
[ -n "$dictionary" ] && options+=(-dict="$dictionary")

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
log=$(mktemp)
status=0
started=$SECONDS
"$harness" "${options[@]}" "$corpus" "${seeds[@]}" 2>"$log" || status=$?

# libFuzzer's progress lines end in its last coverage figures; its final stats give the runs.
last=$(grep -E '^#[0-9]+' "$log" | tail -n1 || true)
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
if [ "$status" -ne 0 ]; then
    grep -vE '^#[0-9]+' "$log" >&2
fi
rm -f "$log"
echo "fuzz $name: ${runs:-?} runs in $((SECONDS - started)) s, coverage ${cov:-?} edges, ${ft:-?} features," \
     "corpus ${corp:-?} entries, exit $status"
exit "$status"
