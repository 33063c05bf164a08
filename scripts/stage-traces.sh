#!/usr/bin/env bash
# Fingerprints of every shipped stage played headless: the tick-by-tick trace and the final field
# picture of each map under the autopilot (seeds 1 and 2), the exploding autopilot (seed 1) and the
# modelled person (seed 1). A change that must not change play compares the list before and after:
#
#   scripts/stage-traces.sh [BUILD_DIR] > before.txt   ... change, rebuild ...
#   scripts/stage-traces.sh [BUILD_DIR] > after.txt && diff before.txt after.txt
#
# Each line: map, player, seed, the trace's print, the picture's print, the run's summary, and
# the print of the cues the run gave.
#
# Not part of the tests; takes several minutes on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
sim=$build/bin/stage-sim
dat=$build/game/dat
[[ -x $sim ]] || { echo "no $sim: build the game first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for map in "$dat"/map*.dat; do
    name=$(basename "$map" .dat)
    for run in "autopilot 1 --autopilot" "autopilot 2 --autopilot" \
        "explode 1 --autopilot-explode" "person 1 --player human"; do
        echo "$map $name $run"
    done
done >"$work/jobs"

one() {
    local map=$1 name=$2 mode=$3 seed=$4
    shift 4
    local out=$WORK/$name-$mode-$seed
    "$SIM" "$map" "$@" --seed "$seed" --ticks 9600 --ticks-per-second 64 \
        --trace "$out.trace" --png "$out.png" >"$out.last"
    # The trace's print leaves the cues out, so lists made before the cues still compare; the
    # cues have a print of their own at the end of the line (`cut -d' ' -f1-10` drops it).
    echo "$name $mode $seed $(sed 's/,"cues":\[[^]]*\]//' "$out.trace" | sha256sum | cut -c1-16)" \
        "$(sha256sum <"$out.png" | cut -c1-16) $(tail -1 "$out.last")" \
        "cues=$(grep -o '"cues":\[[^]]*\]' "$out.trace" | sha256sum | cut -c1-16)"
    rm -f "$out.trace" "$out.png" "$out.last"
}
export -f one
export SIM=$sim WORK=$work
xargs -P "${JOBS:-2}" -L 1 bash -c 'one "$@"' _ <"$work/jobs" | sort
