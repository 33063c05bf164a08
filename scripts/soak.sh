#!/usr/bin/env bash
# scripts/soak.sh [MINUTES] [SEED]
# Plays the Release build of the game (in a copy of its game folder) under a private X server
# for MINUTES (default 60) with random mouse input: moves, clicks in and out of play, START,
# NEXT, the course buttons, the panels and their buttons, the music switch and, after Enter,
# the maintenance buttons; error boxes are answered with Enter. The game's resident memory is
# sampled every 5 seconds into build/soak/rss.log. Fails when the game dies, or when memory after
# the first minute rises more than SOAK_BOUND_MB (default 16) above the first minute's peak.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-60}
RANDOM=${2:-1}
bound_mb=${SOAK_BOUND_MB:-16}

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target zelvon-block stages music pictures \
    new_player_records

out=build/soak
mkdir -p "$out"
bound=60
# shellcheck source=../tests/support/x_session.sh
source tests/support/x_session.sh
open_session game_pid
start_x

cp -r build/release/game "$work/game"
(cd "$work/game" && exec ./zelvon-block) >"$out/game.log" 2>&1 &
game_pid=$!

wait_for "game window" has_main_window
window=$(main_window)

# Appends one random action to `words`, as xdotool words at client coordinates of the game
# window, then a short pause. Plain arithmetic, no subshells, so SEED repeats the same actions.
click_in() {  # left top width height button
    words+=(mousemove --window "$window" $(($1 + RANDOM % $3)) $(($2 + RANDOM % $4)) click "$5")
}
action() {
    local roll=$((RANDOM % 100))
    if ((roll < 40)); then  # steer
        words+=(mousemove --window "$window" $((RANDOM % 400)) $((RANDOM % 400)))
    elif ((roll < 55)); then click_in 0 0 400 400 1      # launch, explode, or nothing
    elif ((roll < 63)); then click_in 0 0 400 400 3      # mirror
    elif ((roll < 70)); then click_in $((12 + 220 * (RANDOM % 2))) $((164 + 24 * (RANDOM % 5))) 160 24 1  # a course
    elif ((roll < 73)); then click_in $((12 + 220 * (RANDOM % 2))) $((164 + 24 * (RANDOM % 4))) 160 24 1  # second page
    elif ((roll < 79)); then click_in 400 328 145 36 1   # START
    elif ((roll < 85)); then click_in 400 364 145 36 1   # NEXT
    elif ((roll < 88)); then click_in 400 400 145 21 1   # the music switch
    elif ((roll < 93)); then click_in 232 232 165 56 1   # panel buttons: grade, about us, BACK, OK
    elif ((roll < 94)); then click_in 12 260 160 24 1    # the library's PLAY
    elif ((roll < 95)); then words+=(key --window "$window" Return)  # DEBUG MODE ON
    elif ((roll < 97)); then click_in 4 432 540 24 1     # the maintenance row
    else click_in 0 0 700 640 $((1 + 2 * (RANDOM % 2)))  # anywhere, in the window or beside it
    fi
    words+=(sleep 0.05)
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status" 2>/dev/null; }

: >"$out/rss.log"
start=$SECONDS
next_sample=$start
actions=0
while ((SECONDS - start < minutes * 60)); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended after $((SECONDS - start)) s (see $out/game.log)"
    box=$(error_box)
    if [ -n "$box" ]; then
        xdotool windowfocus "$box" key Return 2>/dev/null || true
        echo "$((SECONDS - start)) error box answered" >>"$out/events.log"
    fi
    words=()
    for _ in $(seq 20); do action; done
    actions=$((actions + 20))
    xdotool "${words[@]}" 2>/dev/null || true
    if ((SECONDS >= next_sample)); then
        echo "$((SECONDS - start)) $(rss_kb)" >>"$out/rss.log"
        next_sample=$((next_sample + 5))
    fi
done
kill -0 "$game_pid" 2>/dev/null || fail "the game ended at the last moment"

# The first minute warms up (pictures, stencils, tracks); after it, memory should stay flat.
awk -v bound_kb=$((bound_mb * 1024)) -v actions="$actions" '
    $2 == "" { next }
    $1 <= 60 { if ($2 > warm) warm = $2; next }
    { if ($2 > peak) peak = $2; m = int($1 / 60); if ($2 > per[m]) per[m] = $2; last = $2; if (m > top) top = m }
    END {
        printf "soak: %d random actions; resident memory: first minute peak %.1f MB, later peak %.1f MB, last %.1f MB\n",
               actions, warm / 1024, peak / 1024, last / 1024
        printf "soak: peak per minute (MB):"
        for (m = 1; m <= top; ++m) printf " %.1f", per[m] / 1024
        printf "\n"
        if (peak - warm > bound_kb) { printf "soak: FAIL: memory grew %.1f MB after the first minute\n", (peak - warm) / 1024; exit 1 }
        print "soak: memory stayed flat"
    }' "$out/rss.log"
