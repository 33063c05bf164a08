#pragma once

// The bar steered by held keys or a pad's stick: state that the game tick samples once a tick,
// as a pointer's moves are sampled by the window. A press moves the bar at once by a first short
// step, so a tap nudges it a few pixels; held, each tick's step grows to the fastest, so the bar
// crosses the field in well under a second. Both directions held cancel out. A stick tilted sets
// the speed directly, in proportion to its tilt; keys held win over it.
class BarSteering {
  public:
    static constexpr int kFirstStep = 4;     // pixels: a tap
    static constexpr int kStepGrowth = 2;    // pixels more each tick held
    static constexpr int kFastestStep = 16;  // pixels a tick, a stick tilted all the way too
    static constexpr int kFullTilt = 1000;

    enum class Direction { Left, Right };

    // The step the press makes at once: 0 when the other direction is held as well.
    int press(Direction d);
    void release(Direction d);
    // -kFullTilt (all the way left) .. kFullTilt (right).
    void tilt(int per_mille);
    // The pointer took over: keys and stick count again only once pressed or moved anew.
    void forget();

    // Pixels the bar moves at this tick (negative: to the left); advances the hold.
    int stepThisTick();

    bool steering() const { return direction() != 0 || tilt_ != 0; }

  private:
    int direction() const { return (right_ ? 1 : 0) - (left_ ? 1 : 0); }
    int heldStep() const;

    bool left_ = false;
    bool right_ = false;
    int held_ticks_ = 0;  // since the held direction last changed
    int tilt_ = 0;
};
