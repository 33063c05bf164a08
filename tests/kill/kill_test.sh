#!/usr/bin/env bash
# kill_test.sh KILL_DRIVER NEW_PLAYER KILLS
# Starts the driver on a new player's records KILLS times and kills it with SIGKILL after a
# random 5..150 ms each time, then checks what is left. Fails when any file is torn, when any
# stored value is lost, when a start-up fails even after its close, or when leftovers remain
# after the next start-up and close. Files from two different saves (one new beside one old)
# are counted but allowed, as long as start-up reads them and loses nothing.
set -euo pipefail
driver=$1
new_player=$2
kills=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/game
mkdir -p "$folder"
"$new_player" "$folder" >/dev/null
log=$work/saves.log
: >"$log"
"$driver" begin "$folder" "$log"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
torn=0 mixed=0 lost=0 healed=0 failed=0 leftovers=0 most_leftovers=0
for ((k = 1; k <= kills; ++k)); do
    "$driver" save "$folder" "$log" "$k" &
    pid=$!
    sleep "0.$(printf '%03d' $((5 + RANDOM % 146)))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    findings=$("$driver" check "$folder" "$log") || { echo "the check failed after kill $k" >&2; exit 1; }
    declare -A f=()
    for pair in $findings; do f[${pair%%=*}]=${pair#*=}; done
    torn=$((torn + f[torn])) mixed=$((mixed + f[mixed])) lost=$((lost + f[lost]))
    [ "${f[startup]}" != healed ] || healed=$((healed + 1))
    [ "${f[startup]}" != failed ] || failed=$((failed + 1))
    [ "${f[leftovers]}" -eq 0 ] || leftovers=$((leftovers + 1))
    [ "${f[leftovers]}" -le "$most_leftovers" ] || most_leftovers=${f[leftovers]}
    unset f
done

echo "kills=$kills torn=$torn mixed=$mixed lost=$lost start-ups healed at close=$healed" \
     "failed start-ups=$failed kills leaving leftovers=$leftovers most leftovers=$most_leftovers"
[ "$torn" -eq 0 ] && [ "$lost" -eq 0 ] && [ "$failed" -eq 0 ] &&
    [ "$leftovers" -eq 0 ]
