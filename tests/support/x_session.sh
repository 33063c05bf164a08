# Sourced by the scripts that play the built or installed game under a private X server, driven
# by xdotool. The script sets $bound (seconds for any one condition) and $window_tool (the
# x-window-tool program), and calls open_session before anything else.

# open_session [PID_VARIABLE...]: a scratch folder in $work (whose *.log files a failure shows)
# and, at exit, the end of the X server, of each program whose pid a named variable then holds,
# and of the folder. A script with more to undo sets its own trap and calls close_session.
open_session() {
    work=$(mktemp -d)
    # The games under test keep their settings here, never in the home of whoever runs them.
    export XDG_CONFIG_HOME="$work/config"
    # Without a session bus, the toolkits would start one for the program (dbus-launch, forked
    # from a program whose other threads run on): a forked child of a sanitizer build can spin
    # there for ever, and the program waits on it. An address where nothing listens answers at
    # once instead; a player's desktop always names its bus.
    export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$work/no-session-bus}
    xvfb_pid=
    session_programs=("$@")
    local name
    for name in "$@"; do printf -v "$name" '%s' ''; done
    trap close_session EXIT
}

close_session() {
    local name
    for name in "${session_programs[@]}" xvfb_pid; do
        [ -n "${!name}" ] && kill "${!name}" 2>/dev/null || true
    done
    rm -rf "$work"
}

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$work"/*.log; do
        [ -f "$log" ] && sed "s/^/  $(basename "$log" .log): /" "$log" >&2
    done
    describe_programs >&2
    exit 1
}

# What each program of the session was doing when a check gave up: running or gone, and each
# thread's state and the kernel call it waits in, so that a hang tells itself from a lost event.
describe_programs() {
    local name pid task
    for name in "${session_programs[@]}"; do
        pid=${!name:-}
        [ -n "$pid" ] || continue
        if [ ! -d "/proc/$pid" ]; then
            echo "  $name ($pid): gone"
            continue
        fi
        echo "  $name ($pid): running"
        for task in /proc/"$pid"/task/*; do
            echo "    $(cat "$task/comm" 2>/dev/null) $(cut -d' ' -f3 "$task/stat" 2>/dev/null)" \
                "$(cat "$task/wchan" 2>/dev/null)"
        done
    done
}

# wait_for <what> <command...>: runs the command until it succeeds.
wait_for() {
    local what=$1
    shift
    local deadline=$((SECONDS + bound))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "no $what within ${bound}s"
        sleep 0.2
    done
}

# start_x [WIDTHxHEIGHT]: the X server picks a free display itself and tells us which. It never
# resets: a reset when its last client leaves (between two xdotool calls, before the program
# under test connects) re-creates its listening sockets, and a client that connects then is lost.
start_x() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1280x1024}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    wait_for "X display number" test -s "$work/display"
    export DISPLAY=":$(head -n1 "$work/display")"
    wait_for "X server" xdotool getdisplaygeometry
}

program_ended() { ! kill -0 "$1" 2>/dev/null; }  # pid

# close_and_wait WINDOW PID_VARIABLE: closes the window as its frame's close button does, waits
# for the program whose pid the named variable holds to end, and fails unless it ended with
# status 0. The variable is emptied, so nothing is left to end at exit.
close_and_wait() {
    local window=$1 name=$2 pid=${!2} status=0
    "$window_tool" close "$window"
    wait_for "end of the program after closing its window" program_ended "$pid"
    wait "$pid" || status=$?
    printf -v "$name" '%s' ''
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

main_window() { { xdotool search --onlyvisible --name '^ZELVON BLOCK 6' || true; } | head -n1; }
error_box() { { xdotool search --onlyvisible --name '^パルー・レスカ$' || true; } | head -n1; }
has_main_window() { [ -n "$(main_window)" ]; }
has_error_box() { [ -n "$(error_box)" ]; }
no_error_box() { [ -z "$(error_box)" ]; }

pixel() { "$window_tool" pixel "$1" "$2" "$3"; }
is_black() { [ "$(pixel "$1" "$2" "$3")" = "0 0 0" ]; }
is_not_black() { local p; p=$(pixel "$1" "$2" "$3") && [ "$p" != "0 0 0" ]; }
lives_area() { "$window_tool" region "$1" 400 224 145 21; }
stage_name_area() { "$window_tool" region "$1" 400 264 145 41; }
differs() { [ "$("$1" "$2")" != "$3" ]; }  # area window checksum

click_at() {  # window x y: a left click at client coordinates
    xdotool mousemove --window "$1" "$2" "$3"
    xdotool click 1
}

# Chooses course 1 and starts its first stage, up to the banner that waits for the launch.
# The status step rewrites the stage's name and the lives together: once the name has changed,
# the lives show the values of the step before too.
start_first_stage() {
    local window=$1 name
    name=$(stage_name_area "$window")
    click_at "$window" 92 176  # FIRST CORSE
    wait_for "status column of the chosen course" differs stage_name_area "$window" "$name"
    name=$(stage_name_area "$window")
    click_at "$window" 472 346  # START
    wait_for "status column of the started stage" differs stage_name_area "$window" "$name"
    # The banner with the stage's title lies black across the field until the launch.
    wait_for "stage banner" is_black "$window" 20 305
}

# Opens >>MY COURSES, plays the first own course of the list and starts its first stage, up to
# the banner that waits for the launch.
own_list_shown() { [ "$(pixel "$1" 20 100)" = "98 0 196" ]; }  # the list's panel colour
start_first_own_course() {
    local window=$1 name
    click_at "$window" 342 132  # >>MY COURSES
    wait_for "list of own courses" own_list_shown "$window"
    name=$(stage_name_area "$window")
    click_at "$window" 92 272  # >>PLAY, the first course of the list
    wait_for "status column of the chosen course" differs stage_name_area "$window" "$name"
    name=$(stage_name_area "$window")
    click_at "$window" 472 346  # START
    wait_for "status column of the started stage" differs stage_name_area "$window" "$name"
    wait_for "stage banner" is_black "$window" 20 305
}
