// The person's draws against GCC's library distributions they replace: the desktop's runs of the
// modelled person must come out as they did before the draws were our own.
#include "sim/uniform_draws.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct Range {
    int low;
    int high;
};

TEST(UniformDraws, WholeNumbersAsGccDrawsThem) {
    for (const Range range : {Range{8, 392}, Range{0, 0}, Range{-5, 5}, Range{0, 1 << 30},
                              Range{-2000000000, 2000000000}}) {
        for (const std::uint32_t seed : {1U, 2U, 26U}) {
            std::mt19937 ours(seed);
            std::mt19937 theirs(seed);
            std::uniform_int_distribution<int> distribution(range.low, range.high);
            for (int n = 0; n < 2000; ++n) {
                ASSERT_EQ(uniformInt(ours, range.low, range.high), distribution(theirs))
                    << range.low << ".." << range.high << " seed " << seed << " draw " << n;
            }
        }
    }
}

TEST(UniformDraws, UnitNumbersAsGccDrawsThem) {
    std::mt19937 ours(7);
    std::mt19937 theirs(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 20000; ++n) {
        const double drawn = uniformUnit(ours);
        ASSERT_EQ(drawn, unit(theirs)) << "draw " << n;
        ASSERT_GE(drawn, 0.0);
        ASSERT_LT(drawn, 1.0);
    }
}

}  // namespace
