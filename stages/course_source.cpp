#include "stages/course_source.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/error.h"
#include "platform/integer.h"
#include "platform/translation.h"
#include "stages/stage_text.h"

namespace {

constexpr int kPlayColumns = StageDesign::kPlayColumns;
constexpr int kPlayRows = StageDesign::kPlayRows;
constexpr int kHighestCode = kHighestBlockCode;

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    while (!(text = trimmed(text)).empty()) {
        const size_t space = text.find_first_of(" \t");
        result.push_back(text.substr(0, space));
        text = space == std::string_view::npos ? std::string_view() : text.substr(space);
    }
    return result;
}

// Walks the source line by line and knows where it is, so that every complaint can say where.
class SourceReader {
  public:
    // With `problems`, a mistake is written down there and reading goes on; without, it throws.
    SourceReader(std::string_view text, std::string_view fileName,
                 std::vector<std::string>* problems = nullptr)
        : text_(text), fileName_(fileName), problems_(problems) {
        while (!text.empty()) {
            const size_t newline = text.find('\n');
            lines_.push_back(text.substr(0, newline));
            text =
                newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        }
    }

    // The next line that is not a comment (nor blank, unless blanks are wanted), trimmed;
    // nullopt at the end of the file.
    std::optional<std::string_view> next(bool skipBlank = true) {
        while (index_ < lines_.size()) {
            lineNumber_ = static_cast<int>(++index_);
            const std::string_view line = trimmed(lines_[index_ - 1]);
            if (line.starts_with('#')) continue;
            if (line.empty() && skipBlank) continue;
            return line;
        }
        lineNumber_ = static_cast<int>(lines_.size());
        return std::nullopt;
    }

    // Where the line last returned by next() starts in the text, and where the line after it
    // starts (the end of the text for the last line).
    size_t lineStart() const {
        return static_cast<size_t>(lines_[index_ - 1].data() - text_.data());
    }
    size_t lineEnd() const {
        return index_ < lines_.size() ? static_cast<size_t>(lines_[index_].data() - text_.data())
                                      : text_.size();
    }
    std::string_view text() const { return text_; }

    // Passes over lines up to the next line that starts a stage, which next() then returns.
    void skipToNextStage() {
        while (index_ < lines_.size() && !startsStage(lines_[index_])) ++index_;
    }
    static bool startsStage(std::string_view line) { return trimmed(line).starts_with("stage "); }

    // Where the reader stands, to come back to: next() then returns the line it returned after
    // `position` was taken. giveBack() returns the line last read once more.
    size_t position() const { return index_; }
    void rewind(size_t position) { index_ = position; }
    void giveBack() { --index_; }

    // Whether mistakes are written down rather than thrown.
    bool tolerant() const { return problems_ != nullptr; }

    void setStage(std::optional<int> stage) { stage_ = stage; }
    void setRow(std::optional<int> row) { row_ = row; }

    // The complaint after the file, the line and, where they are known, the stage and the grid
    // row; one sentence in the player's language. The file name comes first in every language.
    [[noreturn]] void fail(const std::string& what) const { throw GameError(where(what)); }

    // A mistake the reader can go on after: thrown when reading strictly, otherwise written down
    // and its complaint returned.
    std::string complain(const std::string& what) const {
        if (!problems_) fail(what);
        problems_->push_back(where(what));
        return problems_->back();
    }

  private:
    std::string where(const std::string& what) const {
        const std::string file(fileName_);
        const std::string line = std::to_string(lineNumber_);
        if (!stage_)
            return fillPlaces(translate("stage-readers", "%1 line %2: %3"), {file, line, what});
        const std::string stage = std::to_string(*stage_);
        if (!row_) {
            return fillPlaces(translate("stage-readers", "%1 line %2, stage %3: %4"),
                              {file, line, stage, what});
        }
        return fillPlaces(translate("stage-readers", "%1 line %2, stage %3, row %4: %5"),
                          {file, line, stage, std::to_string(*row_), what});
    }

    std::string_view text_;
    std::string_view fileName_;
    std::vector<std::string>* problems_;
    std::vector<std::string_view> lines_;
    size_t index_ = 0;
    int lineNumber_ = 0;
    std::optional<int> stage_;
    std::optional<int> row_;
};

// "title: ..." or "author: ...": the text after the colon, which must have a Shift-JIS form.
// Without the line the stage cannot be read at all, however tolerant the reader; a text without
// a Shift-JIS form is kept by a tolerant reader, for the author to mend.
std::string labelledText(SourceReader& reader, std::string_view label) {
    const auto line = reader.next();
    const std::string prefix = std::string(label) + ":";
    if (!line || !line->starts_with(prefix)) {
        reader.fail(fillPlaces(translate("stage-readers", "expected \"%1 <text>\""), {prefix}));
    }
    const std::string text(trimmed(line->substr(prefix.size())));
    if (const auto problem = stageTextProblem(text, label)) reader.complain(*problem);
    return text;
}

// What is wrong with one grid cell's text, or nothing.
std::optional<std::string> cellProblem(std::string_view cell, int column) {
    if (cell == "..") return std::nullopt;
    const std::string columnText = std::to_string(column);
    if (cell.size() != 2 ||
        !std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return fillPlaces(
            translate("stage-readers",
                      "column %1: cell \"%2\" is neither \"..\" nor a two-digit block code"),
            {columnText, cell});
    }
    const int code = *integerOf(cell);
    if (code < 1 || code > kHighestCode) {
        return fillPlaces(
            translate("stage-readers", "column %1: unknown block code %2 (codes are 01..32)"),
            {columnText, cell});
    }
    return std::nullopt;
}

int cellCode(std::string_view cell) {
    return cell == ".." ? 0 : *integerOf(cell);
}

// Rows from `row` down to the last that the grid lacks: their cells stand empty and marked.
void markMissingRows(StageDesign& stage, int row, const std::string& mistake) {
    for (; row <= kPlayRows; ++row) {
        for (int column = 1; column <= kPlayColumns; ++column) {
            stage.unread_cells.push_back({column, row, "", mistake});
        }
    }
}

void readGrid(SourceReader& reader, StageDesign& stage) {
    for (int row = 1; row <= kPlayRows; ++row) {
        reader.setRow(row);
        const auto line = reader.next(false);
        // A tolerant reader meets the next stage where a stage was cut off.
        const bool nextStage = reader.tolerant() && line && SourceReader::startsStage(*line);
        if (!line || line->empty() || line->starts_with("margin") || *line == "end" || nextStage) {
            const std::string mistake = reader.complain(
                fillPlaces(translate("stage-readers", "the grid needs 20 rows; row %1 is missing"),
                           {std::to_string(row)}));
            if (line) reader.giveBack();
            markMissingRows(stage, row, mistake);
            return;
        }
        const std::vector<std::string_view> cells = words(*line);
        std::string countMistake;
        if (cells.size() != kPlayColumns) {
            countMistake = reader.complain(
                fillPlaces(translate("stage-readers", "expected 10 cells, found %1"),
                           {std::to_string(cells.size())}));
        }
        for (int column = 1; column <= kPlayColumns; ++column) {
            const auto at = static_cast<size_t>(column - 1);
            if (at >= cells.size()) {
                stage.unread_cells.push_back({column, row, "", countMistake});
            } else if (column == kPlayColumns && cells.size() > kPlayColumns) {
                // The cells past the last column stay with it, where they stood.
                const std::string rest(
                    line->substr(static_cast<size_t>(cells[at].data() - line->data())));
                stage.unread_cells.push_back({column, row, rest, countMistake});
            } else if (const auto problem = cellProblem(cells[at], column)) {
                stage.unread_cells.push_back(
                    {column, row, std::string(cells[at]), reader.complain(*problem)});
            } else {
                stage.block[column][row] = cellCode(cells[at]);
            }
        }
    }
}

// What is wrong with one "margin <column> <row> <code>" line, or nothing, the cell then set.
std::optional<std::string> takeMarginLine(std::string_view line, StageDesign& stage,
                                          std::set<std::pair<int, int>>& placed) {
    const std::vector<std::string_view> parts = words(line);
    if (parts.empty() || parts[0] != "margin") {
        return fillPlaces(
            translate("stage-readers",
                      "expected \"margin <column> <row> <code>\" or \"end\", found \"%1\""),
            {line});
    }
    if (parts.size() != 4) {
        return translate("stage-readers", "a margin line is \"margin <column> <row> <code>\"");
    }
    const auto column = integerOf(parts[1]);
    const auto row = integerOf(parts[2]);
    const auto code = integerOf(parts[3]);
    if (!column || !row || !code) {
        return translate("stage-readers", "margin column, row and code must be numbers");
    }
    const std::string cell[] = {std::to_string(*column), std::to_string(*row)};
    // The map file holds columns 0..10 only; a block further right would be lost.
    if (*column < 0 || *column >= StageDesign::kColumns || *row < 0 || *row >= StageDesign::kRows) {
        return fillPlaces(translate("stage-readers",
                                    "margin cell %1 %2 is outside the map (columns "
                                    "0..10, rows 0..99)"),
                          {cell[0], cell[1]});
    }
    if (StageDesign::isPlayCell(*column, *row)) {
        return fillPlaces(
            translate("stage-readers", "margin cell %1 %2 is a play cell; put it in the grid"),
            {cell[0], cell[1]});
    }
    if (*code < 1 || *code > kHighestCode) {
        return fillPlaces(translate("stage-readers", "unknown block code %1 (codes are 1..32)"),
                          {std::to_string(*code)});
    }
    if (!placed.insert({*column, *row}).second) {
        return fillPlaces(translate("stage-readers", "margin cell %1 %2 is given twice"),
                          {cell[0], cell[1]});
    }
    stage.block[*column][*row] = *code;
    return std::nullopt;
}

// "margin <column> <row> <code>" lines up to "end". A tolerant reader keeps a line it cannot
// take, and ends a stage without "end" where the next one starts.
void readMarginsAndEnd(SourceReader& reader, StageDesign& stage) {
    std::set<std::pair<int, int>> placed;
    while (true) {
        const auto line = reader.next();
        if (!line || (reader.tolerant() && SourceReader::startsStage(*line))) {
            stage.mistakes.push_back(
                reader.complain(translate("stage-readers", "the stage has no \"end\"")));
            if (line) reader.giveBack();
            return;
        }
        if (*line == "end") return;
        if (const auto problem = takeMarginLine(*line, stage, placed)) {
            stage.mistakes.push_back(reader.complain(*problem));
            stage.unread_lines.emplace_back(*line);
        }
    }
}

}  // namespace

bool isShippedCourseName(std::string_view fileName) {
    try {
        courseNumberFromFileName(fileName);
        return true;
    } catch (const GameError&) {
        return false;
    }
}

int courseNumberFromFileName(std::string_view fileName) {
    constexpr std::string_view prefix = "course";
    constexpr std::string_view suffix = ".stages";
    std::optional<int> number;
    if (fileName.starts_with(prefix) && fileName.ends_with(suffix) &&
        fileName.size() > prefix.size() + suffix.size()) {
        number = integerOf(
            fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size()));
    }
    if (!number || std::find(std::begin(kCourseNumbers), std::end(kCourseNumbers), *number) ==
                       std::end(kCourseNumbers)) {
        throw GameError(
            fillPlaces(translate("stage-readers",
                                 "%1: not a course source; name it course<N>.stages for one of "
                                 "the courses 1..9, -1..-6, -10..-12"),
                       {fileName}));
    }
    return *number;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCourseTitleLabel = "course:";

// The lines of a stage's text that are no comment, trimmed: what a stage that could not be read
// keeps when it is written anew.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, newline));
        if (!line.empty() && !line.starts_with('#')) lines.emplace_back(line);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    }
    return lines;
}

std::string uncheckedSourceText(const StageDesign& stage);

// Reads a course source. Without `problems`, the first mistake throws. With it, every mistake
// is listed there and reading goes on, losing nothing: a stage keeps what it could read of its
// title, author and cells (see StageDesign for what it keeps of the rest); a stage without its
// title or author line stands empty, its text kept; lines outside any stage stay before the next
// stage; stages are taken in their order whatever their numbers, and stages missing at the end
// are added empty.
CourseDesign parseCourseText(std::string_view text, std::string_view fileName, int number,
                             std::vector<std::string>* problems = nullptr) {
    CourseDesign course;
    course.number = number;
    SourceReader reader(text, fileName, problems);
    size_t afterLastStage = 0;
    while (const auto line = reader.next()) {
        const size_t stageStart = reader.lineStart();
        const size_t afterStageLine = reader.position();
        const int expected = static_cast<int>(course.stages.size());
        const std::vector<std::string_view> parts = words(*line);
        // The course's own name, before its first stage; kept with the lines before stage 0.
        if (expected == 0 && line->starts_with(kCourseTitleLabel)) {
            if (!course.title.empty()) {
                reader.complain(translate("stage-readers", "the course has two \"course:\" lines"));
                continue;
            }
            course.title = std::string(trimmed(line->substr(kCourseTitleLabel.size())));
            if (const auto problem = stageTextProblem(course.title, "course")) {
                course.title.clear();
                reader.complain(*problem);
            }
            continue;
        }
        if (parts.size() != 2 || parts[0] != "stage" || !integerOf(parts[1])) {
            reader.complain(
                fillPlaces(translate("stage-readers", "expected \"stage %1\", found \"%2\""),
                           {std::to_string(expected), *line}));
            // The lines stay before the next stage, as they stand.
            reader.skipToNextStage();
            continue;
        }
        // A tolerant reader takes the stages by their place; a stage written anew is numbered so.
        const int written = *integerOf(parts[1]);
        const int stageNumber = reader.tolerant() ? expected : written;
        reader.setStage(written);
        std::optional<std::string> misnumbered;
        if (written < expected) {
            misnumbered = reader.complain(fillPlaces(
                translate("stage-readers", "stage %1 is given twice"), {std::to_string(written)}));
        } else if (written != expected) {
            misnumbered = reader.complain(fillPlaces(
                translate("stage-readers", "stage %1 is missing (stages go 0..9 in order)"),
                {std::to_string(expected)}));
        }
        reader.setStage(stageNumber);
        if (stageNumber >= CourseDesign::kStages) {
            // What follows stays after the last stage, as it stands.
            reader.complain(translate("stage-readers", "a course has stages 0..9 only"));
            break;
        }

        StageDesign stage;
        stage.number = stageNumber;
        if (misnumbered) stage.mistakes.push_back(*misnumbered);
        bool keptAsText = false;
        try {
            stage.title = labelledText(reader, "title");
            stage.author = labelledText(reader, "author");
            readGrid(reader, stage);
            reader.setRow(std::nullopt);
            readMarginsAndEnd(reader, stage);
        } catch (const GameError& mistake) {
            if (!reader.tolerant()) throw;
            // Without its head the stage cannot be read: it stands empty, its text kept.
            keptAsText = true;
            stage = StageDesign();
            stage.number = stageNumber;
            if (misnumbered) stage.mistakes.push_back(*misnumbered);
            stage.mistakes.push_back(mistake.what());
            problems->push_back(mistake.what());
            reader.rewind(afterStageLine);
            reader.skipToNextStage();
        }
        reader.setStage(std::nullopt);
        reader.setRow(std::nullopt);

        stage.lines_before = text.substr(afterLastStage, stageStart - afterLastStage);
        afterLastStage = reader.lineEnd();
        stage.text_as_read = text.substr(stageStart, afterLastStage - stageStart);
        if (keptAsText) stage.unread_lines = linesOf(stage.text_as_read);
        stage.written_as_read = uncheckedSourceText(stage);
        course.stages.push_back(std::move(stage));
    }
    course.lines_after = text.substr(afterLastStage);
    if (course.stages.size() != CourseDesign::kStages) {
        const std::string missing = reader.complain(
            fillPlaces(translate("stage-readers", "stage %1 is missing (a course has stages 0..9)"),
                       {std::to_string(course.stages.size())}));
        const size_t firstMissing = course.stages.size();
        while (course.stages.size() < CourseDesign::kStages) {
            StageDesign added = newEmptyStage(static_cast<int>(course.stages.size()));
            // A new stage starts on a line of its own, whatever the file ended with.
            added.lines_before = "\n";
            course.stages.push_back(std::move(added));
        }
        course.stages[firstMissing].mistakes.push_back(missing);
    }
    return course;
}

}  // namespace

CourseDesign parseCourseSource(std::string_view text, std::string_view fileName) {
    return parseCourseText(text, fileName, courseNumberFromFileName(fileName));
}

CourseDesign parsePlayerCourse(std::string_view text, std::string_view fileName) {
    // Editors on other systems start a UTF-8 file with a byte-order mark.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return parseCourseText(text, fileName, 0);
}

CourseDesign readWhatCanBeRead(std::string_view text, std::string_view fileName, int number,
                               std::vector<std::string>& problems) {
    const bool marked = text.starts_with(kByteOrderMark);
    if (marked) text.remove_prefix(kByteOrderMark.size());
    CourseDesign course = parseCourseText(text, fileName, number, &problems);
    // The mark is written back where it stood.
    if (marked) course.stages.front().lines_before.insert(0, kByteOrderMark);
    return course;
}

namespace {

std::string twoDigits(int code) {
    return code < 10 ? "0" + decimal(code) : decimal(code);
}

// The comment lines inside a stage's text, each with its line end.
std::string commentsInside(std::string_view text) {
    std::string comments;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        const std::string_view line =
            newline == std::string_view::npos ? text : text.substr(0, newline + 1);
        if (trimmed(line).starts_with('#')) comments += line;
        text.remove_prefix(line.size());
    }
    if (!comments.empty() && !comments.ends_with('\n')) comments += '\n';
    return comments;
}

}  // namespace

namespace {

// Lines written as comments, each with its line end.
std::string commented(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "# " + line + "\n";
    return text;
}

// The stage written as by hand. Checked, a title, author or code the game cannot take throws;
// unchecked, they are written as they are, for comparing. A cell that could not be read is
// written with the text it was read with, so that no save loses it.
std::string sourceText(const StageDesign& stage, bool checked) {
    const std::string stageNumber = std::to_string(stage.number);
    for (const char* label : {"title", "author"}) {
        const std::string& text = std::string_view(label) == "title" ? stage.title : stage.author;
        if (!checked) break;
        if (const auto problem = stageTextProblem(text, label)) {
            throw GameError(
                fillPlaces(translate("stage-readers", "stage %1: %2"), {stageNumber, *problem}));
        }
    }
    const auto checkedCode = [&](int column, int row) {
        const int code = stage.block[column][row];
        if (checked && (code < 0 || code > kHighestCode)) {
            throw GameError(fillPlaces(
                translate("stage-readers",
                          "stage %1, column %2, row %3: %4 is not a block code (codes are 1..32)"),
                {stageNumber, std::to_string(column), std::to_string(row), std::to_string(code)}));
        }
        return code;
    };
    std::map<std::pair<int, int>, const std::string*> unread;
    for (const StageDesign::UnreadCell& cell : stage.unread_cells) {
        if (!cell.text.empty()) unread[{cell.column, cell.row}] = &cell.text;
    }

    std::string text = "stage " + decimal(stage.number) + "\n";
    text += "title: " + stage.title + "\n";
    text += "author: " + stage.author + "\n";
    for (int row = 1; row <= kPlayRows; ++row) {
        for (int column = 1; column <= kPlayColumns; ++column) {
            const int code = checkedCode(column, row);
            if (const auto kept = unread.find({column, row}); kept != unread.end() && code == 0) {
                text += *kept->second;
            } else {
                text += code == 0 ? ".." : twoDigits(code);
            }
            text += column < kPlayColumns ? " " : "\n";
        }
    }
    for (int column = 0; column < StageDesign::kColumns; ++column) {
        for (int row = 0; row < StageDesign::kRows; ++row) {
            if (StageDesign::isPlayCell(column, row)) continue;
            if (const int code = checkedCode(column, row); code != 0) {
                text +=
                    "margin " + decimal(column) + " " + decimal(row) + " " + decimal(code) + "\n";
            }
        }
    }
    return text + "end\n";
}

std::string uncheckedSourceText(const StageDesign& stage) {
    return sourceText(stage, false);
}

}  // namespace

std::string stageSourceText(const StageDesign& stage) {
    return sourceText(stage, true);
}

std::string courseSourceText(const CourseDesign& course) {
    std::string text;
    for (size_t i = 0; i < course.stages.size(); ++i) {
        StageDesign stage = course.stages[i];
        stage.number = static_cast<int>(i);
        text += stage.lines_before;
        if (!stage.text_as_read.empty() && uncheckedSourceText(stage) == stage.written_as_read) {
            text += stage.text_as_read;
        } else {
            // Written anew: what the stage held besides keeps its text, as comments before it.
            text += commentsInside(stage.text_as_read) + commented(stage.unread_lines) +
                    stageSourceText(stage);
        }
    }
    return text + course.lines_after;
}
