#!/usr/bin/env bash
# Plays every stage at 64 ticks a second, with the simulator's autopilot under five seeds (can it
# be cleared?) and with the population of modelled people, twelve members under three seeds each
# (how hard does it feel?), and writes content/stages/REPORT.md. Takes 20 to 30 minutes on a
# busy two-core machine; not part of the tests.
#
#   scripts/stage-report.sh [BUILD_DIR]      (default build/release; the game must be built)
#
# CONTOROLL stages cannot be cleared by only returning the ball, so they are played by the
# autopilot that also explodes the ball (--autopilot-explode); the people never explode the
# ball, so CONTOROLL stands apart from the people's figures.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
sim=$build/bin/stage-sim
tool=$build/bin/zelvon-stage-tool
dat=$build/game/dat
report=content/stages/REPORT.md
ticks=9600  # 150 s at 64 ticks a second
seeds=(1 2 3 4 5)
courses=(1 2 3 4 5 6 7 8 9 -1 -2 -3 -4 -5 -6 -10 -11 -12)
declare -A level=([1]=1 [2]=2 [3]=3 [4]=3 [5]=5 [6]=5 [7]=6 [8]=7 [9]=13 [-1]=4 [-2]=4 [-3]=5
                  [-4]=6 [-5]=7 [-6]=9 [-10]=2 [-11]=7 [-12]=5)

[[ -x $sim && -x $tool ]] || { echo "no $sim or $tool: build the game first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One job a line: course stage seed. Two run at a time.
for course in "${courses[@]}"; do
    for stage in {0..9}; do
        for seed in "${seeds[@]}"; do echo "$course $stage $seed"; done
    done
done >"$work/jobs"

play() {
    local course=$1 stage=$2 seed=$3 pilot=--autopilot
    [[ $course == -12 ]] && pilot=--autopilot-explode
    local line
    line=$("$SIM" "$DAT/map$course-$stage.dat" "$pilot" --ticks "$TICKS" \
        --ticks-per-second 64 --seed "$seed" | tail -1)
    echo "$course $stage $seed $line"
}
export -f play
export SIM=$sim DAT=$dat TICKS=$ticks
xargs -P 2 -L 1 bash -c 'play "$@"' _ <"$work/jobs" >"$work/results"

# The population: one job a stage, every member and seed in it. A line a run:
# course stage member/seed outcome lost.
for course in "${courses[@]}"; do
    for stage in {0..9}; do echo "$course $stage"; done
done >"$work/stages"
person() {
    "$TOOL" verify "$DAT/map$1-$2.dat" --player human |
        sed -n "s/^member=\([0-9]*\) seed=\([0-9]*\) outcome=\([a-z]*\) .*balls_lost=\([0-9]*\)$/$1 $2 \1\/\2 \3 \4/p" || true
}
export -f person
export TOOL=$tool
xargs -P 2 -L 1 bash -c 'person "$@"' _ <"$work/stages" >"$work/person"

# Title of a stage, from its map file (line 10001 is the title, Shift-JIS).
title() { sed -n '10001p' "$dat/map$1-$2.dat" | tr -d '\r' | iconv -f CP932 -t UTF-8; }
# Breakable blocks in the play cells (lines 100c + r, c and r in 1..20 and 1..10).
blocks() {
    awk 'NR > 100 && NR <= 1100 { c = int((NR - 1) / 100); r = (NR - 1) % 100;
         if (c >= 1 && r >= 1 && r <= 20 && $1 + 0 != 0 && $1 + 0 != 13) n++ } END { print n + 0 }' \
        "$dat/map$1-$2.dat"
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2];
    else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }

{
    echo "# Stage report"
    echo
    echo "Written by \`scripts/stage-report.sh\`: every stage played by \`stage-sim --autopilot\`"
    echo "for $ticks ticks (150 s at 64 ticks a second) under seeds ${seeds[*]}. A cell reads"
    echo "*outcome time score*; the time is the clear time in seconds (ticks / 64); \"not cleared"
    echo "in 150 s\" means the ball was still in play, blocks left, when the 9600 ticks ran out."
    echo "CONTOROLL (-12) stages cannot be cleared by only returning the ball: they are played by"
    echo "\`stage-sim --autopilot-explode\`, the autopilot that also blows the ball up to break through."
    echo
    echo "The autopilot follows the ball perfectly: it proves that a stage can be cleared, not how"
    echo "hard it is for a person. Every stage is therefore also played by a population of modelled"
    echo "people, \`zelvon-stage-tool verify --player human\`: twelve members, each under seeds 1 to 3."
    echo "Member 1 is the usual person (the ball seen 12 ticks late, aim off by a normal error of σ 14 px"
    echo "drawn once per descent, the hand at most 24 px a tick, two block bounces foreseen, launching"
    echo "from anywhere); the other eleven are drawn once, from a fixed seed, from the eye 8 to 18 ticks"
    echo "late, an aim error of σ 8 to 22 px, a hand of 16 to 32 px a tick, 1 to 3 bounces foreseen and"
    echo "a favourite launch point anywhere on the field, strayed from by 0 to 32 px. Nobody sees"
    echo "stealth blocks, explodes or mirrors the ball. *people* is how many of the 36 runs cleared the"
    echo "stage, *lost* the balls lost a run."
    echo
    echo "## Courses"
    echo
    echo "| course | stars | autopilot: stages cleared in ≥ 4 of 5 seeds | median clear time (s) | median blocks | people: runs cleared | balls lost a run | stages cleared in < 10 % of runs |"
    echo "|---|---|---|---|---|---|---|---|"
} >"$work/head"

: >"$work/body"
: >"$work/medians"
for course in "${courses[@]}"; do
    good=0
    {
        echo
        echo "## Course $course (${level[$course]}★)"
        echo
        echo "| stage | title | blocks |$(printf ' seed %s |' "${seeds[@]}") median time | median score | people | lost |"
        echo "|---|---|---|$(printf -- '---|%.0s' "${seeds[@]}")---|---|---|---|"
    } >>"$work/body"
    : >"$work/course_times"
    : >"$work/course_blocks"
    for stage in {0..9}; do
        rows=$(awk -v c="$course" -v s="$stage" '$1 == c && $2 == s' "$work/results" | sort -k3n)
        cells=""
        clears=0
        : >"$work/times"
        : >"$work/scores"
        while read -r _ _ _ line; do
            t=$(field ticks <<<"$line"); o=$(field outcome <<<"$line"); sc=$(field score <<<"$line")
            secs=$(awk -v t="$t" 'BEGIN { printf "%.1f", t / 64 }')
            if [[ $o == clear ]]; then
                clears=$((clears + 1)); echo "$secs" >>"$work/times"; cells+=" clear $secs s $sc |"
            else
                [[ $o == running ]] && o="not cleared in 150 s"
                cells+=" $o |"
            fi
            echo "$sc" >>"$work/scores"
        done <<<"$rows"
        cat "$work/times" >>"$work/course_times"
        ((clears >= 4)) && good=$((good + 1))
        n=$(blocks "$course" "$stage"); echo "$n" >>"$work/course_blocks"
        read -r pc pn pl < <(awk -v c="$course" -v s="$stage" '$1 == c && $2 == s { n++; k += $4 == "clear"; l += $5 }
            END { printf "%d %d %.1f\n", k, n, n ? l / n : 0 }' "$work/person")
        echo "| $stage | $(title "$course" "$stage") | $n |$cells $(median <"$work/times") | $(median <"$work/scores") | $pc/$pn | $pl |" >>"$work/body"
    done
    m=$(median <"$work/course_times"); b=$(median <"$work/course_blocks")
    echo "$course ${level[$course]} $m $b" >>"$work/medians"
    read -r rate lost never < <(awk -v c="$course" '$1 == c { n++; k += $4 == "clear"; l += $5; cl[$2] += $4 == "clear"; runs[$2]++ }
        END { for (s in runs) if (cl[s] < 0.1 * runs[s]) z++; printf "%.2f %.2f %d\n", n ? k / n : 0, n ? l / n : 0, z }' "$work/person")
    echo "| $course | ${level[$course]} | $good / 10 | $m | $b | $rate | $lost | $never |" >>"$work/head"
done

# How the person's failures follow the stars, and the targets the stages are built to.
{
    echo
    echo "## Stars and the people's failures"
    echo
    awk -v levels="$(for c in "${courses[@]}"; do printf '%s=%s ' "$c" "${level[$c]}"; done)" \
        -v seeds="${#seeds[@]}" -f scripts/stage-report-person.awk "$work/person" "$work/results"
} >>"$work/head"

# Where a course of more stars clears faster than the slowest course of fewer stars, say so;
# the reasons are the designers' notes in content/stages/report-notes.md.
{
    echo
    echo "## Where the median does not rise with the level"
    echo
    awk '{ c[NR] = $1; l[NR] = $2; m[NR] = $3; b[NR] = $4 }
        END {
            found = 0
            for (i = 1; i <= NR; i++) {
                if (m[i] == "-") continue
                worst = 0
                for (j = 1; j <= NR; j++) {
                    if (l[j] < l[i] && m[j] != "-" && m[j] + 0 > m[i] + 0 && (!worst || m[j] + 0 > m[worst] + 0)) worst = j
                }
                if (worst) {
                    printf "- Course %s (%s★) clears in a median %s s, faster than course %s (%s★, %s s); median blocks %s against %s.\n", c[i], l[i], m[i], c[worst], l[worst], m[worst], b[i], b[worst]
                    found = 1
                }
            }
            if (!found) print "Nowhere: the median clear time rises with the level."
        }' "$work/medians"
    notes=content/stages/report-notes.md
    if [[ -f $notes ]]; then echo; cat "$notes"; fi
} >>"$work/head"

cat "$work/head" "$work/body" >"$report"
echo "wrote $report"
