#pragma once

class Simulation;

// A steady player for checking that a stage can be cleared. Before each tick it launches a
// resting ball from where its first flight meets a block soonest, and keeps the bar under the
// ball; when the ball is about to land it chooses, of the two ways the bar can send it back,
// the one whose flight breaks a block soonest. It never mirrors the ball, and explodes it only
// when allowed to: where the explosion opens the way to blocks the ball cannot otherwise reach,
// or, after a long while without a point, where it lays blocks open or blows them away.
// Deterministic: the same game gives the same moves.
class Autopilot {
  public:
    explicit Autopilot(bool mayExplode = false) : may_explode_(mayExplode) {}

    void beforeTick(Simulation& sim);

  private:
    void launch(Simulation& sim);
    void steer(Simulation& sim);

    bool may_explode_;
    int fruitless_landings_ = 0;  // landings where neither way out met a block in one flight
    int ticks_ = 0;
    int progress_tick_ = 0;  // the last tick that brought a point, or a new ball
    int last_score_ = 0;
};
