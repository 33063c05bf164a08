// The modelled person on stages whose difficulty is plain, and the options that shape it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/human_player.h"
#include "sim/player_options.h"
#include "sim/population.h"
#include "tests/tools/sim_runner.h"

namespace {

using Cells = std::map<std::pair<int, int>, int>;

constexpr int kSeeds = 5;
constexpr int kStageTicks = 150 * 64;

Cells row(int r, int code, Cells cells = {}) {
    for (int c = 1; c <= 10; ++c) cells[{c, r}] = code;
    return cells;
}

// A wall that never breaks just above the bar, open only at the far left; the blocks to clear
// lie behind it. The ball comes back from the wall within a few ticks.
Cells wallWithGap() {
    Cells cells = row(17, 13, row(2, 1));
    cells.erase({1, 17});
    return cells;
}

HumanOptions reacting(int ticks) {
    HumanOptions options;
    options.reaction_ticks = ticks;
    return options;
}

struct PlainStage {
    const char* name;
    Cells cells;
    HumanOptions options;
    int cleared;  // of kSeeds
};

class PersonOnPlainStages : public ::testing::TestWithParam<PlainStage> {};

TEST_P(PersonOnPlainStages, ClearsAsOftenAsTheStageIsPlain) {
    const PlainStage& stage = GetParam();
    SimFixture f;
    const std::string map = f.writeMap("map1-0.dat", stage.cells);
    int cleared = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const SeedRun run = playAsHuman(map, seed, stage.options, kStageTicks);
        cleared += run.outcome == Outcome::Clear;
        // No LIFE blocks here: a game over is three balls lost, a clear fewer.
        if (run.outcome == Outcome::GameOver) {
            EXPECT_EQ(run.balls_lost, 3) << "seed " << seed;
        } else {
            EXPECT_LT(run.balls_lost, 3) << "seed " << seed;
        }
    }
    EXPECT_EQ(cleared, stage.cleared);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, PersonOnPlainStages,
    ::testing::Values(
        // One row of plain blocks high up: the ball always comes down from far enough.
        PlainStage{"OneRowHighUp", row(2, 1), {}, kSeeds},
        // The ball comes back from the wall faster than the person sees it: never cleared...
        PlainStage{"WallQuickerThanTheEye", wallWithGap(), {}, 0},
        // ...though a person who saw it at once clears it every time.
        PlainStage{"SameWallSeenAtOnce", wallWithGap(), reacting(0), kSeeds},
        // A low row the person cannot see throws the ball back unforeseen; the same row drawn
        // in colour is cleared.
        PlainStage{"StealthRowLow", row(16, 29), {}, 0},
        PlainStage{"SameRowInColour", row(16, 32), {}, kSeeds}),
    [](const auto& info) { return info.param.name; });

TEST(PersonTest, TheSameSeedPlaysTheSameRun) {
    SimFixture f;
    const std::string map = f.writeMap("map1-0.dat", row(6, 2, row(3, 1)));
    for (int seed : {1, 7}) {
        const SeedRun first = playAsHuman(map, seed, {}, kStageTicks);
        const SeedRun again = playAsHuman(map, seed, {}, kStageTicks);
        EXPECT_EQ(first.outcome, again.outcome);
        EXPECT_EQ(first.ticks, again.ticks);
        EXPECT_EQ(first.score, again.score);
        EXPECT_EQ(first.balls_lost, again.balls_lost);
    }
}

// Reads a whole command line of player options.
PlayerChoice readAll(const std::vector<std::string>& args) {
    PlayerChoice choice;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!readPlayerOption(args, i, choice)) throw std::logic_error("not a player option");
    }
    checkPlayerChoice(choice);
    return choice;
}

TEST(PlayerOptionsTest, DefaultsAndEveryOptionRead) {
    const PlayerChoice none = readAll({});
    EXPECT_EQ(none.kind, PlayerChoice::Kind::Autopilot);
    EXPECT_EQ(none.human.reaction_ticks, 12);
    EXPECT_EQ(none.human.aim_error, 14);
    EXPECT_EQ(none.human.hand_speed, 24);
    EXPECT_EQ(none.human.bounces_foreseen, 2);

    const PlayerChoice person =
        readAll({"--reaction-ticks", "17", "--player", "human", "--aim-error", "24.5",
                 "--hand-speed", "9", "--foresee", "0"});
    EXPECT_EQ(person.kind, PlayerChoice::Kind::Human);
    EXPECT_EQ(person.human.reaction_ticks, 17);
    EXPECT_EQ(person.human.aim_error, 24.5);
    EXPECT_EQ(readAll({"--player", "human", "--aim-error", ".1"}).human.aim_error, 0.1);
    EXPECT_EQ(person.human.hand_speed, 9);
    EXPECT_EQ(person.human.bounces_foreseen, 0);
    EXPECT_FALSE(playsPopulation(person));

    // --player human alone: the whole population; --member: one of it, as drawn.
    EXPECT_TRUE(playsPopulation(readAll({"--player", "human"})));
    for (const auto& [given, number] :
         std::vector<std::pair<std::string, int>>{{"usual", 1}, {"1", 1}, {"7", 7}}) {
        const PlayerChoice member = readAll({"--member", given, "--player", "human"});
        EXPECT_FALSE(playsPopulation(member));
        EXPECT_EQ(member.member, number);
        const HumanOptions drawn = drawPopulation()[static_cast<size_t>(number - 1)];
        EXPECT_EQ(member.human.reaction_ticks, drawn.reaction_ticks) << given;
        EXPECT_EQ(member.human.launch_x, drawn.launch_x) << given;
        EXPECT_EQ(member.human.own_seed, drawn.own_seed) << given;
    }
}

struct BadOptions {
    const char* name;
    std::vector<std::string> args;
    const char* says;
};

class PlayerOptionErrors : public ::testing::TestWithParam<BadOptions> {};

TEST_P(PlayerOptionErrors, NameWhatWasWrong) {
    const BadOptions& bad = GetParam();
    try {
        readAll(bad.args);
        FAIL() << "accepted";
    } catch (const PlayerOptionError& error) {
        EXPECT_NE(std::string(error.what()).find(bad.says), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, PlayerOptionErrors,
    ::testing::Values(
        BadOptions{"UnknownPlayer", {"--player", "robot"}, "autopilot or human, not 'robot'"},
        BadOptions{"MissingValue", {"--player", "human", "--foresee"}, "--foresee needs a value"},
        BadOptions{"NegativeReaction",
                   {"--player", "human", "--reaction-ticks", "-1"},
                   "--reaction-ticks wants a whole number from 0"},
        BadOptions{"StandingHand", {"--player", "human", "--hand-speed", "0"}, "from 1 to 400"},
        BadOptions{"AimNotANumber", {"--player", "human", "--aim-error", "wide"}, "not 'wide'"},
        BadOptions{"AimWithExponent", {"--player", "human", "--aim-error", "1e1"}, "not '1e1'"},
        BadOptions{"AimTwoPoints", {"--player", "human", "--aim-error", "1.2.3"}, "not '1.2.3'"},
        BadOptions{"AimNegative", {"--player", "human", "--aim-error", "-0"}, "not '-0'"},
        BadOptions{"AimTooWide", {"--player", "human", "--aim-error", "400.5"}, "from 0 to 400"},
        BadOptions{"PersonOptionsForTheAutopilot", {"--aim-error", "3"}, "go with --player human"},
        BadOptions{"MemberForTheAutopilot", {"--member", "2"}, "go with --player human"},
        BadOptions{"NoSuchMember", {"--player", "human", "--member", "13"}, "from 1 to 12"},
        BadOptions{"MemberReshaped",
                   {"--player", "human", "--member", "2", "--foresee", "1"},
                   "--member plays the member as drawn"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
