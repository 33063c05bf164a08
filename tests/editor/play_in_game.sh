#!/usr/bin/env bash
# play_in_game.sh <zelvon-editor> <game folder> <x-window-tool>
#
# "Play in the game" (F9) under a private X server, in a copy of the game folder with the editor
# beside the game, as an installed editor finds its game: the game comes up with the editor's
# course chosen and START ready; a second F9 while that game runs hands the course to the same
# game, which leaves the stage under way and stands ready on the course again. One game all along.
set -euo pipefail

editor=$1
game_source=$2
window_tool=$3
bound=120  # seconds for any one condition

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
open_session editor_pid game_pid

window_named() { { xdotool search --onlyvisible --name "$1" || true; } | head -n1; }
has_window() { [ -n "$(window_named "$1")" ]; }
games() { pgrep -f -- "^$work/game/zelvon-block " || true; }
game_count() { games | grep -c . || true; }

cp -r "$game_source" "$work/game"
cp "$editor" "$work/game/zelvon-editor"

# Ten stages, each a full row of plain blocks in row 2 (field y 20..39; x 220 is the middle of
# column 6).
course=$work/mine.stages
for stage in 0 1 2 3 4 5 6 7 8 9; do
    printf 'stage %s\ntitle: Row %s\nauthor: Tester\n' "$stage" "$stage"
    for row in $(seq 1 20); do
        if [ "$row" -eq 2 ]; then echo "01 01 01 01 01 01 01 01 01 01"; else echo ".. .. .. .. .. .. .. .. .. .."; fi
    done
    printf 'end\n\n'
done >"$course"

start_x
("$work/game/zelvon-editor" "$course") >"$work/editor.log" 2>&1 &
editor_pid=$!
wait_for "editor window" has_window '^ZELVON EDITOR'
editor_window=$(window_named '^ZELVON EDITOR')

press_f9() {
    xdotool windowactivate --sync "$editor_window" 2>/dev/null || xdotool windowfocus "$editor_window"
    xdotool key --window "$editor_window" F9
}

# The course is chosen: START starts its first stage, whose row of blocks stands on the field.
starts_the_course() {
    local window=$1 name
    name=$(stage_name_area "$window")
    click_at "$window" 472 346  # START
    wait_for "status column of the started stage" differs stage_name_area "$window" "$name"
    wait_for "the course's row of blocks" is_not_black "$window" 220 30
}

# 1. The first F9 starts the game on the course.
press_f9
wait_for "game window" has_main_window
game_window=$(main_window)
game_pid=$(games | head -n1)
[ -n "$game_pid" ] || fail "no game running from the game folder"
[ -z "$(error_box)" ] || fail "the game showed an error box"
starts_the_course "$game_window"
click_at "$game_window" 200 380  # launch

# 2. The second F9 hands the course to the same game, which stands ready on it again.
press_f9
wait_for "the stage under way left" is_black "$game_window" 220 30
[ "$(game_count)" -eq 1 ] || fail "$(game_count) games run on the same records"
[ "$(games | head -n1)" = "$game_pid" ] || fail "another game took the first one's place"
[ -z "$(error_box)" ] || fail "the game showed an error box"
starts_the_course "$game_window"

"$window_tool" close "$game_window"
wait_for "end of the game after closing its window" program_ended "$game_pid"
game_pid=
close_and_wait "$editor_window" editor_pid

echo "play in the game: all passed"
