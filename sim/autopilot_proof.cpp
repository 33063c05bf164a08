/*
 * Runs a stage tick by tick on a null canvas and a seeded random source, then condenses many runs
 * into medians. playWithAutopilot only supplies a player callback; playStage owns the loop,
 * letting the player act before each tick and reading the outcome after it. medianOf takes such
 * runs and keeps the cleared ones.
 */
#include "sim/autopilot_proof.h"

#include <algorithm>

#include "platform/random_source.h"
#include "sim/autopilot.h"
#include "sim/null_devices.h"

namespace {

constexpr int kControlCourse = -12;

std::optional<int> median(std::vector<int> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    // Integer division drops the half: 10 and 13 give 11.
    return (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

ProofOptions proofOptionsFor(int course) {
    return ProofOptions{.may_explode = course == kControlCourse};
}

SeedRun playWithAutopilot(const std::filesystem::path& mapFile, int seed,
                          const ProofOptions& options, const StopCheck& stop,
                          const std::function<void(int ticks)>& progress) {
    Autopilot autopilot(options.may_explode);
    return playStage(
        mapFile, seed, options.max_ticks, [&](Simulation& sim) { autopilot.beforeTick(sim); }, stop,
        progress);
}

SeedRun playStage(const std::filesystem::path& mapFile, int seed, int maxTicks,
                  const std::function<void(Simulation&)>& player, const StopCheck& stop,
                  const std::function<void(int ticks)>& progress) {
    NullCanvas canvas;
    SeededRandom random(static_cast<std::uint32_t>(seed));
    Simulation sim(canvas, random, ProofOptions::kTicksPerSecond);
    sim.start(mapFile);

    SeedRun run{.seed = seed};
    // A reference to the live state, so the reads after sim.tick() see what that tick changed.
    const GameState& s = sim.game().state;
    // An empty stop must be skipped, as calling an empty std::function throws. A stop leaves
    // run.ticks at the last tick played.
    for (int t = 1; t <= maxTicks && !(stop && stop()); ++t) {
        player(sim);
        // Taken after the player has acted, so only a change made by the tick itself can count as
        // a lost ball.
        const bool wasPlaying = s.playing;
        sim.tick();
        run.ticks = t;
        // A lost ball ends play under the banner "DIE..."; an explosion or a clear does not.
        if (wasPlaying && !s.playing && s.banner_1 == "DIE...") ++run.balls_lost;
        if (sim.outcome() != Outcome::Running) break;
        if (progress && t % ProofOptions::kTicksPerSecond == 0) progress(t);
    }
    run.outcome = sim.outcome();
    run.score = s.score;
    return run;
}

ProofMedian medianOf(const std::vector<SeedRun>& runs) {
    std::vector<int> ticks;
    std::vector<int> scores;
    for (const SeedRun& run : runs) {
        if (run.outcome != Outcome::Clear) continue;
        ticks.push_back(run.ticks);
        scores.push_back(run.score);
    }
    // Ticks and scores are sorted apart, so the two medians may come from different runs.
    return {static_cast<int>(ticks.size()), static_cast<int>(runs.size()), median(ticks),
            median(scores)};
}
