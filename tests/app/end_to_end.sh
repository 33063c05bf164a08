#!/usr/bin/env bash
# end_to_end.sh <game folder> <x-window-tool>
#
# Plays the built game in a copy of its folder under a private X server, driven by xdotool:
#  1. a player's folder: the window's size, its class (the menu entry's StartupWMClass) and icon,
#     Enter pressing DEBUG MODE ON, course 1, START and a launch on the field, then closing the
#     window, after which both record files hold exactly the bytes a save writes, and standard
#     error holds none of the sound library's own lines;
#  2. a folder without dat/my.dat: the error box with the game's icon, then the window at its
#     design size; the close writes a new player's progress and keeps the score record as it was;
#  3. a progress file cut short after three lines beside a score record with a high score: the
#     first start stops with an error box, the close fills in what held no value, and the second
#     start succeeds with the high score kept;
#  4. the language: the how-to-play line of a start in the locale GAME_LANG reads as
#     the game started with `--lang <expected>` shows it, and not as the other language does.
#     EXPECTED_LANGUAGE names the language the locale should choose;
#  5. keys: a held → moves the bar right, the pointer takes over again (and a window laid over
#     the field and gone again leaves the bar where it was), W launches, P pauses
#     the play (the field stands still) and P plays on;
#  6. a stop signal ends the game as it ends any program: SIGTERM (the end of a session) and
#     SIGINT (Ctrl+C in a terminal).
# Every wait polls for the state it needs with a generous bound; nothing assumes a speed.
set -euo pipefail

game_source=$1
window_tool=$2
bound=120  # seconds for any one condition

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
open_session game_pid

# The desktop matches the window to its menu entry by the class, and shows the icon it carries;
# the icon follows the window onto the screen.
desktop_entry="$(dirname "$0")/../../packaging/org.zelvonteam.ZelvonBlock.desktop"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
window_class() { xprop -id "$1" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p'; }
has_icon() { [[ "$(xprop -id "$1" _NET_WM_ICON)" == *"Icon ("* ]]; }
knows_the_desktop() {
    [ -n "$startup_class" ] || fail "the menu entry names no StartupWMClass"
    [ "$(window_class "$1")" = "$startup_class" ] ||
        fail "window class '$(window_class "$1")', not the entry's '$startup_class'"
    wait_for "icon on the window" has_icon "$1"
}

client_size() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }
has_size() { [ "$(client_size "$1")" = "$2" ]; }

# The error box of a start-up that stopped: OK, then the window behind it.
dismiss_start_up_error() {
    wait_for "error box" has_error_box
    wait_for "icon on the error box" has_icon "$(error_box)"
    xdotool windowfocus "$(error_box)"
    xdotool key Return
    wait_for "error box to close" no_error_box
    wait_for "main window after the error" has_main_window
}

# The game runs in the locale under test (GAME_LANG), alone: the locale need not be installed
# for Qt to read it, but xdotool, matching the error box's Japanese title, needs a UTF-8 locale
# that is, and keeps the one the test runs in.
start_game() {
    (cd "$work/game" &&
        exec env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="${GAME_LANG:-$LANG}" ./zelvon-block "$@") \
        >"$work/game.log" 2>&1 &
    # shellcheck disable=SC2034  # read by its name, by close_and_wait and at exit
    game_pid=$!
}

crlf() { local line; for line in "$@"; do printf '%s\r\n' "$line"; done; }
spaces() { local i; for ((i = 0; i < $1; ++i)); do printf ' \r\n'; done; }
first_course_heading() { printf '\x81\xa1FIRST CORSE\r\n'; }  # ■ in Shift-JIS

# Course 1's first stage, replaced by a wall of indestructible blocks over one block that the
# ball can never reach: whatever the ball does, the run scores nothing and the stage never ends.
write_wall_stage() {
    local c r
    for ((c = 0; c <= 10; ++c)); do
        for ((r = 0; r <= 99; ++r)); do
            if ((c >= 1 && r >= 1 && r <= 17)); then
                if ((c == 5 && r == 1)); then echo 1; else echo 13; fi
            else
                echo 0
            fi
        done
    done
    for ((r = 1100; r < 10000; ++r)); do echo 0; done
    echo "WALL"
    echo "ZELVON TEAM"
}

copy_game() {
    rm -rf "$work/game"
    cp -r "$game_source" "$work/game"
    write_wall_stage >"$work/game/dat/map1-0.dat"
    # Values in a form that a save rewrites, and lines after the last that a save keeps.
    { crlf 00 0 0 0 0 0 0 0 0 0 0; crlf "kept line"; } >"$work/game/dat/my.dat"
    { first_course_heading; crlf 00; spaces 34; crlf "kept too"; } >"$work/game/成績.txt"
}

start_x

# 1. A player's folder.
copy_game
start_game
wait_for "main window" has_main_window
window=$(main_window)
has_size "$window" 546x421 || fail "client area $(client_size "$window"), not 546x421"
knows_the_desktop "$window"
howto_area() { "$window_tool" region "$1" 0 352 401 37; }
# The line as painted: two reads a moment apart agree (a busy machine may show the window before
# it has painted it).
howto_painted() {
    local before after
    before=$(howto_area "$1")
    while sleep 0.3; after=$(howto_area "$1"); [ "$before" != "$after" ]; do before=$after; done
    echo "$after"
}

xdotool windowfocus "$window"
xdotool key Return
wait_for "enlarged window after Enter (DEBUG MODE ON)" has_size "$window" 546x523

start_first_stage "$window"
# Once the ball is in play the banner is gone; when the ball is lost, the lives read one less.
# Either stays long enough to be seen.
lives_before=$(lives_area "$window")
launched() { is_not_black "$window" 20 305 || [ "$(lives_area "$window")" != "$lives_before" ]; }
click_at "$window" 200 380  # launch
wait_for "the ball in play or lost after the launch" launched

close_and_wait "$window" game_pid
{ crlf 0 0 0 0 0 0 0 0 0 0 0; crlf "kept line"; } >"$work/my.expected"
{ first_course_heading; crlf 0; spaces 34; crlf "kept too"; } >"$work/record.expected"
cmp "$work/game/dat/my.dat" "$work/my.expected" || fail "dat/my.dat after closing"
cmp "$work/game/成績.txt" "$work/record.expected" || fail "成績.txt after closing"
# Where no sound device answers, the game says so in its own words, without the sound library's.
if grep -q "^ALSA lib" "$work/game.log"; then fail "the sound library's own lines on standard error"; fi

# 2. No progress file: start-up stops at once.
copy_game
rm "$work/game/dat/my.dat"
cp "$work/game/成績.txt" "$work/record.before"
start_game
dismiss_start_up_error
window=$(main_window)
has_size "$window" 798x519 || fail "client area $(client_size "$window"), not 798x519"
close_and_wait "$window" game_pid
crlf 0 0 0 0 0 0 0 0 0 0 0 >"$work/my.expected"
cmp "$work/game/dat/my.dat" "$work/my.expected" || fail "no new player's dat/my.dat after closing"
cmp "$work/game/成績.txt" "$work/record.before" || fail "成績.txt changed although it lost nothing"

# 3. A progress file cut short: the first start stops, the close heals, the second start succeeds.
copy_game
crlf 2 0 0 >"$work/game/dat/my.dat"
{ first_course_heading; crlf 500; spaces 34; } >"$work/game/成績.txt"
start_game
dismiss_start_up_error
close_and_wait "$(main_window)" game_pid
start_game
wait_for "main window" has_main_window
window=$(main_window)
wait_for "the window at its play size" has_size "$window" 546x421
has_error_box && fail "the second start-up failed"
close_and_wait "$window" game_pid
grep -q $'^500\r$' "$work/game/成績.txt" || fail "the high score of course 1 was lost"
crlf 2 0 0 0 0 0 0 0 0 0 0 >"$work/my.expected"
cmp "$work/game/dat/my.dat" "$work/my.expected" || fail "dat/my.dat not healed"

# 4. The language the locale chose, against each language asked for on the command line.
howto_in() {
    copy_game
    start_game --lang "$1"
    wait_for "main window in $1" has_main_window
    local shown
    window=$(main_window)
    wait_for "the window at its play size" has_size "$window" 546x421
    shown=$(howto_painted "$window")
    close_and_wait "$window" game_pid
    echo "$shown"
}
howto_ja=$(howto_in ja)
howto_en=$(howto_in en)
[ "$howto_ja" != "$howto_en" ] || fail "the how-to-play line reads the same in ja and en"
case ${EXPECTED_LANGUAGE:?} in
    ja) expected=$howto_ja ;;
    en) expected=$howto_en ;;
esac
howto_is() { [ "$(howto_area "$window")" = "$expected" ]; }
copy_game
start_game
wait_for "main window in the locale's language" has_main_window
window=$(main_window)
wait_for "how-to-play line of LANG=$GAME_LANG in $EXPECTED_LANGUAGE" howto_is
close_and_wait "$window" game_pid

# 5. Keys, at the game's own pace: each step waits for the pixels that show it.
field_area() { "$window_tool" region "$1" 0 0 400 400; }
bar_left() {  # where the bar begins on its row (y 370), to 4 pixels
    local x
    for ((x = 0; x < 400; x += 4)); do
        is_not_black "$window" "$x" 370 && { echo "$x"; return; }
    done
    echo 400
}
bar_left_within() {  # the last place seen is kept for a failure to show
    local at
    at=$(bar_left)
    echo "the bar begins at $at" >"$work/bar.log"
    ((at >= $1 && at <= $2))
}
copy_game
start_game
wait_for "main window" has_main_window
window=$(main_window)
xdotool windowfocus "$window"
start_first_stage "$window"
xdotool mousemove --window "$window" 200 380
wait_for "the bar under the pointer" bar_left_within 150 180
xdotool keydown Right
sleep 0.3
xdotool keyup Right
wait_for "the bar moved right by the key" bar_left_within 200 400
xdotool mousemove --window "$window" 100 380
wait_for "the bar back under the pointer" bar_left_within 50 80
# A window over the game and gone again: the field shows its picture as it is, not an older one.
"$window_tool" cover "$window"
wait_for "the bar where it was after a window covered the field" bar_left_within 50 80
field_still() {  # two reads half a second apart agree
    local before
    before=$(field_area "$window")
    sleep 0.5
    [ "$(field_area "$window")" = "$before" ]
}
# The pause follows the launch as soon as the field shows the ball in play, while it surely is:
# the field is drawn at the game's ticks, so a pause taken before the next tick would keep the
# banner of the ball at rest on screen.
lives_before=$(lives_area "$window")
xdotool key w
wait_for "the ball in play or lost after the launch key" launched
xdotool key p
wait_for "the field standing still after the pause key" field_still
field=$(field_area "$window")
xdotool key p
wait_for "the play going on after the pause key" differs field_area "$window" "$field"
close_and_wait "$window" game_pid

# 6. Stop signals.
for signal in TERM INT; do
    copy_game
    start_game
    wait_for "main window" has_main_window
    kill -s "$signal" "$game_pid"
    wait_for "end of the game on SIG$signal" program_ended "$game_pid"
    wait "$game_pid" || true
    game_pid=
done

echo "end to end (LANG=$GAME_LANG): all passed"
