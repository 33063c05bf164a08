#include "records/score_record.h"

#include "courses/course_table.h"
#include "engine/game.h"
#include "platform/integer.h"
#include "platform/text_codec.h"
#include "records/progress_file.h"

namespace {

// An absent pair is written as two lines of one space each.
constexpr const char* kAbsentLine = " ";

int headingLine(const Course& course) {
    return 2 * (course.record_order - 1);
}
int scoreLine(const Course& course) {
    return headingLine(course) + 1;
}

std::int32_t& slotOf(GameState& s, const Course& course) {
    return s.hi_score_of[static_cast<std::size_t>(course.slot)];
}

// Rewrites lines 0..35 of my_list in ascending order, so a shorter list grows to 36 lines and
// the lines after them stay as read. Pairs that start-up did not reach keep their lines.
void writePairs(Game& g) {
    GameState& s = g.state;
    LineList& lines = g.form.my_list;
    for (int order = 1; order <= kRecordPairs; ++order) {
        const Course& course = *courseByRecordOrder(order);
        const bool reached = order <= s.record_pairs_read;
        auto write = [&](int i, std::string text) {
            if (reached || i >= lines.count()) lines.replace(i, std::move(text));
        };
        const bool present = course.recorded_when(s);
        write(headingLine(course), present ? utf8ToSjis(course.record_heading) : kAbsentLine);
        write(scoreLine(course), present ? decimal(slotOf(s, course)) : kAbsentLine);
    }
}

}  // namespace

std::filesystem::path scoreRecordPath(const Game& g) {
    return g.folder / "成績.txt";
}

void readScoreRecord(Game& g) {
    GameState& s = g.state;
    LineList& lines = g.form.my_list;
    lines.loadFromFile(scoreRecordPath(g));
    s.record_pairs_read = 0;
    // Only the pairs that the writer would have written are read; headings never are.
    for (int order = 1; order <= kRecordPairs; ++order) {
        const Course& course = *courseByRecordOrder(order);
        if (course.recorded_when(s)) slotOf(s, course) = lines.integerAt(scoreLine(course));
        s.record_pairs_read = order;
    }
}

void saveRecords(Game& g) {
    GameState& s = g.state;
    if (s.score > s.hi_score) s.hi_score = s.score;
    if (const Course* course = courseByNumber(s.corse_no)) slotOf(s, *course) = s.hi_score;
    if (s.record_pairs_read >= 0) {
        writePairs(g);
        g.form.my_list.saveToFile(scoreRecordPath(g));
    }
    writeProgress(g);
}

void grade_bClick(Game& g) {
    // Read afresh from the disk: the panel shows the file as the last save left it.
    LineList file;
    file.loadFromFile(scoreRecordPath(g));
    std::vector<std::string> shown;
    shown.reserve(file.lines().size());
    for (const std::string& line : file.lines()) shown.push_back(sjisToUtf8(line));
    g.form.grade_l.lines = std::move(shown);
    g.form.grade_box.visible = true;
    g.form.c_l.caption = "◆コピー＆ペーストして、ホームページのゲストブックに書き込もう。";
}

void Button11Click(Game& g) {
    g.form.grade_box.visible = false;
}
