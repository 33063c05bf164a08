#include "courses/result.h"

#include "courses/course_table.h"
#include "engine/game.h"
#include "platform/integer.h"

namespace {

struct RankStep {
    std::int32_t above;  // the score must be greater than this
    std::string_view rank;
};

constexpr RankStep kRanks[] = {
    {1000, "F"},
    {10000, "E"},
    {50000, "D"},
    {100000, "C"},
    {200000, "B"},
    {500000, "A"},
    {1000000, "S"},
    {2000000, "SS"},
    {5000000, "SSS"},
    {9000000, "XXX"},
    {10000000, "999"},
    {15000000, "Zelvonian"},
    {20000000, "VURAREZOVU"},
    {1000000000, "END OF CENTURY"},
};

}  // namespace

std::string_view rankFor(std::int32_t score) {
    std::string_view rank = "G";
    for (const RankStep& step : kRanks) {
        if (score > step.above) rank = step.rank;
    }
    return rank;
}

void showResult(Game& g) {
    GameState& s = g.state;
    Form& f = g.form;
    // Compared with the best score from before the run, which the course choice copied in.
    f.end_get_hiscore.visible = s.hi_score < s.score;
    if (const Course* course = courseByNumber(s.corse_no);
        course && !course->result_title.empty()) {
        f.end_corse_l.caption = course->result_title;
    }
    f.end_score_l.caption = "SCORE >> " + decimal(s.score);
    if (s.score > s.hi_score) s.hi_score = s.score;
    f.end_hi_l.caption = "(HI:" + decimal(s.hi_score) + ")";
    f.end_rank_l.caption = rankFor(s.score);
    f.end_box.visible = true;
}
