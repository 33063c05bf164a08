#!/usr/bin/env bash
# help_and_version.sh <program> <name> <version>
#
# --help and --version as people expect them: on standard output, nothing on standard error,
# exit status 0, and without a display (they answer before any window is thought of); in the
# player's language, English unless the locale or --lang says Japanese.
set -uo pipefail

program=$1
name=$2
version=$3
fail() { echo "FAIL: $name $*" >&2; exit 1; }

# run LANG ARGUMENT...
run() {
    local lang=$1
    shift
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
        QT_QPA_PLATFORM= "$program" "$@" 2>"$err") || fail "$* exited with status $?"
    [ ! -s "$err" ] || fail "$* wrote to standard error: $(cat "$err")"
}
err=$(mktemp)
trap 'rm -f "$err"' EXIT

run C.UTF-8 --help
[[ $out == "Usage: $name "* ]] || fail "--help says: $out"
for lang in C.UTF-8 ja_JP.UTF-8; do
    run "$lang" --version
    [ "$(head -n1 <<<"$out")" = "$name $version" ] || fail "--version under $lang says: $out"
    grep -q GPL-3.0-or-later <<<"$out" || fail "--version under $lang names no licence: $out"
done

# Japanese from the locale and from --lang, whichever comes first on the line; English from
# --lang whatever the locale.
run ja_JP.UTF-8 --help
[[ $out == "使い方: $name "* ]] || fail "--help under a Japanese locale says: $out"
japanese=$out
for given in "--lang ja --help" "--help --lang=ja"; do
    # shellcheck disable=SC2086
    run C.UTF-8 $given
    [ "$out" = "$japanese" ] || fail "$given says: $out"
done
run ja_JP.UTF-8 --lang en --help
[[ $out == "Usage: $name "* ]] || fail "--lang en --help under a Japanese locale says: $out"
echo "$name: --help and --version answered"
