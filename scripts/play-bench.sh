#!/usr/bin/env bash
# play-bench.sh [ROUNDS] [PLAY_SECONDS]
#
# The real game under a private X server, measured as a player would run it: for music on and
# music off in turn, each round a fresh new player's folder and a fresh start:
#   start-up   exec to the window on screen
#   idle       the game's CPU at the title screen (IDLE_SECONDS, default 10)
#   play       course 1, START, launch; then ball-keeper keeps the ball in play for
#              PLAY_SECONDS (no click while the ball is in play) while we read the game's CPU
#              (all threads), the X server's CPU, resident memory, and from the game's frame
#              log the field paints a second and the game tick's interval and lateness.
#   latency    with the ball resting on the bar, latency-probe moves the pointer by 40 to 80 pixels
#              LATENCY_SAMPLES times (default 200) and polls the bar's row of the screen every
#              0.2 ms until the bar shows the move: pointer to pixels, p50/p90/p99 in ms, a fresh
#              start a round, music off.
#   keys       in the same game, the ball still resting: latency-probe presses → or ← with XTest
#              LATENCY_SAMPLES times, holds it up to 60 ms and lets go, and polls the same row
#              until the bar has moved 2 pixels that way: key press to pixels, p50/p90/p99 in ms.
#   latency in play  the same measure with the ball in play: ball-keeper keeps it for
#              PLAY_SECONDS and times each of its own moves that takes the bar 4 pixels or more
#              (the bar's bottom edge, row 372, which the ball in play never reaches).
#   sound      on a private PulseAudio with a null sink, the game played for PLAY_SECONDS while
#              sound-probe records the sink's monitor: cue to sound, from the frame log's note
#              of cues handed to the sound player to the first sample of the next sound onset
#              the server played (p50/p99 in ms, music off so that only the effects sound);
#              the peak with sound and music off (0: nothing was played); the samples at full
#              scale with both on (0: nothing clipped).
# First, for scale: what ball-keeper's reading costs the X server alone, and what paint-floor (a
# bare Qt widget painting a ball-sized square at the same 64 a second) costs alone.
# CPU is % of one core: utime+stime from /proc over the wall time. Prints a line per run and
# the median of the rounds; the spread of the rounds is the method's error on a busy machine.
#
# PHASES=<names> runs only these of "cpu latency sound" (default: all three).
# GAME=<game folder> measures another build's game (default: this checkout's Release build).
# FRAME_LOGS=<folder> keeps each run's frame log there, as music<0|1>-round<N>.log, and the
# latency rounds' as latency-round<N>.log beside the probe's samples (latency-round<N>-pointer.txt,
# -keys.txt), whose t0_ns find a slow sample in the frame log.
# REALTIME=1 (as root) runs the latency phase's X server, game and probes at real-time priority
# (SCHED_FIFO 50): on a busy machine this tells the game's own path apart from the waits for a
# processor that the other programs cause; the latency lines then say realtime=1.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
play_seconds=${2:-20}
idle_seconds=${IDLE_SECONDS:-10}
latency_samples=${LATENCY_SAMPLES:-200}
phases=" ${PHASES:-cpu latency sound} "
phase() { [[ $phases == *" $1 "* ]]; }
realtime=${REALTIME:-0}
# The latency phase's programs at real-time priority with REALTIME=1: as_realtime COMMAND...
# runs a command so, realtime_all PID moves a running program and all its threads.
as_realtime() { if [ "$realtime" = 1 ]; then chrt -f 50 "$@"; else "$@"; fi; }
realtime_all() { [ "$realtime" != 1 ] || chrt -a -f -p 50 "$1" >/dev/null; }
realtime_note=; [ "$realtime" = 1 ] && realtime_note=" realtime=1"

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j2 --target zelvon-block new_player_records music pictures stages \
    ball-keeper paint-floor latency-probe sounds sound-probe >/dev/null
keeper=$PWD/build/release/bench/play/ball-keeper
probe=$PWD/build/release/bench/play/latency-probe
floor=$PWD/build/release/bench/play/paint-floor
sound_probe=$PWD/build/release/tests/sound/sound-probe
game_source=${GAME:-$PWD/build/release/game}

bound=60
# shellcheck source=../tests/support/x_session.sh
source tests/support/x_session.sh
# shellcheck source=../tests/support/listening.sh
source tests/support/listening.sh
open_session game_pid floor_pid sound_server_pid
start_x 1024x768
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now() { date +%s.%N; }
# percent TICKS_BEFORE TICKS_AFTER SECONDS_BEFORE SECONDS_AFTER
percent() { awk -v a="$1" -v b="$2" -v s="$3" -v e="$4" -v hz="$hz" \
    'BEGIN { printf "%.2f", 100 * (b - a) / hz / (e - s) }'; }
click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }

# The frame log's figures between two steady-clock times: paints a second, ticks a second,
# interval p50/p99 and lateness p50/p99 in ms.
frame_figures() {
    awk -v from="$1" -v to="$2" '
        $1 == "tick" && $3 >= from && $3 <= to {
            late[++n] = ($3 - $2) / 1e6
            if (last) gap[++g] = ($3 - last) / 1e6
            last = $3
        }
        $1 == "paint" && $2 >= from && $2 <= to { paints++ }
        function sorted_at(a, count, q,    i, j, t, k) {
            for (i = 2; i <= count; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
            k = int(q * count + 0.5); if (k < 1) k = 1; if (k > count) k = count
            return a[k]
        }
        END {
            s = (to - from) / 1e9
            printf "paints_s=%.1f ticks_s=%.2f interval_p50=%.2f interval_p99=%.2f late_p50=%.2f late_p99=%.2f",
                paints / s, n / s, sorted_at(gap, g, 0.5), sorted_at(gap, g, 0.99),
                sorted_at(late, n, 0.5), sorted_at(late, n, 0.99)
        }' "$work/frames.log"
}

# A fresh new player's game folder, the game started in it: sets game_pid and mapped (ms).
# SOUND (default 1) is the player's sound switch.
start_fresh_game() {
    local music=$1 sound=${2:-1}
    rm -rf "$work/game" "$work/home" "$work/frames.log" "$XDG_CONFIG_HOME"
    cp -a "$game_source" "$work/game"
    cp "$PWD/build/release/game/dat/my.dat" "$work/game/dat/my.dat"
    cp "$PWD/build/release/game/成績.txt" "$work/game/成績.txt"
    sed -i "\$ s/^[01]/$music/" "$work/game/dat/my.dat"
    mkdir -p "$work/home/runtime" && chmod 700 "$work/home/runtime"
    if [ "$sound" = 0 ]; then
        mkdir -p "$XDG_CONFIG_HOME/zelvon-block"
        printf '[sound]\neffects=false\n' >"$XDG_CONFIG_HOME/zelvon-block/settings.ini"
    fi
    (cd "$work/game" && HOME="$work/home" XDG_RUNTIME_DIR="$work/home/runtime" \
        ZELVON_FRAME_LOG="$work/frames.log" "$keeper" start ./zelvon-block \
        >"$work/start.txt" 2>"$work/stderr.txt")
    game_pid=$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' "$work/start.txt" | head -n1)
    mapped=$(sed -n 's/.*mapped_ms=\([^ ]*\).*/\1/p' "$work/start.txt" | head -n1)
}

window_origin() {
    eval "$(xdotool search --name '^ZELVON BLOCK' getwindowgeometry --shell | grep -E '^(X|Y)=' | sed 's/^/o/' | tr 'XY' 'xy')"
}

# A game that outlives its stop signal would go on playing into the next run's measures.
stop_game() {
    kill "$game_pid"; for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$game_pid" 2>/dev/null; then
        echo "play-bench: the game did not end on SIGTERM; killed" >&2
        kill -KILL "$game_pid"
    fi
    game_pid=
}

run_once() {
    local music=$1 round=$2 mapped
    start_fresh_game "$music"

    sleep 2
    local a b s e
    a=$(cpu_ticks "$game_pid"); s=$(now)
    sleep "$idle_seconds"
    b=$(cpu_ticks "$game_pid"); e=$(now)
    local idle
    idle=$(percent "$a" "$b" "$s" "$e")

    window_origin
    click 92 175; sleep 1      # FIRST CORSE
    click 472 345; sleep 1.5   # START
    click 200 385              # launch
    a=$(cpu_ticks "$game_pid"); local xa; xa=$(cpu_ticks "$xvfb_pid"); s=$(now)
    "$keeper" keep "$play_seconds" "$ox" "$oy" >"$work/keep.txt"
    b=$(cpu_ticks "$game_pid"); local xb; xb=$(cpu_ticks "$xvfb_pid"); e=$(now)
    local rss
    rss=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status")
    stop_game

    [ -n "${FRAME_LOGS:-}" ] && mkdir -p "$FRAME_LOGS" &&
        cp "$work/frames.log" "$FRAME_LOGS/music$music-round$round.log"
    local from to
    from=$(sed -n 's/.*from_ns=\([0-9]*\).*/\1/p' "$work/keep.txt")
    to=$(sed -n 's/.*to_ns=\([0-9]*\).*/\1/p' "$work/keep.txt")
    echo "music=$music round=$round load1=$(cut -d' ' -f1 /proc/loadavg) startup_ms=$mapped" \
        "idle_cpu=$idle play_cpu=$(percent "$a" "$b" "$s" "$e") xserver_cpu=$(percent "$xa" "$xb" "$s" "$e")" \
        "rss_mib=$rss $(frame_figures "$from" "$to") $(sed -n 's/.*\(seen=[^ ]*\).*/ball_\1/p' "$work/keep.txt")" \
        "stderr_lines=$(wc -l <"$work/stderr.txt")"
}

touch "$work/runs.txt"
if phase cpu; then
# What reading the field costs the X server by itself, on an empty screen: part of every
# play figure of the X server below.
a=$(cpu_ticks "$xvfb_pid"); s=$(now)
"$keeper" keep "$play_seconds" 312 184 >/dev/null
b=$(cpu_ticks "$xvfb_pid"); e=$(now)
echo "ball-keeper alone: xserver_cpu=$(percent "$a" "$b" "$s" "$e")"

# The toolkit's own floor for the same paints, alone.
(cd "$work" && HOME="$work" exec "$floor") >/dev/null 2>&1 &
floor_pid=$!
sleep 2
a=$(cpu_ticks "$floor_pid"); xa=$(cpu_ticks "$xvfb_pid"); s=$(now)
sleep "$play_seconds"
b=$(cpu_ticks "$floor_pid"); xb=$(cpu_ticks "$xvfb_pid"); e=$(now)
kill "$floor_pid"; wait "$floor_pid" 2>/dev/null || true; floor_pid=
echo "paint-floor alone: cpu=$(percent "$a" "$b" "$s" "$e") xserver_cpu=$(percent "$xa" "$xb" "$s" "$e")"

for round in $(seq "$rounds"); do
    for music in 1 0; do run_once "$music" "$round"; done
done | tee "$work/runs.txt"
fi

# Pointer to pixels, the ball resting on the bar: the bar's bottom edge (808080) in the field's
# row 372, its left end at the pointer's x less half the bar's width. The rows above it would do
# as well but for the resting ball's trail, drawn partly in the bar's colours, which lags a tick
# or two behind the bar: next to the bar's end after a short step to the right, it would count
# as part of the bar until it catches up.
latency_once() {
    local round=$1 mapped
    start_fresh_game 0
    sleep 2
    window_origin
    click 92 175; sleep 1      # FIRST CORSE
    click 472 345; sleep 1.5   # START
    xdotool mousemove $((ox + 200)) $((oy + 385)); sleep 1
    local load
    load=$(cut -d' ' -f1 /proc/loadavg)
    realtime_all "$game_pid"
    as_realtime "$probe" mode=abs n="$latency_samples" seed="$round" label="round=$round" \
        row=$((oy + 372)) x0="$ox" x1=$((ox + 400)) py=$((oy + 385)) pxmin=$((ox + 60)) \
        pxmax=$((ox + 340)) match=rgb:808080 poll_us=200 timeout_ms=200 >"$work/latency.log" 2>&1 || true
    echo "latency $(grep '^summary' "$work/latency.log" | sed 's/^summary //' || echo "round=$round FAILED") load1=$load$realtime_note"
    # The keys, the pointer left where it is: the bar's left edge kept 20 pixels from either
    # wall, further than a hold of 60 ms takes it.
    xdotool windowfocus --sync "$(xdotool search --name '^ZELVON BLOCK' | head -n1)"
    sleep 0.5
    load=$(cut -d' ' -f1 /proc/loadavg)
    as_realtime "$probe" mode=key n="$latency_samples" seed="$round" label="round=$round" \
        row=$((oy + 372)) x0="$ox" x1=$((ox + 400)) emin=$((ox + 20)) emax=$((ox + 310)) \
        hold=0:60 holdpx=60 minmove=2 match=rgb:808080 poll_us=200 timeout_ms=200 \
        >"$work/latency-keys.log" 2>&1 || true
    echo "latency_keys $(grep '^summary' "$work/latency-keys.log" | sed 's/^summary //' || echo "round=$round FAILED") load1=$load$realtime_note"
    stop_game
    if [ -n "${FRAME_LOGS:-}" ]; then
        mkdir -p "$FRAME_LOGS"
        cp "$work/frames.log" "$FRAME_LOGS/latency-round$round.log"
        cp "$work/latency.log" "$FRAME_LOGS/latency-round$round-pointer.txt"
        cp "$work/latency-keys.log" "$FRAME_LOGS/latency-round$round-keys.txt"
    fi
}

# Pointer to pixels with the ball in play: ball-keeper times its own moves of the bar.
latency_in_play_once() {
    local round=$1
    start_fresh_game 0
    sleep 2
    window_origin
    click 92 175; sleep 1      # FIRST CORSE
    click 472 345; sleep 1.5   # START
    click 200 385              # launch
    local load
    load=$(cut -d' ' -f1 /proc/loadavg)
    realtime_all "$game_pid"
    as_realtime "$keeper" keep "$play_seconds" "$ox" "$oy" latency >"$work/keep.txt"
    echo "latency_in_play round=$round $(grep '^latency' "$work/keep.txt" | sed 's/^latency //')" \
        "$(sed -n 's/.*\(seen=[^ ]*\).*/ball_\1/p' "$work/keep.txt") load1=$load$realtime_note"
    stop_game
}

if phase latency; then
realtime_all "$xvfb_pid"
for round in $(seq "$rounds"); do
    latency_once "$round"
    latency_in_play_once "$round"
done
[ "$realtime" != 1 ] || chrt -a -o -p 0 "$xvfb_pid"
fi

# One play of course 1 while sound-probe listens: MUSIC SOUND ROUND; prints the probe's summary
# and, with sound on, the cue-to-sound figures.
sound_once() {
    local music=$1 sound=$2 round=$3
    start_fresh_game "$music" "$sound"
    sleep 2
    window_origin
    click 92 175; sleep 1      # FIRST CORSE
    click 472 345; sleep 1.5   # START
    local load
    load=$(cut -d' ' -f1 /proc/loadavg)
    "$sound_probe" $((play_seconds + 2)) >"$work/probe.txt" 2>"$work/probe.log" &
    local probe_pid=$!
    sleep 0.5
    click 200 385              # launch
    "$keeper" keep "$play_seconds" "$ox" "$oy" >"$work/keep.txt"
    wait "$probe_pid" || true
    stop_game
    local figures=""
    [ "$sound" = 1 ] && figures=$(cue_to_sound "$work/frames.log" "$work/probe.txt")
    echo "sound music=$music sound=$sound round=$round $(sed -n 's/^summary //p' "$work/probe.txt")" \
        "$figures $(sed -n 's/.*\(seen=[^ ]*\).*/ball_\1/p' "$work/keep.txt") load1=$load"
}

if phase sound; then
start_sound_server "$work/pulse"
for round in $(seq "$rounds"); do
    sound_once 0 1 "$round"
    sound_once 0 0 "$round"
    sound_once 1 1 "$round"
done
stop_sound_server
fi

# The median of each figure over the rounds, music on and off.
echo
for music in 1 0; do
    phase cpu || break
    grep "^music=$music " "$work/runs.txt" | awk -v music="$music" '
        { for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1], NR] = kv[2]; if (NR == 1) keys[++k] = kv[1] } }
        END {
            printf "median music=%s", music ? "on" : "off"
            for (j = 1; j <= k; j++) {
                key = keys[j]; if (key == "music" || key == "round") continue
                n = 0; for (r = 1; r <= NR; r++) a[++n] = v[key, r] + 0
                for (x = 2; x <= n; x++) { t = a[x]; for (y = x - 1; y >= 1 && a[y] > t; y--) a[y + 1] = a[y]; a[y + 1] = t }
                printf " %s=%s", key, (n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2)
            }
            print ""
        }'
done
