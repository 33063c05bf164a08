#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "sim/simulation.h"

// How the autopilot proves a stage can be cleared: it plays the map under several seeds of the
// random source at the game's 64 ticks a second, for at most two and a half minutes each.
struct ProofOptions {
    static constexpr int kTicksPerSecond = 64;

    int seeds = 5;  // seeds 1..seeds
    int max_ticks = 150 * kTicksPerSecond;
    bool may_explode = false;  // CONTOROLL's stages need the ball blown up to get in
};

// One seed's run: how it ended, after how many ticks, with what score.
struct SeedRun {
    int seed = 0;
    Outcome outcome = Outcome::Running;
    int ticks = 0;
    int score = 0;
    int balls_lost = 0;
};

// Asked before every tick of a run; true ends the run early. A thread hands in its stop token
// here, so that the runs themselves need no threads (a WebAssembly build has none).
using StopCheck = std::function<bool()>;

// The autopilot's options for a stage of the given course.
ProofOptions proofOptionsFor(int course);

// Plays the map once with the autopilot under one seed. A stop request ends the run early, as
// "running"; progress, when given, hears the ticks played after every second of play. Throws
// GameError when the map cannot be loaded.
SeedRun playWithAutopilot(const std::filesystem::path& mapFile, int seed,
                          const ProofOptions& options, const StopCheck& stop = {},
                          const std::function<void(int ticks)>& progress = {});

// Plays the map once under one seed with a player that acts before every tick, for at most
// maxTicks ticks; stop and progress as above.
SeedRun playStage(const std::filesystem::path& mapFile, int seed, int maxTicks,
                  const std::function<void(Simulation&)>& player, const StopCheck& stop = {},
                  const std::function<void(int ticks)>& progress = {});

// The medians of the cleared runs (a half-way value rounds down), nothing when none cleared.
struct ProofMedian {
    int cleared = 0;
    int runs = 0;
    std::optional<int> ticks;
    std::optional<int> score;
};
ProofMedian medianOf(const std::vector<SeedRun>& runs);
