#!/usr/bin/env bash
# heard_end_to_end.sh <game folder> <x-window-tool> <sound-probe>
#
# The game's sound as a sound server receives it: the built game under a private X server plays
# into a private PulseAudio with a null sink, whose monitor sound-probe records while course 1's
# first stage plays by itself after a launch (the bar stays where the launch was):
#  1. sound on, music off: the game hands cues to its sound player, and every sound that begins
#     in the recording begins within 100 ms after cues were handed over;
#  2. sound and music off: no cue is handed over and nothing at all is heard;
#  3. sound and music on: sound is heard and not one sample reaches full scale.
# Every wait polls for the state it needs with a generous bound; nothing assumes a speed.
set -euo pipefail

game_source=$1
window_tool=$2
sound_probe=$3
bound=120

here=$(dirname "$0")
# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"
# shellcheck source=../support/listening.sh
source "$here/../support/listening.sh"
open_session game_pid sound_server_pid
start_x
start_sound_server "$work/pulse" || fail "no sound server"

# listen MUSIC SOUND SECONDS: a new player's game with these switches, course 1 started and the
# ball launched, the server's output recorded for SECONDS; leaves probe.txt and frames.log.
listen() {
    local music=$1 sound=$2 seconds=$3
    rm -rf "$work/game" "$work/home" "$work/frames.log"
    cp -a "$game_source" "$work/game"
    sed -i "\$ s/^[01]/$music/" "$work/game/dat/my.dat"
    mkdir -p "$work/home/.config/zelvon-block"
    printf '[sound]\neffects=%s\n' "$([ "$sound" = 1 ] && echo true || echo false)" \
        >"$work/home/.config/zelvon-block/settings.ini"
    (cd "$work/game" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        ZELVON_FRAME_LOG="$work/frames.log" exec ./zelvon-block) >"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for "main window" has_main_window
    local window
    window=$(main_window)
    start_first_stage "$window"
    "$sound_probe" "$seconds" >"$work/probe.txt" 2>"$work/probe.log"  &
    local probe_pid=$!
    sleep 0.5
    click_at "$window" 200 380  # launch
    wait "$probe_pid" || fail "sound-probe failed"
    close_and_wait "$window" game_pid
}

summary() { sed -n "s/^summary .*$1=\([0-9]*\).*/\1/p" "$work/probe.txt"; }
figure() { sed -n "s/.*$1=\([0-9]*\).*/\1/p" <<<"$2"; }

listen 0 1 15
heard=$(cue_to_sound "$work/frames.log" "$work/probe.txt")
echo "sound on, music off: $heard"
[ "$(figure cue_batches "$heard")" -ge 3 ] || fail "fewer than 3 cues handed over: $heard"
[ "$(figure matched "$heard")" -ge 3 ] || fail "fewer than 3 sounds heard after cues: $heard"
# A sound may fade below the onset level for a moment and rise again (a reverb, a second
# note): one such, or one in ten sounds, is let pass, no more.
strays_allowed=$(( $(figure matched "$heard") / 10 ))
[ "$strays_allowed" -ge 1 ] || strays_allowed=1
[ "$(figure stray_onsets "$heard")" -le "$strays_allowed" ] ||
    fail "sounds heard where no cue was given: $heard"

listen 0 0 6
echo "sound and music off: $(sed -n 's/^summary //p' "$work/probe.txt")"
! grep -q '^cues ' "$work/frames.log" || fail "cues were handed over with sound off"
[ "$(summary peak)" -eq 0 ] || fail "heard something with sound and music off"

listen 1 1 10
echo "sound and music on: $(sed -n 's/^summary //p' "$work/probe.txt")"
[ "$(summary peak)" -gt 0 ] || fail "nothing heard with sound and music on"
[ "$(summary clipped)" -eq 0 ] || fail "$(summary clipped) samples at full scale"
echo "heard as it should be"
