# Sourced by the end-to-end tests that drive a program under a private X server. The caller
# sets work (its scratch folder), bound (seconds for any one condition) and fail (how a test
# stops with a message), and kills xvfb_pid when it ends.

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

# The X server picks a free display itself and tells us which.
start_x() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    wait_for "X display number" test -s "$work/display"
    export DISPLAY=":$(head -n1 "$work/display")"
    wait_for "X server" xdotool getdisplaygeometry
}
