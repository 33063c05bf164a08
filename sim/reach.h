#pragma once

#include "engine/game_state.h"
#include "stages/block_kinds.h"
#include "stages/stage_design.h"

// A block the autopilot wants to break: one of the known codes that counts for the clear.
constexpr bool isTarget(int code) {
    return code >= 1 && code <= kHighestBlockCode && countsForClear(code);
}

// Which blocks the ball can get at, seen from the cell that holds field point (x, y).
class Reach {
  public:
    Reach(const Grid& block, int x, int y);

    // Blocks worth breaking that no way leads to, even breaking every such block on the way:
    // walls of blocks that never break shut them in.
    int sealedTargets() const { return sealed_; }
    // Blocks worth breaking that border the empty cells the ball flies in now.
    int exposedTargets() const { return exposed_; }

  private:
    int sealed_ = 0;
    int exposed_ = 0;
};
