#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "stages/cell_grid.h"

// Every variable of the game. It lives for the whole run, starts zeroed and is shared by every
// handler. Texts are UTF-8 (decoded from Shift-JIS where they come from a file).

constexpr std::int32_t DEFAULT_SPEED = 9;
constexpr std::int32_t DEFAULT_BAR_W = 35;
constexpr std::int32_t BANNER_Y = 225;

constexpr int GRID_COLUMNS = 20;
constexpr int GRID_ROWS = 100;

// [column][row], stored column by column. The play cells are columns 1..10 and rows 1..20;
// every other cell is margin: real storage, never drawn, never counted for the stage clear.
using Grid = CellGrid<GRID_COLUMNS, GRID_ROWS>;

constexpr bool inGrid(int c, int r) {
    return Grid::contains(c, r);
}
constexpr bool isPlayCell(int c, int r) {
    return c >= 1 && c <= 10 && r >= 1 && r <= 20;
}

struct GameState {
    Grid block{};
    Grid block_fx{};
    Grid block_pt{};

    // Entry 0 is the ball; entries 1..6 of ball_x and ball_y are its trail.
    std::array<std::int32_t, 10> ball_x{};
    std::array<std::int32_t, 10> ball_y{};
    std::array<std::int32_t, 10> ball_flash{};
    std::array<std::int32_t, 10> ball_dx{};
    std::array<std::int32_t, 10> ball_dy{};

    std::int32_t score = 0;
    std::int32_t hi_score = 0;
    std::int32_t combo = 0;
    std::int32_t time_left = 0;
    std::int32_t hp = 0;
    std::int32_t speed = 0;
    std::int32_t slow_timer = 0;
    std::int32_t bar_x = 0;
    std::int32_t bar_y = 0;
    std::int32_t bar_w = 0;
    std::int32_t bar_timer = 0;
    std::int32_t tick = 0;
    std::int32_t blink_tick = 0;
    std::int32_t corse_no = 0;
    std::int32_t stage_no = 0;
    std::int32_t died = 0;
    std::array<std::int32_t, 18> hi_score_of{};
    std::array<std::int32_t, 10> my_data{};

    std::string stage_title;
    std::string stage_author;
    std::string corse_name;
    std::string banner_1;
    std::string banner_2;
    std::string music_flag;

    bool playing = false;
    bool all_broken = false;
    bool hide_banner = false;

    // What the last frame drew, so that its bar can be drawn again at once on a mouse move:
    // which balls of the trail were in the flash colours (by entry), and which start of the game
    // tick the frame belongs to (the tick timer's count of starts; -1 before any frame).
    std::array<bool, 6> trail_flash{};
    int frame_of_start = -1;

    // Which stored values the game knows: read at start-up, or set by the player (初期化, the
    // music switch). A save writes what it knows; a stored value it does not know it never
    // lowers: it merges it with what play earned, or keeps the line as stored.
    std::array<bool, 11> progress_known{};  // by line of dat/my.dat
    std::array<bool, 18> record_known{};    // by slot of hi_score_of
};
