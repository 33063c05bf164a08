#!/usr/bin/env bash
# installed_game.sh <packages folder> <x-window-tool>
#
# Installs the game's package on this machine and plays it as a player would: a user who is not
# root, with an empty home, starts it from the menu entry's Exec line under a private X server,
# chooses course 1, starts its first stage and launches the ball, plays a few seconds and closes
# the window. The player's records must then be in that home and nowhere else, and stay there,
# byte for byte, through a reinstall and the package's purge.
# Needs root (to install the package) and leaves the machine without the package.
set -euo pipefail

packages=$1
window_tool=$2
bound=120  # seconds for any one condition
package=zelvon-block
player=nobody

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing the package needs root"
    exit 77
fi
debs=("$packages"/*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no package in $packages" >&2; exit 1; }
deb=$(realpath "${debs[0]}")

work=$(mktemp -d)
home=$(mktemp -d /tmp/zb-player-home.XXXXXX)
chown "$player:" "$home"
xvfb_pid=
game_pid=
installed=
apt() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@" >>"$work/apt.log" 2>&1 ||
        fail "apt-get $*"
}
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$installed" ] && DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q \
        purge "$package" >/dev/null 2>&1 || true
    rm -rf "$work" "$home"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in apt game; do
        [ -f "$work/$log.log" ] && sed "s/^/  $log: /" "$work/$log.log" >&2
    done
    exit 1
}

wait_for() {
    local what=$1
    shift
    local deadline=$((SECONDS + bound))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "no $what within ${bound}s"
        sleep 0.2
    done
}

start_x() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    wait_for "X display number" test -s "$work/display"
    export DISPLAY=":$(head -n1 "$work/display")"
    wait_for "X server" xdotool getdisplaygeometry
}

main_window() { { xdotool search --onlyvisible --name '^ZELVON BLOCK 6' || true; } | head -n1; }
has_main_window() { [ -n "$(main_window)" ]; }
error_box() { { xdotool search --onlyvisible --name '^パルー・レスカ$' || true; } | head -n1; }
is_black() { [ "$("$window_tool" pixel "$1" "$2" "$3")" = "0 0 0" ]; }
stage_name_area() { "$window_tool" region "$1" 400 264 145 41; }
differs() { [ "$("$1" "$2")" != "$3" ]; }
click_at() {
    xdotool mousemove --window "$1" "$2" "$3"
    xdotool click 1
}
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# The Exec line of the installed menu entry, without its field codes (%f, %U, ...).
exec_line() {
    local entry
    entry=$(dpkg -L "$package" | grep '^/usr/share/applications/.*\.desktop$') ||
        fail "the package has no menu entry"
    sed -n 's/^Exec=//p' "$entry" | head -n1 | sed 's/ *%[a-zA-Z]//g'
}

# As the player: their own user, their home, the search path of a Debian login, nothing else.
start_as_player() {
    (cd "$home" && exec setpriv --reuid="$player" --regid="$(id -g "$player")" --clear-groups \
        env -i HOME="$home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
        sh -c "exec $1") >"$work/game.log" 2>&1 &
    game_pid=$!
}

# Nothing runs with the rights of another user or group.
dpkg-deb -c "$deb" | grep -E '^[-d]..[sS]|^[-d].....[sS]' && fail "setuid or setgid files in the package"

apt install "$deb"
installed=yes
[ -x /usr/games/zelvon-block ] || fail "no /usr/games/zelvon-block after installing"
command=$(exec_line)
[ -n "$command" ] || fail "the menu entry has no Exec line"

start_x
start_as_player "$command"
wait_for "main window" has_main_window
window=$(main_window)
[ -z "$(error_box)" ] || fail "the first start showed an error box"

name=$(stage_name_area "$window")
click_at "$window" 92 176  # FIRST CORSE
wait_for "status column of course 1" differs stage_name_area "$window" "$name"
name=$(stage_name_area "$window")
click_at "$window" 472 346  # START
wait_for "status column of the started stage" differs stage_name_area "$window" "$name"
wait_for "stage banner" is_black "$window" 20 305
click_at "$window" 200 380  # launch
sleep 3
game_ended && fail "the game ended while playing"
[ -z "$(error_box)" ] || fail "an error box while playing"

"$window_tool" close "$window"
wait_for "end of the game after closing its window" game_ended
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status"

records=$home/.local/share/zelvon-block
for file in dat/my.dat 成績.txt; do
    [ -s "$records/$file" ] || fail "no $file in the player's records folder"
    [ "$(stat -c %U "$records/$file")" = "$player" ] || fail "$file does not belong to the player"
done
# A new player's progress keeps the music on (line 11).
[ "$(sed -n 11p "$records/dat/my.dat")" = $'1\r' ] || fail "dat/my.dat is not a new player's"
# Nothing of the install changed, and nothing was written beside it.
changed=$(dpkg --verify "$package" 2>&1) || true
[ -z "$changed" ] || fail "the installed files changed: $changed"
[ -z "$(find /usr/games /usr/share/zelvon-block \( -name '*my.dat*' -o -name '成績*' \))" ] ||
    fail "records written beside the install"

cp -r "$records" "$work/records.played"
apt install --reinstall "$deb"
diff -r "$records" "$work/records.played" >/dev/null || fail "the reinstall changed the records"
apt purge "$package"
installed=
[ ! -e /usr/games/zelvon-block ] || fail "the program is still there after the purge"
diff -r "$records" "$work/records.played" >/dev/null || fail "the purge changed the records"

echo "installed game: all passed"
