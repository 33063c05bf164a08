# Sourced by the scripts that listen to the game: a private PulseAudio whose only sink, "measure",
# plays into nothing, so what the game plays can be recorded from its monitor on a machine
# without a sound device. Needs pulseaudio (Debian's pulseaudio package).

# start_sound_server DIR: starts the server in DIR and exports PULSE_SERVER for what follows
# (SDL2, FluidSynth and libpulse all honour it). Sets sound_server_pid.
start_sound_server() {
    local dir=$1
    mkdir -p "$dir/run" "$dir/home"
    chmod 700 "$dir/run"
    cat >"$dir/default.pa" <<CONF
load-module module-null-sink sink_name=measure rate=48000
set-default-sink measure
load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/native
CONF
    HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" pulseaudio -n -F "$dir/default.pa" \
        --exit-idle-time=-1 --daemonize=no --use-pid-file=no --system=false \
        >"$dir/pulse.log" 2>&1 &
    sound_server_pid=$!
    local _
    for _ in $(seq 100); do [ -S "$dir/native" ] && break; sleep 0.1; done
    [ -S "$dir/native" ] || { tail -n3 "$dir/pulse.log" >&2; return 1; }
    export PULSE_SERVER="unix:$dir/native"
}

stop_sound_server() {
    [ -n "${sound_server_pid:-}" ] && kill "$sound_server_pid" 2>/dev/null
    wait "$sound_server_pid" 2>/dev/null || true
    sound_server_pid=
    unset PULSE_SERVER
}
