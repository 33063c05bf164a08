/*
 * Keeps the stages of one file together with two stacks of steps, for undo and redo. Each step
 * holds copies of the stages before and after it, so undoing and redoing put back stored copies
 * instead of reversing an edit. An edit of one stage goes through changeStage; changes to the list
 * of stages go through record, which also renumbers them. Whether the document is modified follows
 * from comparing the id of the newest undo step with the one noted at the last save.
 */
#include "editor/model/stage_document.h"

#include <algorithm>
#include <optional>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/safe_save.h"
#include "platform/translation.h"
#include "stages/course_source.h"
#include "stages/map_file.h"

namespace fs = std::filesystem;

namespace {

StageDesign emptyStage() {
    return newEmptyStage(0);
}

// How a stage reads in a source: equal stages write the same text.
bool sameStage(const StageDesign& a, const StageDesign& b) {
    return a.number == b.number && a.title == b.title && a.author == b.author &&
           a.block == b.block && a.unread_cells == b.unread_cells;
}

// A stage that did not come from the source as it stands: no verbatim text to fall back on.
StageDesign freshCopy(StageDesign stage) {
    stage.lines_before = "\n";
    stage.text_as_read.clear();
    stage.written_as_read.clear();
    stage.unread_lines.clear();
    stage.mistakes.clear();
    return stage;
}

// While a change runs, each cell that could not be read holds a code of its own below zero, so
// that a shift or a mirror carries it along and whatever is drawn over it takes it away.
void markUnreadCells(StageDesign& stage) {
    for (size_t i = 0; i < stage.unread_cells.size(); ++i) {
        const StageDesign::UnreadCell& cell = stage.unread_cells[i];
        // The code tells which entry the cell belongs to: entry 0 becomes -1, entry 2 becomes -3.
        // Zero can't serve as a mark because it is an empty cell, hence the extra -1.
        stage.block[cell.column][cell.row] = -1 - static_cast<int>(i);
    }
}

// Each mark where the change left it, the cell empty again; a mark drawn over is gone.
void takeBackUnreadCells(StageDesign& stage) {
    std::vector<std::optional<StageDesign::UnreadCell>> found(stage.unread_cells.size());
    for (int column = 0; column < StageDesign::kColumns; ++column) {
        for (int row = 0; row < StageDesign::kRows; ++row) {
            int& code = stage.block[column][row];
            if (code >= 0) continue;
            // Reverses the marking: code -3 gives entry 2. Any code below zero is taken for a
            // mark, so a change must not write negative codes of its own. If a change copied a
            // mark to several cells, the last one in this scan keeps the entry.
            auto& cell = found[static_cast<size_t>(-1 - code)];
            cell = stage.unread_cells[static_cast<size_t>(-1 - code)];
            cell->column = column;
            cell->row = row;
            code = 0;
        }
    }
    stage.unread_cells.clear();
    // Goes by entry rather than by place, so the surviving cells keep their order and an unmoved
    // list compares equal in sameStage.
    for (const auto& cell : found) {
        if (cell) stage.unread_cells.push_back(*cell);
    }
}

}  // namespace

StageDocument StageDocument::newMap(const fs::path& path) {
    StageDocument document;
    document.path_ = path;
    document.file_.kind = StageFile::Kind::MapFile;
    StageDesign stage = emptyStage();
    // A file name that reads as a map name supplies the course and stage numbers; with any other
    // name the stage keeps the number of an empty one.
    if (const auto name = mapNameOf(path.filename().string())) {
        document.file_.course.number = name->course;
        stage.number = name->stage;
    }
    document.file_.course.stages.push_back(stage);
    return document;
}

StageDocument StageDocument::newCourse(const fs::path& path) {
    StageDocument document;
    document.path_ = path;
    document.file_.kind = StageFile::Kind::CourseSource;
    for (int number = 0; number < CourseDesign::kStages; ++number) {
        StageDesign stage = emptyStage();
        stage.number = number;
        document.file_.course.stages.push_back(stage);
    }
    return document;
}

StageDocument StageDocument::open(const fs::path& path) {
    StageDocument document;
    document.path_ = path;
    document.file_ = readStageFile(path);
    return document;
}

StageDocument StageDocument::openWhatCanBeRead(const fs::path& path,
                                               std::vector<std::string>& problems) {
    StageDocument document;
    document.path_ = path;
    document.file_.kind = stageFileKind(path);
    const std::string name = path.filename().string();
    const std::string bytes = readFileBytes(GameFile::atPath(path));
    if (document.file_.kind == StageFile::Kind::MapFile) {
        document.file_.course.number = mapNameOf(name) ? mapNameOf(name)->course : 0;
        document.file_.course.stages.push_back(readMapWhatCanBeRead(bytes, name, problems));
        return document;
    }
    // Only the name of a shipped course carries a number; any other source is read as course 0.
    const int number = isShippedCourseName(name) ? courseNumberFromFileName(name) : 0;
    document.file_.course = readWhatCanBeRead(bytes, name, number, problems);
    return document;
}

void StageDocument::select(int index) {
    // An index out of range picks the nearest stage: with ten stages, -1 selects 0 and 12 selects
    // 9. Selecting is not a step and can't be undone.
    current_ = std::clamp(index, 0, static_cast<int>(stages().size()) - 1);
}

void StageDocument::changeStage(const std::string& what,
                                const std::function<void(StageDesign&)>& change) {
    // The change works on a copy, so the document stays as it was if the change throws or turns
    // out to alter nothing.
    StageDesign changed = current();
    markUnreadCells(changed);
    change(changed);
    takeBackUnreadCells(changed);
    // The marks must be taken back before this comparison, or a stage with unread cells would
    // always count as changed.
    if (sameStage(changed, current())) return;
    // A changed stage is written anew, which mends what was wrong with it as a whole.
    changed.mistakes.clear();
    // The step copies the old and the new stage, so it has to be stored before the line below
    // overwrites the one and moves from the other.
    undo_.push_back({what, next_id_++, current_, {current()}, {changed}, current_, current_});
    redo_.clear();
    file_.course.stages[static_cast<size_t>(current_)] = std::move(changed);
}

void StageDocument::insertNewStage() {
    insertAfterCurrent(translate("edits", "new stage"), emptyStage());
}

void StageDocument::duplicateStage() {
    insertAfterCurrent(translate("edits", "duplicate stage"), current());
}

void StageDocument::insertAfterCurrent(const std::string& what, const StageDesign& stage) {
    if (kind() != StageFile::Kind::CourseSource) return;
    std::vector<StageDesign> before = stages();
    const int was = current_;
    auto& list = file_.course.stages;
    // The stage may be a reference into this very list, as when duplicating. freshCopy takes it by
    // value, so the copy exists before the insertion shifts the elements.
    list.insert(list.begin() + current_ + 1, freshCopy(stage));
    ++current_;
    record(what, std::move(before), was);
}

void StageDocument::moveStage(int places) {
    const int to = current_ + places;
    // The first stage can't move up nor the last one down; such a call returns without recording a
    // step.
    if (kind() != StageFile::Kind::CourseSource || to < 0 ||
        to >= static_cast<int>(stages().size()))
        return;
    std::vector<StageDesign> before = stages();
    const int was = current_;
    auto& list = file_.course.stages;
    std::swap(list[static_cast<size_t>(current_)], list[static_cast<size_t>(to)]);
    current_ = to;
    record(translate("edits", "move stage"), std::move(before), was);
}

void StageDocument::record(const std::string& what, std::vector<StageDesign> before,
                           int currentBefore) {
    // A course numbers its stages by their place.
    if (kind() == StageFile::Kind::CourseSource) {
        // Comes before the step is stored, so that redo brings back the right numbers. After
        // swapping the first two stages the list reads 1, 0, 2 and is renumbered 0, 1, 2, while
        // the list kept for undo holds the old numbers.
        for (size_t i = 0; i < file_.course.stages.size(); ++i) {
            file_.course.stages[i].number = static_cast<int>(i);
        }
    }
    undo_.push_back(
        {what, next_id_++, kAllStages, std::move(before), stages(), currentBefore, current_});
    // The undone steps hold stages from before this change; redoing one now would overwrite it.
    redo_.clear();
}

void StageDocument::undo() {
    if (!canUndo()) return;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    // Also goes back to the stage that was on show at the time, so the author sees what was undone
    // even after selecting another one.
    restore(step.changed, step.before, step.current_before);
    redo_.push_back(std::move(step));
}

void StageDocument::redo() {
    if (!canRedo()) return;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    restore(step.changed, step.after, step.current_after);
    undo_.push_back(std::move(step));
}

void StageDocument::restore(int changed, const std::vector<StageDesign>& stages, int current) {
    if (changed == kAllStages) {
        file_.course.stages = stages;
    } else {
        // A step for one stage holds just that stage. Its index still fits because steps are
        // undone and redone in strict order, which puts the list back in the arrangement it had
        // then.
        file_.course.stages[static_cast<size_t>(changed)] = stages.front();
    }
    current_ = current;
}

void StageDocument::save() {
    saveFileSafely(GameFile::atPath(path_), stageFileBytes(file_), MissingFolders::Refuse);
    // Undoing back to this step makes the document unmodified again. Ids are not reused: saved at
    // step 3, undone and edited anew, the newest step is 4, so the document counts as modified
    // although it has as many steps as before.
    saved_revision_ = revision();
}

void StageDocument::saveAs(const fs::path& path) {
    // The new name decides the format the file would be read in, so a name of the other kind is
    // refused before anything is written.
    if (stageFileKind(path) != file_.kind) {
        const char* refusal =
            file_.kind == StageFile::Kind::CourseSource
                ? TRANSLATABLE("edits", "%1: a course is saved as NAME.stages")
                : TRANSLATABLE("edits", "%1: a map file cannot be saved as a course");
        throw GameError(fillPlaces(translate("edits", refusal), {path.string()}));
    }
    saveFileSafely(GameFile::atPath(path), stageFileBytes(file_), MissingFolders::Refuse);
    // The name and the saved mark change only once the write has succeeded; a throw above leaves
    // both as they were.
    path_ = path;
    saved_revision_ = revision();
}
