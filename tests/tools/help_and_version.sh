#!/usr/bin/env bash
# help_and_version.sh <program> <name> <version>
#
# --help and --version as people expect them: on standard output, nothing on standard error,
# exit status 0, and without a display (they answer before any window is thought of).
set -uo pipefail

program=$1
name=$2
version=$3
fail() { echo "FAIL: $name $*" >&2; exit 1; }

run() {
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" "$1" 2>"$err") ||
        fail "$1 exited with status $?"
    [ ! -s "$err" ] || fail "$1 wrote to standard error: $(cat "$err")"
}
err=$(mktemp)
trap 'rm -f "$err"' EXIT

run --help
[[ $out == "Usage: $name "* ]] || fail "--help says: $out"
run --version
[ "$(head -n1 <<<"$out")" = "$name $version" ] || fail "--version says: $out"
grep -q GPL-3.0-or-later <<<"$out" || fail "--version names no licence: $out"
echo "$name: --help and --version answered"
