#pragma once

struct Game;

// A steady player for checking that a stage can be cleared. Before each tick it launches a
// resting ball from where its first flight meets a block soonest, and keeps the bar under the
// ball; when the ball is about to land it chooses, of the two ways the bar can send it back,
// the one whose flight breaks a block soonest. It never explodes or mirrors the ball.
// Deterministic: the same game gives the same moves.
class Autopilot {
  public:
    void beforeTick(Game& g);

  private:
    void launch(Game& g);
    void steer(Game& g);

    int fruitless_landings_ = 0;  // landings where neither way out met a block in one flight
};
