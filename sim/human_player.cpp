#include "sim/human_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/game.h"
#include "sim/simulation.h"
#include "sim/uniform_draws.h"
#include "stages/block_kinds.h"

namespace {

constexpr int kLookAhead = 400;  // ticks of one flight the person follows at most
constexpr int kCatchSlack = 16;  // pixels a foreseen flight may be off at a bounce already played

// Whether a block is drawn all in the field's own black, and so never seen.
bool hiddenOnTheField(int code) {
    const BlockKind* kind = blockKind(code);
    return kind && kind->face.fill == same(colours::kBlack) && !kind->face.inner &&
           kind->face.label.empty();
}

// What the person sees of a cell: the drawn blocks of the play field.
int seenCode(const Grid& block, int c, int r) {
    const int code = block[c][r];
    return isPlayCell(c, r) && !hiddenOnTheField(code) ? code : 0;
}

// A hit as the person imagines it: the look-ahead's rough rule.
void imagineHit(Grid& block, int c, int r) {
    block[c][r] = afterRoughHit(block[c][r]);
}

}  // namespace

HumanPlayer::HumanPlayer(const HumanOptions& options, std::uint32_t seed)
    : options_(options),
      random_(seed ^ 0x9e3779b9u ^ options.own_seed),
      sights_(static_cast<size_t>(std::max(0, options.reaction_ticks)) + 1) {}

std::optional<int> HumanPlayer::expectedLanding(const Grid& block, BallModel ball,
                                                const std::vector<int>& barSince, int barW,
                                                int barY, int bouncesForeseen) {
    static const Grid kOpenGrid{};
    Grid imagined = block;
    int bounces = 0;
    for (int t = 1; t <= kLookAhead; ++t) {
        const Grid& now = bounces < bouncesForeseen ? imagined : kOpenGrid;
        bool bounced = false;
        ball.step(now, t & 1, [&](int c, int r) {
            bounced = true;
            imagineHit(imagined, c, r);
        });
        bounces += bounced;
        if (ball.dy <= 0 || ball.aheadY() + 7 <= barY - 3) continue;
        if (t > static_cast<int>(barSince.size())) return ball.aheadX();
        // Already played: the hand knows where the bar was. Near enough, the person takes the
        // ball as caught (a ball really missed is lost whatever the hand does next), and knows
        // that a bar's end sends it back the way it came.
        const int bar = barSince[static_cast<size_t>(t - 1)];
        if (std::abs(ball.aheadX() - bar) > barW + 7 + kCatchSlack) return std::nullopt;
        ball.dx = directionAfterBar(ball, bar, barW);
        ball.dy = -1;
    }
    return std::nullopt;
}

void HumanPlayer::beforeTick(Simulation& sim) {
    const Game& g = sim.game();
    see(g);
    if (seen_ <= options_.reaction_ticks) return;  // nothing seen yet
    // What the eye reports now happened reaction_ticks ago.
    const int seenNow = seen_ - 1 - options_.reaction_ticks;
    const Sight& sight = view(seenNow);
    if (sight.playing) {
        launch_x_ = -1;
        follow(sim, sight.ball, seenNow);
        return;
    }
    descending_ = false;
    const bool resting = !g.form.start.enabled && !g.form.next_b.enabled && !g.state.playing;
    // Click only on a ball that really rests: a click in play would explode it.
    if (resting) {
        launch(sim);
    } else if (launched_at_ > seenNow) {
        // Launched since: the person knows how the ball left the bar.
        follow(sim, launched_, launched_at_);
    }
}

void HumanPlayer::see(const Game& g) {
    const GameState& s = g.state;
    Sight& sight = sights_[static_cast<size_t>(seen_) % sights_.size()];
    ++seen_;
    sight.ball = BallModel{s.ball_x[0], s.ball_y[0], s.ball_dx[0], s.ball_dy[0], s.speed};
    sight.playing = s.playing;
    sight.bar_x = s.bar_x;
    for (int c = 0; c < kGridColumns; ++c) {
        for (int r = 0; r < kGridRows; ++r) sight.block[c][r] = seenCode(s.block, c, r);
    }
}

void HumanPlayer::launch(Simulation& sim) {
    if (launch_x_ < 0) {
        const int left = std::max(kLaunchLeftmost, options_.launch_x - options_.launch_scatter);
        const int right = std::min(kLaunchRightmost, options_.launch_x + options_.launch_scatter);
        launch_x_ = uniformInt(random_, left, std::max(left, right));
    }
    moveHandToward(sim, launch_x_);
    if (hand_x_ != launch_x_) return;
    sim.apply(GameEvent::down(MouseButton::Left));
    sim.apply(GameEvent::up(MouseButton::Left));
    const GameState& s = sim.game().state;
    launched_at_ = seen_ - 1;
    launched_ = BallModel{s.ball_x[0], s.ball_y[0], s.ball_dx[0], s.ball_dy[0], s.speed};
    launch_x_ = -1;
}

void HumanPlayer::follow(Simulation& sim, const BallModel& ball, int number) {
    const Game& g = sim.game();
    const bool down = ball.dy > 0;
    if (down && !descending_) aim_offset_ = static_cast<int>(std::lround(drawAimError()));
    descending_ = down;
    // The bar in every view since: the hand knows where it was.
    std::vector<int> barSince;
    for (int later = number + 1; later < seen_; ++later) barSince.push_back(view(later).bar_x);
    const auto landing =
        expectedLanding(view(seen_ - 1 - options_.reaction_ticks).block, ball, barSince,
                        g.state.bar_w, g.state.bar_y, options_.bounces_foreseen);
    // A flight the person cannot follow to its end: keep under the ball.
    const int target = landing ? *landing + aim_offset_ : ball.x;
    moveHandToward(sim, target);
}

void HumanPlayer::moveHandToward(Simulation& sim, int x) {
    x = std::clamp(x, 0, 400);
    const int step = std::clamp(x - hand_x_, -options_.hand_speed, options_.hand_speed);
    hand_x_ += step;
    sim.apply(GameEvent::move(hand_x_));
}

double HumanPlayer::drawAimError() {
    // Box-Muller on the person's own generator: the same seed gives the same person everywhere.
    const double u1 = 1.0 - uniformUnit(random_);
    const double u2 = uniformUnit(random_);
    return options_.aim_error * std::sqrt(-2.0 * std::log(u1)) *
           std::cos(2.0 * std::numbers::pi * u2);
}

SeedRun playAsHuman(const std::filesystem::path& mapFile, int seed, const HumanOptions& options,
                    int maxTicks, const StopCheck& stop,
                    const std::function<void(int ticks)>& progress) {
    HumanPlayer person(options, static_cast<std::uint32_t>(seed));
    return playStage(
        mapFile, seed, maxTicks, [&](Simulation& sim) { person.beforeTick(sim); }, stop, progress);
}
