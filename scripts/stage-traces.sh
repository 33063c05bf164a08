#!/usr/bin/env bash
# Fingerprints of every shipped stage played headless: the tick-by-tick trace and the final field
# picture of each map under the autopilot (seeds 1 and 2), the exploding autopilot (seed 1) and the
# modelled person (seed 1). A change that must not change play compares the list before and after:
#
#   scripts/stage-traces.sh [OPTIONS] [BUILD_DIR] > before.txt   ... change, rebuild ...
#   scripts/stage-traces.sh [OPTIONS] [BUILD_DIR] > after.txt && diff before.txt after.txt
#
# Each line: map, player, seed, the trace's print, the picture's print, the run's summary, and
# the print of the cues the run gave.
#
# Options:
#   --wasm           plays with the WebAssembly build's simulator under Node (build/web/stage-sim.js,
#                    made by scripts/web.sh sim); it draws no pictures
#   --no-pictures    leaves the pictures out: their column is "-"
#   --maps PATTERN   only the maps whose names match (map-1-*)
#   --runs REGEX     only the runs whose "mode seed" matches ('autopilot 1|person 1')
#
# Not part of the tests; takes several minutes on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
wasm=0
pictures=1
pattern='map*'
runs='.'
while [[ $# -gt 0 && $1 == --* ]]; do
    case $1 in
    --wasm) wasm=1 && pictures=0 ;;
    --no-pictures) pictures=0 ;;
    --maps) pattern=$2 && shift ;;
    --runs) runs=$2 && shift ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
    esac
    shift
done
build=${1:-build/release}
dat=$build/game/dat
if [[ $wasm == 1 ]]; then
    sim=build/web/stage-sim.js
    [[ -f $sim ]] || { echo "no $sim: run scripts/web.sh sim first" >&2; exit 1; }
    export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
else
    sim=$build/bin/stage-sim
    [[ -x $sim ]] || { echo "no $sim: build the game first" >&2; exit 1; }
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for map in "$dat"/$pattern.dat; do
    name=$(basename "$map" .dat)
    for run in "autopilot 1 --autopilot" "autopilot 2 --autopilot" \
        "explode 1 --autopilot-explode" "person 1 --player human"; do
        if [[ $(cut -d' ' -f1-2 <<<"$run") =~ $runs ]]; then echo "$map $name $run"; fi
    done
done >"$work/jobs"

one() {
    local map=$1 name=$2 mode=$3 seed=$4
    shift 4
    local out=$WORK/$name-$mode-$seed
    local runner=() picture=() picture_print=-
    [[ $WASM == 1 ]] && runner=(node)
    [[ $PICTURES == 1 ]] && picture=(--png "$out.png")
    "${runner[@]}" "$SIM" "$map" "$@" --seed "$seed" --ticks 9600 --ticks-per-second 64 \
        --trace "$out.trace" "${picture[@]}" >"$out.last"
    [[ $PICTURES == 1 ]] && picture_print=$(sha256sum <"$out.png" | cut -c1-16)
    # The trace's print leaves the cues out, so lists made before the cues still compare; the
    # cues have a print of their own at the end of the line (`cut -d' ' -f1-10` drops it).
    echo "$name $mode $seed $(sed 's/,"cues":\[[^]]*\]//' "$out.trace" | sha256sum | cut -c1-16)" \
        "$picture_print $(tail -1 "$out.last")" \
        "cues=$(grep -o '"cues":\[[^]]*\]' "$out.trace" | sha256sum | cut -c1-16)"
    rm -f "$out.trace" "$out.png" "$out.last"
}
export -f one
export SIM=$sim WORK=$work WASM=$wasm PICTURES=$pictures
xargs -P "${JOBS:-2}" -L 1 bash -c 'one "$@"' _ <"$work/jobs" | sort
