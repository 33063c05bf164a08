#!/usr/bin/env bash
# end_to_end.sh <zelvon-editor> <stage-tool> <game folder> <x-window-tool>
#
# The stage editor under a private X server, driven by xdotool as an author drives it: a new
# map file drawn with the mouse (a stroke and a rectangle), saved, checked and verified with
# stage-tool, then played by the built game in a copy of its folder as course 1's first stage
# for its first second. Every wait polls for the state it needs with a generous bound.
set -euo pipefail

editor=$1
stage_tool=$2
game_source=$3
window_tool=$4
bound=120  # seconds for any one condition

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
open_session app_pid

window_named() { { xdotool search --onlyvisible --name "$1" || true; } | head -n1; }
has_window() { [ -n "$(window_named "$1")" ]; }

# The left edge of the first black run along row y, searched from x in steps, then narrowed.
black_edge_x() {
    local window=$1 y=$2 x=$3 step=16
    while ! is_black "$window" "$x" "$y"; do
        x=$((x + step))
        [ "$x" -lt 1280 ] || return 1
    done
    while [ "$x" -gt 0 ] && is_black "$window" $((x - 1)) "$y"; do x=$((x - 1)); done
    echo "$x"
}
black_edge_y() {
    local window=$1 x=$2 y=$3
    while [ "$y" -gt 0 ] && is_black "$window" "$x" $((y - 1)); do y=$((y - 1)); done
    echo "$y"
}

start_x

# 1. The editor on a map file that does not exist yet: a new, empty stage.
mkdir -p "$work/stages"
map="$work/stages/map1-0.dat"
("$editor" "$map") >"$work/app.log" 2>&1 &
app_pid=$!
wait_for "editor window" has_window '^ZELVON EDITOR'
editor_window=$(window_named '^ZELVON EDITOR')
xdotool windowsize --sync "$editor_window" 1200 900 || true
xdotool windowfocus "$editor_window"

# The empty field is the black square in the middle of the window.
field_x=$(black_edge_x "$editor_window" 450 200) || fail "no field in the editor window"
field_y=$(black_edge_y "$editor_window" $((field_x + 200)) 450)
cell() {  # column row: the centre of a play cell, in window coordinates
    echo "$((field_x + 40 * ($1 - 1) + 20)) $((field_y + 20 * ($2 - 1) + 10))"
}

# A stroke of plain blocks along row 10, columns 2..8 (the palette starts on 01).
read -r x y <<<"$(cell 2 10)"
xdotool mousemove --window "$editor_window" "$x" "$y" mousedown 1
for column in 3 4 5 6 7 8; do
    read -r x y <<<"$(cell "$column" 10)"
    xdotool mousemove --window "$editor_window" "$x" "$y"
done
xdotool mouseup 1
wait_for "the stroke on the field" is_not_black "$editor_window" "$x" "$y"
read -r x y <<<"$(cell 9 10)"
is_black "$editor_window" "$x" "$y" || fail "the stroke ran past its end"

# A rectangle over rows 4..5, columns 3..7.
xdotool key r
read -r x y <<<"$(cell 3 4)"
xdotool mousemove --window "$editor_window" "$x" "$y" mousedown 1
read -r x y <<<"$(cell 7 5)"
xdotool mousemove --window "$editor_window" "$x" "$y" mouseup 1
wait_for "the rectangle on the field" is_not_black "$editor_window" "$x" "$y"

xdotool key ctrl+s
wait_for "the saved map file" test -s "$map"
close_and_wait "$editor_window" app_pid

# 2. The saved map: checked and proved from the command line.
"$stage_tool" check "$map" || fail "the saved map has findings"
"$stage_tool" convert "$map" "$work/copy/map1-0.dat" 2>/dev/null && fail "convert wrote into a missing folder"
mkdir -p "$work/copy"
"$stage_tool" convert "$map" "$work/copy/map1-0.dat"
cmp "$map" "$work/copy/map1-0.dat" || fail "converting the map to itself changed its bytes"
"$stage_tool" verify "$map" >"$work/verify.txt"
[ "$(grep -c '^seed=[1-5] outcome=[a-z]* ticks=[0-9]* seconds=[0-9]*\.[0-9] score=[0-9]*$' "$work/verify.txt")" -eq 5 ] ||
    fail "verify did not print five seeds: $(cat "$work/verify.txt")"
grep -q 'outcome=clear' "$work/verify.txt" || fail "no seed cleared the drawn stage"
grep -q '^median cleared=' "$work/verify.txt" || fail "verify printed no median"

# 3. The game on a folder holding the new map as course 1's first stage: its first second.
cp -r "$game_source" "$work/game"
cp "$map" "$work/game/dat/map1-0.dat"
(cd "$work/game" && exec ./zelvon-block) >"$work/app.log" 2>&1 &
app_pid=$!
wait_for "game window" has_window '^ZELVON BLOCK 6'
game_window=$(window_named '^ZELVON BLOCK 6')
xdotool windowfocus "$game_window"
xdotool mousemove --window "$game_window" 92 176 click 1  # FIRST CORSE
xdotool mousemove --window "$game_window" 472 346 click 1  # START
# The drawn stroke stands on the game's field: row 10, column 5.
wait_for "the drawn blocks in the game's field" is_not_black "$game_window" 180 190
is_black "$game_window" 380 190 || fail "a block in the game's field that was never drawn"
xdotool mousemove --window "$game_window" 200 380 click 1  # launch
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the game ended during its first second"
is_not_black "$game_window" 100 70 || fail "the drawn rectangle is gone from the game's field"
close_and_wait "$game_window" app_pid

echo "editor end to end: all passed"
