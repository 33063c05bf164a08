// Where the ball can be after a tick, over random play: random stages holding every block code
// (and codes the game does not know, in the play cells and in the margin), random seeds, the
// pointer moved anywhere it can go and both buttons pressed whenever the game takes a press.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "engine/game.h"
#include "engine/input.h"
#include "engine/next_stage.h"
#include "engine/stage_start.h"
#include "platform/random_source.h"
#include "sim/null_devices.h"
#include "sim/scratch_folder.h"
#include "sim/simulation.h"
#include "stages/map_file.h"

namespace {

constexpr int kTicksPerSecond = 64;
constexpr int kCases = 100;
constexpr int kTicksPerCase = 4000;

// A stage of random codes: the play cells filled to a random density, now and then the margin
// cells too. Most codes are the game's own; a few are codes it does not know.
StageDesign randomStage(std::mt19937& rng) {
    StageDesign stage;
    stage.number = 1;
    stage.title = "random";
    stage.author = "test";
    const double density = std::uniform_real_distribution<>(0.05, 0.9)(rng);
    const double marginDensity = std::bernoulli_distribution(0.3)(rng) ? density / 4 : 0.0;
    std::uniform_int_distribution<> known(1, 32);
    std::uniform_int_distribution<> unknown(33, 99);
    std::bernoulli_distribution isUnknown(0.03);
    for (int c = 0; c < StageDesign::kColumns; ++c) {
        for (int r = 0; r < StageDesign::kRows; ++r) {
            const bool play = isPlayCell(c, r);
            if (!std::bernoulli_distribution(play ? density : marginDensity)(rng)) continue;
            stage.block[c][r] = isUnknown(rng) ? unknown(rng) : known(rng);
        }
    }
    return stage;
}

// A hand on the mouse: mostly keeping the bar under the ball (so that stages last), now and then
// anywhere the pointer can go, off the field included; presses of both buttons, held a while.
class RandomHand {
  public:
    explicit RandomHand(std::uint32_t seed) : rng_(seed) {
        press_rate_ = std::uniform_real_distribution<>(0.0, 0.08)(rng_);
        wander_rate_ = std::uniform_real_distribution<>(0.0, 0.3)(rng_);
    }

    void before(Simulation& sim) {
        Game& g = sim.game();
        int x = g.state.ball_x[0] + std::uniform_int_distribution<>(-40, 40)(rng_);
        if (std::bernoulli_distribution(wander_rate_)(rng_)) {
            x = std::uniform_int_distribution<>(-300, 700)(rng_);
        }
        sim.apply(GameEvent::move(x));
        if (held_ && --hold_ticks_ <= 0) {
            sim.apply(GameEvent::up(*held_));
            held_.reset();
        }
        if (!held_ && std::bernoulli_distribution(press_rate_)(rng_)) {
            held_ = std::bernoulli_distribution(0.5)(rng_) ? MouseButton::Left : MouseButton::Right;
            hold_ticks_ = std::uniform_int_distribution<>(0, 20)(rng_);
            sim.apply(GameEvent::down(*held_));
        }
        if (g.form.next_b.enabled) next_bClick(g);
    }

  private:
    std::mt19937 rng_;
    double press_rate_ = 0;
    double wander_rate_ = 0;
    std::optional<MouseButton> held_;
    int hold_ticks_ = 0;
};

std::string describe(const GameState& s) {
    std::ostringstream out;
    out << "ball (" << s.ball_x[0] << ", " << s.ball_y[0] << ") going (" << s.ball_dx[0] << ", "
        << s.ball_dy[0] << "), playing " << s.playing << ", last block broken " << s.all_broken
        << ", bar " << s.bar_x << " half-width " << s.bar_w;
    return out.str();
}

// After every tick the bar is wholly inside the field, and a ball in play is above the field's
// bottom edge (a ball that falls below it is lost in the same tick) unless the last block is
// broken, when it sinks no further than 510. The ball is not kept between the side walls or below
// the top: the bar's ends, blocks next to a wall, a mirror at a wall and a launch from a pointer
// off the field all send it out for a while, so no bound is checked there.
TEST(BallBounds, BarInsideAndBallInPlayAboveTheBottomAfterEveryTick) {
    const ScratchFolder maps;
    for (int n = 0; n < kCases; ++n) {
        std::mt19937 rng(static_cast<std::uint32_t>(n) * 2654435761u + 17u);
        const std::filesystem::path map = maps.path() / ("map" + std::to_string(n) + ".dat");
        std::ofstream(map, std::ios::binary) << mapFileBytes(randomStage(rng));
        NullCanvas canvas;
        SeededRandom random(rng());
        Simulation sim(canvas, random, kTicksPerSecond);
        sim.start(map);
        // NEXT plays the same map again as the course's next stages.
        for (int stage = 1; stage < 10; ++stage) {
            std::filesystem::create_symlink(map, sim.game().files.content(mapName(0, stage)).path);
        }
        RandomHand hand(rng());
        for (int t = 1; t <= kTicksPerCase; ++t) {
            hand.before(sim);
            if (!sim.game().form.Timer1.enabled) break;
            sim.tick();
            const GameState& s = sim.game().state;
            const bool bottomOk =
                !s.playing || (s.all_broken ? s.ball_y[0] <= 510 : s.ball_y[0] + 5 <= 400);
            const bool barOk = s.bar_x - s.bar_w >= 0 && s.bar_x + s.bar_w <= 400;
            if (!bottomOk || !barOk) {
                FAIL() << "case " << n << ", tick " << t << ": " << describe(s);
            }
        }
    }
}

}  // namespace
