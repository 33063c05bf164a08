#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/cue.h"
#include "platform/canvas.h"

#include "stages/cell_grid.h"

// Every variable of the game. It lives for the whole run, starts zeroed and is shared by every
// handler. Texts are UTF-8 (decoded from Shift-JIS where they come from a file).

constexpr std::int32_t kDefaultSpeed = 9;
constexpr std::int32_t kDefaultBarW = 35;
constexpr std::int32_t kBannerY = 225;

constexpr int kGridColumns = 20;
constexpr int kGridRows = 100;

// [column][row], stored column by column. The play cells are columns 1..10 and rows 1..20;
// every other cell is margin: real storage, never drawn, never counted for the stage clear.
using Grid = CellGrid<kGridColumns, kGridRows>;

constexpr bool inGrid(int c, int r) {
    return Grid::contains(c, r);
}
constexpr bool isPlayCell(int c, int r) {
    return c >= 1 && c <= 10 && r >= 1 && r <= 20;
}

// How a stage ended; the first ending of a stage is kept, and its captions are set from it.
enum class Ending { None, Cleared, GameOver, TimeOver };

// One thing a field pass drew for a play cell [c][r], with the values the step computed for it:
// a block (v is the colour phase), the red flash of a spreader that grew, or one frame v of a
// running effect (shown: the number a popup shows, or the block's code).
struct FieldMark {
    enum class Kind : std::uint8_t {
        Block,
        SpreadFlash,
        GreyFrame,
        CrossFlash,
        PinkFrame,
        Break,
        TimeDown,
        TimeUp,
        HpUp,
        HpDown,
        Ex,
        ExPlus,
        Fuse,
        Rings,
        Beam,
    };
    Kind kind;
    std::int8_t c, r;
    std::int32_t v;
    std::int32_t shown = 0;
    bool operator==(const FieldMark&) const = default;
};

// What the tick's steps leave for the frame to draw: the field passes' marks in the order they
// were made, the centres (in cells) of the white circles a whole-field clear grew this tick,
// and the font style the frame's texts start from (whatever the drawing before it left).
struct FieldFrame {
    std::vector<FieldMark> marks;
    std::vector<std::pair<std::int32_t, std::int32_t>> white_circles;
    FontStyle font;
    bool operator==(const FieldFrame&) const = default;
};

// The music switch's values, as the progress file keeps them. Any other number read from the
// file is kept as read and is neither: nothing plays, and the button keeps its design caption.
constexpr std::string_view kMusicOn = "1";
constexpr std::string_view kMusicOff = "0";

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
    std::string music_flag;  // kMusicOn, kMusicOff, another number read, or empty: never set

    bool playing = false;
    bool all_broken = false;
    bool hide_banner = false;
    Ending ending = Ending::None;

    // What the last frame drew, so that its bar can be drawn again at once on a mouse move:
    // which balls of the trail were in the flash colours (by entry), and which start of the game
    // tick the frame belongs to (the tick timer's count of starts; -1 before any frame).
    std::array<bool, 6> trail_flash{};
    int frame_of_start = -1;
    FieldFrame frame;
    // What happened since the driver last took the cues (sounds, the trace); play never reads it.
    Cues cues;
    // The font style the field's canvas was left in by the last drawing of a label or banner.
    FontStyle canvas_font;

    // Which stored values the game knows: read at start-up, or set by the player (初期化, the
    // music switch). A save writes what it knows; a stored value it does not know it never
    // lowers: it merges it with what play earned, or keeps the line as stored.
    std::array<bool, 11> progress_known{};  // by line of dat/my.dat
    std::array<bool, 18> record_known{};    // by slot of hi_score_of

    bool operator==(const GameState&) const = default;
};

inline bool musicOn(const GameState& s) {
    return s.music_flag == kMusicOn;
}

// Tells the driver what just happened, with the combo as it stands now.
inline void giveCue(GameState& s, CueKind kind, std::int32_t code = 0) {
    s.cues.push_back({kind, code, s.combo});
}
