#pragma once

#include <array>
#include <utility>
#include <vector>

#include "stages/cell_grid.h"
#include "stages/stage_design.h"

// Which breakable blocks of a stage the ball can ever clear, by touching them or by the area of
// a block it can touch. The ball enters from the bottom of the field and passes every cell that
// is empty or breakable; indestructible blocks (13) and hardening blocks (26, which turn into
// 13 when hit) are walls. Bombs, SUPER, row and circle blocks clear their areas, walls included,
// and a lit fuse burns through every fuse block joined to it.
//
// The field is [c][r] for columns 0..11 and rows 0..21: the play cells 1..10 x 1..20 and the ring
// of margin cells around them.
using StageField = CellGrid<kPlayColumns + 2, kPlayRows + 2, int>;

// The cells of a stage that the search looks at.
StageField stageField(const StageDesign& stage);

struct ReachOptions {
    // Ball explosions (a left click) the player may spend: each clears the 3 x 3 square around a
    // cell the ball can be in.
    int explosions = 0;
};

// The play cells holding a breakable block (or one a magenta or spreading block would put
// there) that nothing can ever clear, as (column, row) pairs.
std::vector<std::pair<int, int>> unreachableBlocks(const StageField& field,
                                                   ReachOptions options = {});

// True when one hit on some block the ball can reach clears every breakable block: a white
// circle, any block of a fuse that joins them all, or a bomb, SUPER or row block whose area
// holds them all. Then the whole stage can go in one flight from the bar, combo unbroken.
bool oneHitClearsAll(const StageField& field);
