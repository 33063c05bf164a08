#!/usr/bin/env bash
# The catalogues are whole: lupdate, run on copies of them over the code as it is, finds no text
# that they lack (it would come in unfinished), no entry left unfinished, and no entry the code
# no longer shows (it would be dropped).
# Usage: catalogue_check.sh LUPDATE OPTIONS_FILE SOURCES_FILE TS_FILE...
set -euo pipefail
lupdate=$1 options_file=$2 sources_file=$3
shift 3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mapfile -t options <"$options_file"
status=0
for ts in "$@"; do
    copy=$scratch/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" "${options[@]}" "@$sources_file" -ts "$copy" >/dev/null 2>"$scratch/lupdate.err" || {
        cat "$scratch/lupdate.err" >&2
        exit 1
    }
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    before=$(grep -c '<message' "$ts" || true)
    after=$(grep -c '<message' "$copy" || true)
    if [ "$unfinished" -ne 0 ]; then
        echo "$(basename "$ts"): $unfinished text(s) without a translation:" >&2
        grep -B2 'type="unfinished"' "$copy" | grep '<source>' >&2
        status=1
    fi
    if [ "$before" -ne "$after" ]; then
        echo "$(basename "$ts"): $before entries, the code shows $after texts" >&2
        diff <(grep '<source>' "$ts") <(grep '<source>' "$copy") >&2 || true
        status=1
    fi
    # A translation that drops or adds a place marker loses or invents a value on screen.
    NAME=$(basename "$ts") perl -0777 -ne '
        my $bad = 0;
        while (/<source>(.*?)<\/source>.*?<translation[^>]*>(.*?)<\/translation>/gs) {
            my ($s, $t) = ($1, $2);
            my $places = sub { join ",", sort ($_[0] =~ /%\d/g) };
            next if $places->($s) eq $places->($t);
            print STDERR "$ENV{NAME}: places differ: $s -> $t\n";
            $bad = 1;
        }
        exit $bad;' "$copy" || status=1
done
exit $status
