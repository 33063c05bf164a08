#!/usr/bin/env bash
# installed_game.sh <packages folder> <x-window-tool> <course source>
#
# Installs the game's package on this machine and plays it as a player would: a user who is not
# root, with an empty home, starts it from the menu entry's Exec line under a private X server,
# chooses course 1, starts its first stage and launches the ball, plays a few seconds and closes
# the window. The player's records must then be in that home and nowhere else, and stay there,
# byte for byte, through a reinstall and the package's purge. The editor and the stage tool are
# installed beside it; a course a friend sent, opened from the file manager (the menu entry's Exec
# line with the file), is played and gets a record of its own, leaving the shared records as
# they were, and a double-click on a course opens the game's entry; the editor started from its
# menu entry makes the player's course folder.
# Needs root (to install the package) and leaves the machine without the package.
set -euo pipefail

packages=$1
window_tool=$2
course_source=$3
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

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
open_session game_pid
home=$(mktemp -d /tmp/zb-player-home.XXXXXX)
chown "$player:" "$home"
installed=
apt() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@" >>"$work/apt.log" 2>&1 ||
        fail "apt-get $*"
}
cleanup() {
    close_session
    [ -n "$installed" ] && DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q \
        purge "$package" >/dev/null 2>&1 || true
    rm -rf "$home"
}
trap cleanup EXIT

# The Exec line of the game's installed menu entry, without its field codes (%f, %U, ...).
exec_line() {
    local entry
    entry=$(dpkg -L "$package" | grep '^/usr/share/applications/.*ZelvonBlock\.desktop$') ||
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

# What the program opens at run time, which the linker cannot see, is depended on.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libfluidsynth3 timgm6mb-soundfont fonts-ipafont-gothic; do
    grep -qw "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

apt install "$deb"
installed=yes
[ -x /usr/games/zelvon-block ] || fail "no /usr/games/zelvon-block after installing"
# The game speaks both languages, and so does its manual page.
for language in ja en; do
    [ -s /usr/share/zelvon-block/translations/zelvon-block_$language.qm ] ||
        fail "no $language catalogue installed"
done
for program in zelvon-block zelvon-editor zelvon-stage-tool; do
    [ -s "/usr/share/man/ja/man6/$program.6.gz" ] || fail "no Japanese manual page for $program"
done

# The editor and the stage tool are installed beside the game, each with its manual page, and
# answer --help and --version on standard output.
for program in zelvon-block zelvon-editor zelvon-stage-tool; do
    [ -x "/usr/games/$program" ] || fail "no /usr/games/$program after installing"
    [ -f "/usr/share/man/man6/$program.6.gz" ] || fail "no manual page for $program"
    out=$("/usr/games/$program" --version) || fail "$program --version failed"
    [[ $out == "$program 1.00"* ]] || fail "$program --version says: $out"
    out=$("/usr/games/$program" --help) || fail "$program --help failed"
    [[ $out == Usage:* ]] || fail "$program --help says: $out"
done

# A course source is a type of its own, which both menu entries open.
printf 'course: shared\n' >"$work/friend.stages"
type=$(XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$work/friend.stages")
[ "$type" = application/x-zelvon-course ] || fail "a .stages file is of type '$type'"
for entry in $(dpkg -L "$package" | grep '^/usr/share/applications/.*\.desktop$'); do
    grep -qx 'MimeType=application/x-zelvon-course;' "$entry" || fail "$entry does not open courses"
done
# A double-click plays the course: the game's entry is the default opener, as the player's desktop
# sees it (no choice of their own); the editor is offered beside it ("Open with").
opener=$(setpriv --reuid="$player" --regid="$(id -g "$player")" --clear-groups \
    env -i HOME="$home" XDG_DATA_DIRS=/usr/share xdg-mime query default application/x-zelvon-course)
game_entry=$(dpkg -L "$package" | grep '^/usr/share/applications/.*ZelvonBlock\.desktop$')
[ "$opener" = "$(basename "$game_entry")" ] || fail "a course opens with '$opener'"
grep -q '^application/x-zelvon-course=.*ZelvonBlockEditor\.desktop' \
    /usr/share/applications/mimeinfo.cache || fail "the editor is not offered for a course"
command=$(exec_line)
[ -n "$command" ] || fail "the menu entry has no Exec line"

start_x
start_as_player "$command"
wait_for "main window" has_main_window
window=$(main_window)
[ -z "$(error_box)" ] || fail "the first start showed an error box"

start_first_stage "$window"
click_at "$window" 200 380  # launch
sleep 3
program_ended "$game_pid" && fail "the game ended while playing"
[ -z "$(error_box)" ] || fail "an error box while playing"

close_and_wait "$window" game_pid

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

# A course a friend sent, opened from the file manager: the entry's Exec line with the file.
friend=$home/friend.stages
{ printf 'course: FRIEND COURSE\r\n'; sed 's/$/\r/' "$course_source"; } >"$friend"
chown "$player:" "$friend"
cp "$records/dat/my.dat" "$work/my.dat.before"
cp "$records/成績.txt" "$work/record.before"
start_as_player "$command '$friend'"
wait_for "main window on the friend's course" has_main_window
window=$(main_window)
[ -z "$(error_box)" ] || fail "the friend's course showed an error box"
start_first_own_course "$window"
click_at "$window" 200 380  # launch
sleep 2
close_and_wait "$window" game_pid
own=("$records"/course-records/*.txt)
[ -f "${own[0]}" ] || fail "no record of the friend's course in the player's records folder"
cmp -s "$records/dat/my.dat" "$work/my.dat.before" || fail "the friend's course changed dat/my.dat"
cmp -s "$records/成績.txt" "$work/record.before" || fail "the friend's course changed 成績.txt"

# The editor from its menu entry: a new course in the player's course folder.
editor_entry=$(dpkg -L "$package" | grep '^/usr/share/applications/.*Editor\.desktop$') ||
    fail "the package has no menu entry for the editor"
editor_command=$(sed -n 's/^Exec=//p' "$editor_entry" | head -n1 | sed 's/ *%[a-zA-Z]//g')
start_as_player "$editor_command"
has_editor() { [ -n "$( { xdotool search --onlyvisible --name '^ZELVON EDITOR' || true; } | head -n1)" ]; }
wait_for "the editor's window" has_editor
[ -d "$records/courses" ] || fail "the editor made no course folder in the player's home"
"$window_tool" close "$(xdotool search --onlyvisible --name '^ZELVON EDITOR' | head -n1)"
wait_for "end of the editor" program_ended "$game_pid"
game_pid=

cp -r "$records" "$work/records.played"
apt install --reinstall "$deb"
diff -r "$records" "$work/records.played" >/dev/null || fail "the reinstall changed the records"
apt purge "$package"
installed=
[ ! -e /usr/games/zelvon-block ] || fail "the program is still there after the purge"
diff -r "$records" "$work/records.played" >/dev/null || fail "the purge changed the records"

echo "installed game: all passed"
