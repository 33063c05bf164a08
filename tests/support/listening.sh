# Sourced by the scripts that listen to the game: a private PulseAudio whose only sink, "measure",
# plays into nothing, so what the game plays can be recorded from its monitor (with sound-probe)
# on a machine without a sound device, and what was heard set beside the cues the game gave.
# Needs pulseaudio (Debian's pulseaudio package).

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

# cue_to_sound FRAME_LOG PROBE_OUTPUT: each onset the server played, less the last note of cues
# handed to the sound player before it (within 100 ms; an onset with none is a stray). Prints
# cue_batches=N matched=N stray_onsets=N p50_ms=X p99_ms=X.
cue_to_sound() {
    awk '
        FNR == NR { if ($1 == "cues") cue[++c] = $2; next }
        $1 == "onset" {
            while (k < c && cue[k + 1] <= $2) k++
            if (k && $2 - cue[k] <= 100e6) lat[++n] = ($2 - cue[k]) / 1e6; else stray++
        }
        function sorted_at(a, count, q,    i, j, t, x) {
            for (i = 2; i <= count; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
            x = int(q * count + 0.5); if (x < 1) x = 1; if (x > count) x = count
            return a[x]
        }
        END { printf "cue_batches=%d matched=%d stray_onsets=%d p50_ms=%.2f p99_ms=%.2f", c, n, stray,
                     n ? sorted_at(lat, n, 0.5) : -1, n ? sorted_at(lat, n, 0.99) : -1 }' "$@"
}
