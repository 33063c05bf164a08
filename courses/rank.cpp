/*
 * Turns a score into a rank name by scanning one threshold table, which callers can also read.
 */
#include "courses/rank.h"

namespace {

// Keep thresholds ascending: rankFor lets the last match win.
constexpr RankStep kRanks[] = {
    {1000, "F"},
    {10000, "E"},
    {50000, "D"},
    {100000, "C"},
    {200000, "B"},
    {500000, "A"},
    {1000000, "S"},
    {2000000, "SS"},
    {5000000, "SSS"},
    {9000000, "XXX"},
    {10000000, "999"},
    {15000000, "Zelvonian"},
    {20000000, "VURAREZOVU"},
    {1000000000, "END OF CENTURY"},
};

}  // namespace

std::span<const RankStep> rankSteps() {
    return kRanks;
}

std::string_view rankFor(std::int32_t score) {
    std::string_view rank = "G";
    for (const RankStep& step : kRanks) {
        // Strictly greater: 10000 still gives "F", 10001 gives "E".
        if (score > step.above) rank = step.rank;
    }
    return rank;
}
