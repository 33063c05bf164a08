#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "engine/game_state.h"
#include "sim/autopilot_proof.h"
#include "sim/ball_model.h"

class Simulation;
struct Game;

// The points of the field a resting ball is launched from by the person.
inline constexpr int kLaunchLeftmost = 8;
inline constexpr int kLaunchRightmost = 392;

// How the modelled person plays. The defaults are an ordinary player at the game's 64 ticks a
// second: the ball seen about 190 ms late, the bar put down some 14 px off where it was meant
// to go, the hand no faster than a quick flick of the mouse, launching from anywhere.
struct HumanOptions {
    int reaction_ticks = 12;     // what the eye sees now happened this many ticks ago
    double aim_error = 14;       // sigma of the aim's error in pixels, drawn once per descent
    int hand_speed = 24;         // the most pixels the hand moves the bar in one tick
    int bounces_foreseen = 2;    // block bounces the person follows ahead of the ball
    int launch_x = 200;          // where the person likes to launch a resting ball from...
    int launch_scatter = 192;    // ...and how far either way a launch strays from there
    std::uint32_t own_seed = 0;  // mixed into the person's own generator: like habits, own draws
};

// A model of a person at the mouse, for telling how hard a stage feels rather than whether it
// can be cleared. The person sees the field as it was reaction_ticks ago, without the stealth
// blocks (drawn black on black) and without the margin cells (never drawn); foresees the
// ball's flight through the walls and the next bounces_foreseen block bounces, and no further;
// aims the bar's middle at where that flight comes down, off by an error drawn afresh each time
// the ball is seen to start down; and moves the hand at most hand_speed pixels a tick. A resting
// ball is launched, once the person has seen it rest, from a point drawn at random within
// launch_scatter of launch_x on the field.
// The person never explodes nor mirrors the ball. Its own draws come from its own generator,
// so the game's random source sees the same draws as under any other player.
class HumanPlayer {
  public:
    HumanPlayer(const HumanOptions& options, std::uint32_t seed);

    void beforeTick(Simulation& sim);

    // Where the person, seeing `ball` over `block` (as the person sees them), expects the ball
    // to come down next: its x one step before the bar test meets it. The first
    // barSince.size() ticks of the flight have already been played, the bar then at
    // barSince[t - 1]: a landing among them bounces off the bar (its ends turning the ball
    // back) when the bar was under the ball, and is lost (nothing expected) when it was not.
    // Nothing either when the flight does not come down within the look-ahead.
    static std::optional<int> expectedLanding(const Grid& block, BallModel ball,
                                              const std::vector<int>& barSince, int barW, int barY,
                                              int bouncesForeseen);

  private:
    struct Sight {
        BallModel ball;
        bool playing = false;
        int bar_x = 0;
        Grid block{};
    };
    void see(const Game& g);
    const Sight& view(int number) const {
        return sights_[static_cast<size_t>(number) % sights_.size()];
    }
    void launch(Simulation& sim);
    // Aims at the landing of `ball`, as it was at view `number`, over the blocks the person sees.
    void follow(Simulation& sim, const BallModel& ball, int number);
    void moveHandToward(Simulation& sim, int x);
    double drawAimError();

    HumanOptions options_;
    std::mt19937 random_;
    std::vector<Sight> sights_;  // a ring of the last reaction_ticks + 1 views
    int seen_ = 0;               // views taken so far
    int hand_x_ = 200;
    int launch_x_ = -1;        // where this rest's launch goes, -1 before it is chosen
    int launched_at_ = -1;     // the view taken as the person last launched
    BallModel launched_;       // the ball as the launch left it
    bool descending_ = false;  // the ball was last seen going down
    int aim_offset_ = 0;
};

// Plays the map once as the person under one seed (the game's and the person's), for at most
// maxTicks ticks; see playStage.
SeedRun playAsHuman(const std::filesystem::path& mapFile, int seed, const HumanOptions& options,
                    int maxTicks, const StopCheck& stop = {},
                    const std::function<void(int ticks)>& progress = {});
