#include "engine/stage_start.h"

#include <string>

#include "engine/game.h"
#include "platform/error.h"
#include "platform/integer.h"
#include "platform/text_codec.h"
#include "platform/translation.h"
#include "stages/map_file.h"

namespace {

static_assert(map_layout::kColumns <= kGridColumns && map_layout::kRows <= kGridRows,
              "every cell of a map has its cell in the game's grid");
constexpr int kFieldFxColumns = 19;
constexpr int kFieldFxRows = 29;

}  // namespace

std::string mapName(std::int32_t course, std::int32_t stage) {
    return "dat/" + mapFileName(course, stage);
}

void loadMap(Game& g, std::int32_t course, std::int32_t stage) {
    LineList& lines = g.form.list2;
    if (const OwnCourse* own = ownCourseByNumber(g.ownCourses, course)) {
        // Read and checked whole when the game started; a stage past the ten is the same
        // missing file it would be in dat/.
        if (stage < 0 || stage >= OwnCourse::kStages) {
            throw GameError(fillPlaces(translate("messages", "%1: the course has no stage %2"),
                                       {own->fileName, decimal(stage)}));
        }
        lines.loadFromBytes(
            own->maps[static_cast<std::size_t>(stage)],
            fillPlaces(translate("messages", "%1, stage %2"), {own->fileName, decimal(stage)}));
    } else {
        lines.loadFromFile(g.files.content(mapName(course, stage)));
    }

    // Cell by cell, so a bad line leaves the cells before it loaded and the rest as they were.
    GameState& s = g.state;
    for (int c = 0; c < map_layout::kColumns; ++c) {
        for (int r = 0; r < map_layout::kRows; ++r) {
            s.block[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
                lines.integerAt(map_layout::codeLine(c, r), map_layout::kLines);
        }
    }
    s.ending = Ending::None;  // a new stage has not ended
    s.stage_title = sjisToUtf8(lines.line(map_layout::kTitleLine));
    s.stage_author = sjisToUtf8(lines.line(map_layout::kAuthorLine));
}

void startClick(Game& g) {
    GameState& s = g.state;
    g.form.score_l2.caption.clear();
    s.score = 0;
    s.died = 0;

    loadMap(g, s.corse_no, 0);

    if (s.stage_title.empty()) s.stage_title = "NonName";
    if (s.stage_author.empty()) s.stage_author = "UnKnow";
    s.banner_1 = "『" + s.stage_title + "』";
    s.banner_2 = "by " + s.stage_author;

    // The one-second clock waits for the launch; only the tick starts here.
    g.form.Timer1.setEnabled(true);
    s.playing = false;
    g.form.start.enabled = false;

    s.speed = kDefaultSpeed;
    s.time_left = 150;
    s.hp = 3;
    s.stage_no = 0;

    s.ball_x[0] = 200;
    s.ball_y[0] = 366;
    s.ball_dx[0] = 0;
    s.ball_dy[0] = 0;
    s.bar_x = 200;
    s.bar_y = 370;
    s.bar_w = kDefaultBarW;

    // Effects die with the old stage, margin cells around the field included.
    for (int c = 0; c < kFieldFxColumns; ++c) {
        for (int r = 0; r < kFieldFxRows; ++r) {
            s.block_fx[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = 0;
        }
    }
}
