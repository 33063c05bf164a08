#!/usr/bin/env bash
# own_course_end_to_end.sh <game folder> <x-window-tool> <course source>
#
# A player's own course in the built game, in a copy of its folder under a private X server:
# the game is started on a course file given on its command line, beside a courses/ folder that
# holds a course with an unknown block code and a folder named like a course. One error box tells
# of both, then the window comes up; >>MY COURSES opens the list, >>PLAY starts the
# given course, its first stage is started and the ball launched, and the window is closed. The
# course's own record is then written, and dat/my.dat and 成績.txt are byte for byte as before.
set -euo pipefail

game_source=$1
window_tool=$2
course_source=$3
bound=120  # seconds for any one condition

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
open_session game_pid

cp -r "$game_source" "$work/game"
game=$work/game
cp "$game/dat/my.dat" "$work/my.dat.before"
cp "$game/成績.txt" "$work/record.before"

# The course a friend sent, with Windows line ends and a name line of its own.
{ printf 'course: FRIEND COURSE\n'; cat "$course_source"; } | sed 's/$/\r/' >"$work/friend.stages"
mkdir -p "$game/courses/folder.stages"
sed '0,/^\(\.\.\|[0-9][0-9]\) /s//33 /' "$course_source" >"$game/courses/broken.stages"
grep -q '^33 ' "$game/courses/broken.stages" || fail "no unknown block code written"

start_x
(cd "$game" && exec ./zelvon-block "$work/friend.stages") >"$work/game.log" 2>&1 &
game_pid=$!

# What the box says, file and line, is the readers' tests' to check; here: one box, then the game.
wait_for "error box about the unplayable courses" has_error_box
xdotool windowfocus "$(error_box)"
xdotool key Return
wait_for "error box to close" no_error_box
wait_for "main window" has_main_window
window=$(main_window)

start_first_own_course "$window"
click_at "$window" 200 380  # launch
sleep 2
program_ended "$game_pid" && fail "the game ended while playing"
[ -z "$(error_box)" ] || fail "an error box while playing"

close_and_wait "$window" game_pid

records=("$game"/course-records/*.txt)
[ -f "${records[0]}" ] || fail "no record of the own course in course-records/"
[ "${#records[@]}" -eq 1 ] || fail "more than one own record: ${records[*]}"
grep -qE $'^[0-9]+\r$' <(head -n1 "${records[0]}") || fail "the own record holds no score"
sed -n 3p "${records[0]}" | grep -q "FRIEND COURSE" || fail "the own record names another course"
cmp -s "$game/dat/my.dat" "$work/my.dat.before" || fail "dat/my.dat changed"
cmp -s "$game/成績.txt" "$work/record.before" || fail "成績.txt changed"

echo "own course end to end: all passed"
