# The people's figures over the courses, for scripts/stage-report.sh. Reads the population's runs
# (course stage member/seed outcome balls_lost) and then the autopilot's (course stage seed summary);
# levels is "course=stars ..." and seeds the seeds a stage was played under. CONTOROLL (-12)
# needs explosions by design and stands apart from every figure here.

# Average ranks (ties share the mean of their places) of v[1..n] into r.
function ranks(v, r, n,    i, j, below, equal) {
    for (i = 1; i <= n; i++) {
        below = 0; equal = 0
        for (j = 1; j <= n; j++) { below += v[j] < v[i]; equal += v[j] == v[i] }
        r[i] = below + (equal + 1) / 2
    }
}
function pearson(a, b, n,    i, ma, mb, sab, saa, sbb) {
    for (i = 1; i <= n; i++) { ma += a[i] / n; mb += b[i] / n }
    for (i = 1; i <= n; i++) {
        sab += (a[i] - ma) * (b[i] - mb); saa += (a[i] - ma) ^ 2; sbb += (b[i] - mb) ^ 2
    }
    return saa > 0 && sbb > 0 ? sab / sqrt(saa * sbb) : 0
}
function mark(ok) { return ok ? "met" : "**not met**" }

BEGIN {
    count = split(levels, pairs, " ")
    for (i = 1; i <= count; i++) {
        split(pairs[i], kv, "="); stars[kv[1]] = kv[2]; order[++courses] = kv[1]
    }
}
FNR == 1 { file++ }
file == 1 {
    runs[$1]++; clears[$1] += $4 == "clear"; lost[$1] += $5
    stageRuns[$1, $2]++; stageClears[$1, $2] += $4 == "clear"; stageLost[$1, $2] += $5
    next
}
file == 2 { pilot[$1, $2] += $0 ~ /outcome=clear/ }
END {
    n = 0
    for (i = 1; i <= courses; i++) {
        c = order[i]
        if (c == -12 || !runs[c]) continue
        n++; name[n] = c; s[n] = stars[c]; fail[n] = 1 - clears[c] / runs[c]
    }
    ranks(s, rs, n); ranks(fail, rf, n)
    rho = pearson(rs, rf, n)
    printf "Spearman's rank correlation of the stars and the people's failure rate over the %d\n", n
    printf "courses other than CONTOROLL: **ρ = %.2f**.\n\n", rho
    print "| course | stars | failure rate | rank by stars | rank by failure |"
    print "|---|---|---|---|---|"
    for (i = 1; i <= n; i++) printf "| %s | %s | %.2f | %.1f | %.1f |\n", name[i], s[i], fail[i], rs[i], rf[i]

    print "\nThe targets the stages are built to, over the population:\n"
    printf "- The failure rates follow the stars, ρ ≥ 0.9: %s (ρ = %.2f).\n", mark(rho >= 0.9), rho
    weak = ""
    for (i = 1; i <= n; i++) {
        if (s[i] <= 5 && fail[i] > 0.4) weak = weak sprintf(" %s (%.2f)", name[i], 1 - fail[i])
    }
    printf "- Every course of 5★ or fewer cleared at least 60 %% of the time: %s%s.\n",
        mark(weak == ""), weak == "" ? "" : "; below it:" weak
    rare = ""
    for (i = 1; i <= n; i++) {
        if (s[i] >= 9) continue
        for (st = 0; st <= 9; st++) {
            if (stageClears[name[i], st] < 0.1 * stageRuns[name[i], st])
                rare = rare sprintf(" %s-%d (%d/%d)", name[i], st, stageClears[name[i], st], stageRuns[name[i], st])
        }
    }
    printf "- No stage of a course below 9★ cleared in fewer than 10 %% of the runs: %s%s.\n",
        mark(rare == ""), rare == "" ? "" : "; below it:" rare
    # The two highest failure rates, the first highest.
    top1 = 0; top2 = 0
    for (i = 1; i <= n; i++) {
        if (!top1 || fail[i] > fail[top1]) { top2 = top1; top1 = i }
        else if (!top2 || fail[i] > fail[top2]) top2 = i
    }
    hardest = (name[top1] == 9 || name[top1] == -6) && (name[top2] == 9 || name[top2] == -6)
    printf "- HELL (-6) and BLACK TRAGER (9) the two hardest: %s; the two highest failure rates are %s (%.2f) and %s (%.2f).\n",
        mark(hardest), name[top1], fail[top1], name[top2], fail[top2]
    # Gentler: cleared in more runs, or as many with fewer balls lost.
    steep = ""
    for (i = 1; i <= n; i++) {
        c = name[i]; gentler = 0
        for (st = 1; st <= 9; st++) {
            gentler += stageClears[c, st] > stageClears[c, 0] ||
                (stageClears[c, st] == stageClears[c, 0] && stageLost[c, st] < stageLost[c, 0])
        }
        if (gentler > 1) steep = steep " " c
    }
    printf "- A course's first stage among its two gentlest (cleared most often, fewest balls lost among the equals): %s%s.\n",
        mark(steep == ""), steep == "" ? "" : "; not in:" steep
    shaky = ""
    for (i = 1; i <= courses; i++) {
        for (st = 0; st <= 9; st++) if (pilot[order[i], st] < seeds - 1) shaky = shaky " " order[i] "-" st
    }
    printf "- The autopilot clears every stage in at least %d of %d seeds: %s%s.\n", seeds - 1, seeds,
        mark(shaky == ""), shaky == "" ? "" : "; not:" shaky
}
