// The population of modelled people: who is drawn, and how they fare on plain stages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/population.h"
#include "tests/tools/sim_runner.h"

namespace {

using Cells = std::map<std::pair<int, int>, int>;

bool samePerson(const HumanOptions& a, const HumanOptions& b) {
    return a.reaction_ticks == b.reaction_ticks && a.aim_error == b.aim_error &&
           a.hand_speed == b.hand_speed && a.bounces_foreseen == b.bounces_foreseen &&
           a.launch_x == b.launch_x && a.launch_scatter == b.launch_scatter &&
           a.own_seed == b.own_seed;
}

// One habit of the drawn people: its range, and how to read it off a person.
struct Habit {
    const char* name;
    double low;
    double high;
    double (*of)(const HumanOptions&);
};

const Habit kHabits[] = {
    {"reaction", 8, 18, [](const HumanOptions& p) { return double(p.reaction_ticks); }},
    {"aim error", 8, 22, [](const HumanOptions& p) { return p.aim_error; }},
    {"hand", 16, 32, [](const HumanOptions& p) { return double(p.hand_speed); }},
    {"foresight", 1, 3, [](const HumanOptions& p) { return double(p.bounces_foreseen); }},
    {"launch point", 8, 392, [](const HumanOptions& p) { return double(p.launch_x); }},
    {"launch scatter", 0, 32, [](const HumanOptions& p) { return double(p.launch_scatter); }},
};

TEST(PopulationTest, DrawnHabitsFillTheirRangesAndNoMore) {
    // Many people, so that a range drawn too narrow or too wide shows at its ends.
    std::vector<HumanOptions> people = drawPopulation(2000, 99);
    people.erase(people.begin());  // the usual person is not drawn
    for (const Habit& habit : kHabits) {
        double least = habit.high;
        double most = habit.low;
        for (const HumanOptions& person : people) {
            const double value = habit.of(person);
            ASSERT_GE(value, habit.low) << habit.name;
            ASSERT_LE(value, habit.high) << habit.name;
            least = std::min(least, value);
            most = std::max(most, value);
        }
        const double near = (habit.high - habit.low) / 50;
        EXPECT_LE(least, habit.low + near) << habit.name;
        EXPECT_GE(most, habit.high - near) << habit.name;
    }
}

TEST(PopulationTest, TheFixedSeedDrawsTheSamePeopleAndTheUsualPersonIsOne) {
    const std::vector<HumanOptions> people = drawPopulation();
    ASSERT_EQ(people.size(), static_cast<size_t>(kPopulationSize));
    EXPECT_GE(kPopulationSize, 12);
    EXPECT_GE(kPopulationSeeds, 3);
    const std::vector<HumanOptions> again = drawPopulation();
    const std::vector<HumanOptions> others = drawPopulation(kPopulationSize, kPopulationSeed + 1);
    int differ = 0;
    for (size_t i = 0; i < people.size(); ++i) {
        EXPECT_TRUE(samePerson(people[i], again[i])) << "member " << i + 1;
        differ += !samePerson(people[i], others[i]);
    }
    EXPECT_EQ(differ, kPopulationSize - 1);  // all but the usual person
    EXPECT_TRUE(samePerson(people[kUsualMember - 1], HumanOptions{}));
    // Each drawn person plays with draws of its own.
    for (size_t i = 0; i < people.size(); ++i) {
        for (size_t j = i + 1; j < people.size(); ++j) {
            EXPECT_NE(people[i].own_seed, people[j].own_seed) << i + 1 << " and " << j + 1;
        }
    }
}

Cells rows(int top, int bottom, int code) {
    Cells cells;
    for (int r = top; r <= bottom; ++r) {
        for (int c = 1; c <= 10; ++c) cells[{c, r}] = code;
    }
    return cells;
}

enum class Clears { All, Some, None };

struct PlainStage {
    const char* name;
    Cells cells;
    Clears clears;
};

class PopulationOnPlainStages : public ::testing::TestWithParam<PlainStage> {};

TEST_P(PopulationOnPlainStages, ClearAsThePictureIsPlain) {
    const PlainStage& stage = GetParam();
    SimFixture f;
    const std::string map = f.writeMap("map1-0.dat", stage.cells);
    const std::vector<MemberRun> runs = playPopulation(map, kPopulationSeeds, 150 * 64);
    ASSERT_EQ(runs.size(), static_cast<size_t>(kPopulationSize * kPopulationSeeds));
    int cleared = 0;
    for (const auto& [member, run] : runs) {
        cleared += run.outcome == Outcome::Clear;
        if (stage.clears != Clears::Some) {
            EXPECT_EQ(run.outcome == Outcome::Clear, stage.clears == Clears::All)
                << "member " << member << " seed " << run.seed;
        }
    }
    EXPECT_EQ(clearRate(runs), static_cast<double>(cleared) / static_cast<double>(runs.size()));
    if (stage.clears == Clears::Some) {
        EXPECT_GT(cleared, 0);
        EXPECT_LT(cleared, static_cast<int>(runs.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, PopulationOnPlainStages,
    ::testing::Values(
        // One row of plain blocks high up: the ball always comes down from far enough.
        PlainStage{"OneRowHighUp", rows(2, 2, 1), Clears::All},
        // A low band nobody sees throws the ball back unforeseen, however the person launches
        // (one hidden row is not enough: a person who always launches from the same point
        // soon launches through the hole the first ball made)...
        PlainStage{"StealthBandLow", rows(14, 17, 29), Clears::None},
        // ...while the same band in colour is hard, not hopeless.
        PlainStage{"SameBandInColour", rows(14, 17, 32), Clears::Some}),
    [](const auto& info) { return info.param.name; });

}  // namespace
