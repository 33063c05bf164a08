#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "stages/stage_files.h"

// The file an author edits: a course source or one map file, the stage on show, and every
// change since it was opened, to undo and redo without limit. A change is whole: a stroke of
// the pen, a mirror or a new stage is one step back.
class StageDocument {
  public:
    // A new document of one empty stage, to be saved as a map file at `path`.
    static StageDocument newMap(const std::filesystem::path& path);
    // A new course of ten empty stages, to be saved as a course source at `path`.
    static StageDocument newCourse(const std::filesystem::path& path);
    // Reads the file. Throws GameError saying where it is wrong.
    static StageDocument open(const std::filesystem::path& path);
    // Reads what can be read of a course source or a map file, listing its mistakes in
    // `problems` and keeping the rest (see readWhatCanBeRead and readMapWhatCanBeRead). Throws
    // GameError when the file itself cannot be read. The document is unchanged: saved as it is,
    // it writes the bytes it was read from.
    static StageDocument openWhatCanBeRead(const std::filesystem::path& path,
                                           std::vector<std::string>& problems);

    const std::filesystem::path& path() const { return path_; }
    StageFile::Kind kind() const { return file_.kind; }
    int courseNumber() const { return file_.course.number; }
    const std::vector<StageDesign>& stages() const { return file_.course.stages; }
    const CourseDesign& course() const { return file_.course; }

    int currentIndex() const { return current_; }
    const StageDesign& current() const {
        return file_.course.stages[static_cast<size_t>(current_)];
    }
    void select(int index);

    // Changes the stage on show as `change` does; a change that leaves it as it was is no step.
    // A cell that could not be read moves with the blocks and is gone once drawn over.
    void changeStage(const std::string& what, const std::function<void(StageDesign&)>& change);

    // A course's stages: a new empty stage or a copy of the one on show, after it; the one on
    // show moved one place up (-1) or down (+1). Map files hold one stage: these do nothing.
    void insertNewStage();
    void duplicateStage();
    void moveStage(int places);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    std::string undoText() const { return canUndo() ? undo_.back().what : std::string(); }
    std::string redoText() const { return canRedo() ? redo_.back().what : std::string(); }
    void undo();
    void redo();

    // Whether anything changed since the file was opened or last saved.
    bool modified() const { return revision() != saved_revision_; }

    // Writes the file in its format through a temporary file. Throws GameError saying why it
    // could not; the document and the old file are then as they were.
    void save();
    // Saves under another name, which the document then has. On failure it keeps its old name.
    void saveAs(const std::filesystem::path& path);
    // Whether the file on disk holds the document as it is now.
    bool savedOnDisk() const { return !modified() && std::filesystem::exists(path_); }

  private:
    // One step: the stage on show before and after it, and the stages it changed: the one
    // stage at `changed`, or the whole list when `changed` is kAllStages.
    static constexpr int kAllStages = -1;
    struct Step {
        std::string what;
        int id;
        int changed;
        std::vector<StageDesign> before;
        std::vector<StageDesign> after;
        int current_before;
        int current_after;
    };

    void insertAfterCurrent(const std::string& what, const StageDesign& stage);
    // Records a change of the whole list, whose stages were `before`.
    void record(const std::string& what, std::vector<StageDesign> before, int currentBefore);
    void restore(int changed, const std::vector<StageDesign>& stages, int current);
    int revision() const { return undo_.empty() ? 0 : undo_.back().id; }

    std::filesystem::path path_;
    StageFile file_;
    int current_ = 0;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    int next_id_ = 1;
    int saved_revision_ = 0;
};
