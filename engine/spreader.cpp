/*
 * Grows a block into one randomly drawn neighbour, and gives up for this tick if that cell is
 * taken. The bounds are the whole grid, so growth from column 10 can land in margin column 11.
 */
#include "engine/spreader.h"

#include "engine/game.h"
#include "engine/grid_cells.h"
#include "engine/random_draw.h"

void spreadFrom(Game& g, int c, int r) {
    GameState& s = g.state;
    const bool chance = drawMod(g.random, 200) == 0;
    if (!chance || !s.playing) return;

    // 0 right, 1 left, 2 up, 3 down.
    constexpr int directions[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    const auto& [dc, dr] = directions[drawMod(g.random, 4)];
    const int nc = c + dc;
    const int nr = r + dr;
    if (!inGrid(nc, nr) || cellAt(s.block, nc, nr) != 0) return;

    // Mostly another spreader; now and then a bomb, rarely a super bomb.
    setCell(s.block, nc, nr, 31);
    if (drawMod(g.random, 10) == 0) setCell(s.block, nc, nr, 10);
    // Both draws are made on each growth and the later one wins: if both give 0, the cell ends as
    // 14, not 10.
    if (drawMod(g.random, 20) == 0) setCell(s.block, nc, nr, 14);
    setCell(s.block_fx, nc, nr, 600);
    giveCue(s, CueKind::Spread, cellAt(s.block, nc, nr));
    s.frame.marks.push_back({FieldMark::Kind::SpreadFlash, static_cast<std::int8_t>(c),
                             static_cast<std::int8_t>(r), 0});
}
