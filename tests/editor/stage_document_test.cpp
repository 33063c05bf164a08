/*
 * Drives StageDocument through files in temporary folders: a course or map is opened or made new,
 * changed by named steps, undone and redone, saved, and then checked by its bytes on disk or by
 * parsing it again. The helpers at the top build the inputs, either a copy of a shipped course or
 * text written in code with one spot damaged. Cells are addressed as block[column][row] and count
 * from 1, while stages and the lines of a map count from 0. Expected results are mostly built with
 * the same helpers, so a change to the sample row shifts many expectations at once.
 */
#include "editor/model/stage_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/model/stage_edits.h"
#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/text_codec.h"
#include "stages/course_source.h"
#include "stages/map_file.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSources = ZB_STAGE_SOURCES;

// A copy of a shipped course source in a fresh folder.
struct CourseFixture {
    // Must stay declared before path, whose initialiser asks it for the folder: members are built
    // in the order they are declared.
    TempFolder folder;
    fs::path path = folder.path() / "course-10.stages";
    // Read from the shipped source and not from the copy, so it stays the reference for byte
    // comparisons after the copy is saved over.
    std::string original = readFileBytes(GameFile::atPath(kSources / "course-10.stages"));

    CourseFixture() { folder.write("course-10.stages", original); }
};

// The code in the top left cell, column 1 of row 1.
int firstPlayCode(const StageDesign& stage) {
    return stage.block[1][1];
}

// A course a player wrote by hand: ten stages titled by their number, row 2 full of blocks.
std::string handWrittenCourse() {
    // This heading and the blank line after each end give a save some text outside the stages to
    // carry through.
    std::string text = "# my course\n";
    for (int stage = 0; stage < 10; ++stage) {
        text += "stage " + std::to_string(stage) + "\ntitle: Stage " + std::to_string(stage) +
                "\nauthor: Me\n";
        for (int row = 1; row <= 20; ++row) {
            // In row 2 each code equals its column, so a moved cell is easy to follow: after a
            // shift of one column to the right, code 4 is expected in column 5.
            text +=
                row == 2 ? "01 02 03 04 05 06 07 08 09 10\n" : ".. .. .. .. .. .. .. .. .. ..\n";
        }
        text += "end\n\n";
    }
    return text;
}

// `text` with the first `from` at or after stage 3's line made `to`.
std::string damagedStageThree(const std::string& from, const std::string& to) {
    // Every stage has the same rows, so the search starts at stage 3's line to leave stages 0 to 2
    // alone. With "03 04" made "ZZ 04", just column 3 of row 2 changes. The text looked for must
    // occur there: otherwise find gives npos and replace throws std::out_of_range.
    std::string text = handWrittenCourse();
    return text.replace(text.find(from, text.find("stage 3\n")), from.size(), to);
}

// A map file written by hand's worth of blocks: row 2 full, titled "Stage 0" by "Me".
StageDesign handWrittenMapStage() {
    StageDesign stage;
    stage.title = "Stage 0";
    stage.author = "Me";
    // Column n gets code n, as in row 2 of handWrittenCourse, so cell 1 2 holds 1 in both kinds of
    // file.
    for (int column = 1; column <= 10; ++column) stage.block[column][2] = column;
    return stage;
}

// Where line `index` (from 0) of a map written with CR LF starts.
size_t mapLineStart(const std::string& text, int index) {
    // Steps over `index` line ends of two bytes each, so index 0 gives 0. The text must hold at
    // least that many CR LF pairs.
    size_t start = 0;
    for (int line = 0; line < index; ++line) start = text.find("\r\n", start) + 2;
    return start;
}

// The map of `stage` with line `index` made `to`.
std::string damagedMap(int index, const std::string& to,
                       const StageDesign& stage = handWrittenMapStage()) {
    std::string text = mapFileBytes(stage);
    const size_t start = mapLineStart(text, index);
    // Just the text in front of the CR LF is replaced. The line end stays, so the later lines keep
    // their index even when `to` is empty, as for the blank map line.
    return text.replace(start, text.find("\r\n", start) - start, to);
}

// Applied after the damage is done, never before, because damagedMap finds its line by counting CR
// LF pairs.
std::string lfOnly(std::string text) {
    std::erase(text, '\r');
    return text;
}

// Reduces each unread entry to its position, so that it can be compared with the plain Cell lists
// the tests expect.
std::vector<Cell> cellsOf(const StageDesign& stage) {
    std::vector<Cell> cells;
    for (const auto& cell : stage.unread_cells) cells.push_back({cell.column, cell.row});
    return cells;
}

// Courses and maps damaged as they get damaged by hand open with everything that could be read,
// marked where they could not, unmodified; saved unchanged, they are the very bytes that were
// read.
TEST(StageDocumentTest, ADamagedFileOpensWhole) {
    // Stage 9 ends two cells into its third row, without a line end.
    const std::string course = handWrittenCourse();
    // Goes from stage 9's line to its row 2, the one that begins 01 02, and then past that line's
    // end to the start of row 3.
    const size_t rowThree = course.find('\n', course.find("01 02", course.find("stage 9\n"))) + 1;
    // The five bytes kept are ".. ..", columns 1 and 2, which makes 3 3 the first cell lost.
    const std::string cut = course.substr(0, rowThree + 5);
    std::vector<Cell> cutOff{{3, 3}};
    // Rows 4 to 20 are missing altogether; column 1 stands for each of them.
    for (int row = 4; row <= 20; ++row) cutOff.push_back({1, row});
    // A map cut off inside column 4, without a line end.
    const std::string map = mapFileBytes(handWrittenMapStage());
    // Going back 2 also drops the CR LF of the line before, so cell 4 2 is the first whose line is
    // missing. The title is lost with the rest, which is why this case expects an empty one.
    const std::string mapCut = map.substr(0, mapLineStart(map, map_layout::codeLine(4, 2)) - 2);
    struct Damage {
        const char* what;
        std::string text;
        // Index of the one stage that must report mistakes; the others in the file must report
        // none.
        int stage;
        std::string title;
        std::vector<Cell> marked;  // among the stage's unread cells
        int goodCell;              // the code left in cell 1 2
        // Last and with a default, so that the course cases can leave it out.
        const char* file = "mine.stages";
    };
    const int codeThreeTwo = map_layout::codeLine(3, 2);
    // A row of nine codes and a row of eleven are both marked at column 10, the last cell. A
    // missing end and a stray line name no cell, yet the stage still counts as read with mistakes.
    // Without its title line, stage 3 is expected with an empty title and with 0 in cell 1 2, so
    // its row 2 is not read into the field.
    const Damage damages[] = {
        {"a bad code", damagedStageThree("03 04", "ZZ 04"), 3, "Stage 3", {{3, 2}}, 1},
        {"a code out of range", damagedStageThree("03 04", "40 04"), 3, "Stage 3", {{3, 2}}, 1},
        {"a short row", damagedStageThree(" 10\n", "\n"), 3, "Stage 3", {{10, 2}}, 1},
        {"a long row", damagedStageThree(" 10\n", " 10 11\n"), 3, "Stage 3", {{10, 2}}, 1},
        {"a missing end", damagedStageThree("end\n", ""), 3, "Stage 3", {}, 1},
        {"a stray line", damagedStageThree("end\n", "margin 0 30 99\nend\n"), 3, "Stage 3", {}, 1},
        {"a stage cut off", cut, 9, "Stage 9", cutOff, 1},
        {"a stage without its title", damagedStageThree("title: Stage 3\n", ""), 3, "", {}, 0},
        {"a map's bad code",
         damagedMap(codeThreeTwo, "ZZ"),
         0,
         "Stage 0",
         {{3, 2}},
         1,
         "map1-0.dat"},
        {"a map's bad code, LF line ends",
         lfOnly(damagedMap(codeThreeTwo, "ZZ")),
         0,
         "Stage 0",
         {{3, 2}},
         1,
         "map1-0.dat"},
        {"a map's code below zero",
         damagedMap(codeThreeTwo, "-3"),
         0,
         "Stage 0",
         {{3, 2}},
         1,
         "map1-0.dat"},
        {"a blank map line", damagedMap(codeThreeTwo, ""), 0, "Stage 0", {{3, 2}}, 1, "map1-0.dat"},
        {"a map cut off", mapCut, 0, "", {{4, 2}, {10, 20}}, 1, "map1-0.dat"},
        {"a map's title neither Shift-JIS nor UTF-8",
         damagedMap(map_layout::kTitleLine, "Stage \xFF"),
         0,
         sjisToUtf8("Stage \xFF"),
         {},
         1,
         "map1-0.dat"},
    };
    for (const Damage& damage : damages) {
        TempFolder folder;
        folder.write(damage.file, damage.text);
        std::vector<std::string> problems;
        StageDocument document =
            StageDocument::openWhatCanBeRead(folder.path() / damage.file, problems);
        EXPECT_FALSE(problems.empty()) << damage.what;
        EXPECT_FALSE(document.modified()) << damage.what;

        const StageDesign& stage = document.stages()[static_cast<size_t>(damage.stage)];
        EXPECT_TRUE(stage.readWithMistakes()) << damage.what;
        EXPECT_EQ(stage.title, damage.title) << damage.what;
        EXPECT_EQ(stage.block[1][2], damage.goodCell) << damage.what;
        const std::vector<Cell> marked = cellsOf(stage);
        // Each cell listed must be marked and hold 0. Marks beyond the list do not fail the test,
        // so a case may name just a few of the cells it lost.
        for (const Cell cell : damage.marked) {
            EXPECT_NE(std::find(marked.begin(), marked.end(), cell), marked.end())
                << damage.what << ": cell " << cell.column << " " << cell.row << " unmarked";
            EXPECT_EQ(stage.block[cell.column][cell.row], 0) << damage.what;
        }
        for (size_t other = 0; other < document.stages().size(); ++other) {
            if (static_cast<int>(other) == damage.stage) continue;
            EXPECT_FALSE(document.stages()[other].readWithMistakes()) << damage.what;
        }

        document.save();
        EXPECT_EQ(folder.read(damage.file), damage.text) << damage.what;
    }
}

// Changing a damaged stage keeps what could not be read until the author draws over it: the
// cell's text moves with a shift, is saved in its place, and goes once painted over, also with
// an empty cell; undo brings it back.
TEST(StageDocumentTest, ACellThatCouldNotBeReadStaysUntilDrawnOver) {
    TempFolder folder;
    folder.write("mine.stages", damagedStageThree("03 04", "ZZ 04"));
    std::vector<std::string> problems;
    StageDocument document =
        StageDocument::openWhatCanBeRead(folder.path() / "mine.stages", problems);
    // changeStage acts on the selected stage, and a document opens at index 0, so the damaged
    // stage has to be selected first.
    document.select(3);
    // Moves the field one column to the right and no rows. The unread cell goes from 3 2 to 4 2
    // and code 2 from column 2 to 3; column 1 becomes empty and code 10 falls off the right edge,
    // so the saved row runs from .. to 09.
    document.changeStage("shift", [](StageDesign& s) { shiftField(s.block, 1, 0); });
    EXPECT_EQ(cellsOf(document.current()), (std::vector<Cell>{{4, 2}}));
    EXPECT_EQ(document.current().block[3][2], 2);
    document.save();
    EXPECT_NE(folder.read("mine.stages").find("\n.. 01 02 ZZ 04 05 06 07 08 09\n"),
              std::string::npos)
        << folder.read("mine.stages");

    // The unread cell already holds code 0, so painting 0 changes no code. It is still a step that
    // can be undone, because the text ZZ goes.
    document.changeStage("paint", [](StageDesign& s) { paintCell(s.block, {4, 2}, 0); });
    EXPECT_TRUE(document.current().unread_cells.empty());
    EXPECT_TRUE(document.modified());
    document.undo();
    EXPECT_EQ(cellsOf(document.current()), (std::vector<Cell>{{4, 2}}));
    // Takes ZZ away again after the undo, so the save below writes a plain empty cell and the
    // course can be parsed.
    document.redo();
    document.save();
    const CourseDesign mended =
        parsePlayerCourse(folder.read("mine.stages"), "mine.stages");  // the game reads it now
    EXPECT_EQ(mended.stages[3].block[4][2], 0);
    EXPECT_EQ(mended.stages[3].block[5][2], 4);
}

// In a map file the cell's text stays on the cell's own line, moving with a shift, until drawn
// over; the map written anew is then one the game reads.
TEST(StageDocumentTest, AMapCellThatCouldNotBeReadStaysOnItsLineUntilDrawnOver) {
    TempFolder folder;
    folder.write("map1-0.dat", lfOnly(damagedMap(map_layout::codeLine(3, 2), "ZZ")));
    std::vector<std::string> problems;
    StageDocument document =
        StageDocument::openWhatCanBeRead(folder.path() / "map1-0.dat", problems);
    document.changeStage("shift", [](StageDesign& s) { shiftField(s.block, 1, 0); });
    document.save();
    StageDesign shifted;
    shifted.title = "Stage 0";
    shifted.author = "Me";
    // The expected map is built by hand: column n holds n - 1 and column 1 stays empty. Cell 4 2
    // gets 3 here, and damagedMap then puts ZZ on its line.
    for (int column = 2; column <= 10; ++column) shifted.block[column][2] = column - 1;
    // damagedMap gives CR LF line ends, so a changed map is expected with CR LF although it was
    // read with LF alone. An LF map saved unchanged keeps its LF, as the damaged file test shows.
    EXPECT_EQ(folder.read("map1-0.dat"), damagedMap(map_layout::codeLine(4, 2), "ZZ", shifted));

    document.changeStage("paint", [](StageDesign& s) { paintCell(s.block, {4, 2}, 9); });
    document.save();
    const StageDesign mended = parseMapFile(folder.read("map1-0.dat"), "map1-0.dat");
    EXPECT_EQ(mended.block[4][2], 9);
    EXPECT_EQ(mended.block[5][2], 4);
}

// Makes the changes one after another on a single document, recording its state after each, then
// walks the whole history back and forward against those records.
TEST(StageDocumentTest, EveryKindOfChangeUndoesAndRedoes) {
    CourseFixture fixture;
    StageDocument document = StageDocument::open(fixture.path);
    const std::vector<StageDesign> original = document.stages();

    struct Change {
        const char* what;
        std::function<void(StageDocument&)> make;
    };
    const Change changes[] = {
        {"paint",
         [](StageDocument& d) {
             d.changeStage("paint", [](StageDesign& s) { paintCell(s.block, {1, 1}, 7); });
         }},
        {"title",
         [](StageDocument& d) { d.changeStage("title", [](StageDesign& s) { s.title = "X"; }); }},
        {"new stage", [](StageDocument& d) { d.insertNewStage(); }},
        {"duplicate", [](StageDocument& d) { d.duplicateStage(); }},
        {"move down", [](StageDocument& d) { d.moveStage(1); }},
        {"move up", [](StageDocument& d) { d.moveStage(-1); }},
        {"mirror",
         [](StageDocument& d) {
             // Cell 1 1 gets a block first, so the mirror has something to move even when the
             // selected stage is empty. Both edits are made in one changeStage call and therefore
             // count as one step.
             d.changeStage("mirror", [](StageDesign& s) {
                 paintCell(s.block, {1, 1}, 7);
                 mirrorLeftRight(s.block);
             });
         }},
    };
    // Entry n of both lists is the document after n changes, and entry 0 is the document as
    // opened.
    std::vector<std::vector<StageDesign>> states{document.stages()};
    std::vector<int> shown{document.currentIndex()};
    for (const Change& change : changes) {
        change.make(document);
        states.push_back(document.stages());
        shown.push_back(document.currentIndex());
        EXPECT_TRUE(document.modified()) << change.what;
    }
    // The ten shipped stages, the new one and the duplicate; the two moves leave the count alone.
    EXPECT_EQ(document.stages().size(), 12u);

    const auto sameStages = [](const std::vector<StageDesign>& a,
                               const std::vector<StageDesign>& b) {
        // Compares the number of stages, their titles and their blocks; a difference in the author
        // or in the text as read would not show.
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].title != b[i].title || a[i].block != b[i].block) return false;
        }
        return true;
    };
    // Seven changes give eight states, so this runs from step 7 down to step 1. Undoing step n
    // must bring back the stages of entry n - 1 and also the stage that was selected then.
    for (size_t step = states.size() - 1; step > 0; --step) {
        document.undo();
        EXPECT_TRUE(sameStages(document.stages(), states[step - 1])) << "undo of step " << step;
        EXPECT_EQ(document.currentIndex(), shown[step - 1]) << "undo of step " << step;
    }
    // An empty history after exactly as many undos as changes shows that each change made one
    // step, neither none nor two.
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.modified());
    for (size_t step = 1; step < states.size(); ++step) {
        document.redo();
        EXPECT_TRUE(sameStages(document.stages(), states[step])) << "redo of step " << step;
    }
    EXPECT_FALSE(document.canRedo());
}

TEST(StageDocumentTest, AChangeThatChangesNothingIsNoStep) {
    CourseFixture fixture;
    StageDocument document = StageDocument::open(fixture.path);
    // The function runs but leaves the stage equal to what it was, so the call must leave no entry
    // in the undo history.
    document.changeStage("paint", [](StageDesign& s) { s.block[1][1] = s.block[1][1]; });
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.modified());
}

TEST(StageDocumentTest, ANewChangeDropsTheRedos) {
    CourseFixture fixture;
    StageDocument document = StageDocument::open(fixture.path);
    document.changeStage("a", [](StageDesign& s) { s.block[1][1] = 3; });
    document.undo();
    document.changeStage("b", [](StageDesign& s) { s.block[1][1] = 4; });
    // The undo left "a" waiting to be redone. Making "b" discards it, and undoText then names "b",
    // the step that an undo would take back.
    EXPECT_FALSE(document.canRedo());
    EXPECT_EQ(document.undoText(), "b");
}

TEST(StageDocumentTest, SavesACourseKeepingEveryUntouchedByte) {
    CourseFixture fixture;
    StageDocument document = StageDocument::open(fixture.path);
    document.select(4);
    document.changeStage("paint", [](StageDesign& s) { s.block[1][1] = 1; });
    document.save();
    EXPECT_FALSE(document.modified());

    const std::string saved = fixture.folder.read("course-10.stages");
    const CourseDesign before = parseCourseSource(fixture.original, "course-10.stages");
    const CourseDesign after = parseCourseSource(saved, "course-10.stages");
    EXPECT_EQ(firstPlayCode(after.stages[4]), 1);
    for (size_t i = 0; i < 10; ++i) {
        if (i == 4) continue;
        // The lines before a stage and its text as read are compared together, so a changed
        // comment or space shows up where equal codes would hide it. Stage 4 is left out because
        // it was painted.
        EXPECT_EQ(after.stages[i].lines_before + after.stages[i].text_as_read,
                  before.stages[i].lines_before + before.stages[i].text_as_read);
    }
    // Undoing back to the saved state and saving gives the original bytes.
    document.undo();
    // modified() is measured from the last save and not from the opening: the stages are back as
    // first read, but the file on disk holds the painted one.
    EXPECT_TRUE(document.modified());
    document.save();
    EXPECT_EQ(fixture.folder.read("course-10.stages"), fixture.original);
}

TEST(StageDocumentTest, AFailedSaveSaysWhyAndLosesNothing) {
    CourseFixture fixture;
    StageDocument document = StageDocument::open(fixture.path);
    // This character has no Shift-JIS code. The change itself is accepted, and the refusal comes
    // when the document is saved.
    document.changeStage("title", [](StageDesign& s) { s.title = "𝄞"; });
    try {
        document.save();
        FAIL() << "a title without Shift-JIS was saved";
    } catch (const GameError& error) {
        EXPECT_NE(std::string(error.what()).find("Shift-JIS"), std::string::npos);
    }
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(fixture.folder.read("course-10.stages"), fixture.original);

    // The temporary file cannot be written (a folder stands in its place): the old file stays
    // whole.
    document.undo();
    // The title has just been undone, so the next save gets past the Shift-JIS check and fails at
    // the writing instead.
    document.changeStage("paint", [](StageDesign& s) { s.block[2][2] = 5; });
    // The name must match the one save builds, the course's path with .tmp and the process id
    // after it. If the two drift apart, nothing blocks the save and the EXPECT_THROW below fails.
    fs::create_directory(fixture.path.string() + ".tmp" + std::to_string(::getpid()));
    EXPECT_THROW(document.save(), GameError);
    EXPECT_EQ(fixture.folder.read("course-10.stages"), fixture.original);
    EXPECT_TRUE(document.modified());
}

// Saving replaces the file's bytes and nothing else: whoever may read it still may, and a
// link the author keeps the course behind stays a link to the file that changed.
TEST(StageDocumentTest, ASaveKeepsTheFilesPermissionsAndLinks) {
    struct Case {
        const char* what;
        fs::perms mode;
        // Whether the course is opened through a symbolic link in a subfolder instead of by its
        // own path.
        bool throughLink;
    };
    // None of these modes is 0644, which a new file gets under the common umask 022, so a save
    // that puts a new file in place without copying the old mode is noticed.
    const Case cases[] = {
        {"a private file", fs::perms::owner_read | fs::perms::owner_write, false},
        {"a file the group writes",
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
             fs::perms::group_write | fs::perms::others_read,
         false},
        {"a file behind a link",
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, true},
    };
    for (const Case& c : cases) {
        CourseFixture fixture;
        fs::permissions(fixture.path, c.mode);
        fs::path opened = fixture.path;
        if (c.throughLink) {
            fs::create_directory(fixture.folder.path() / "link");
            opened = fixture.folder.path() / "link" / "course-10.stages";
            // A relative target is resolved from the link's own folder, so ".." leads back to the
            // fixture's file.
            fs::create_symlink("../course-10.stages", opened);
        }
        StageDocument document = StageDocument::open(opened);
        document.changeStage("paint", [](StageDesign& s) { s.block[2][2] = 5; });
        document.save();

        // Reads the real file and not the link. A save that put a new file where the link was
        // would leave this one without the painted cell.
        const CourseDesign saved =
            parseCourseSource(fixture.folder.read("course-10.stages"), "course-10.stages");
        EXPECT_EQ(saved.stages[0].block[2][2], 5) << c.what;
        // The mode is taken from the real file, while is_symlink looks at the opened path itself
        // without following it.
        EXPECT_EQ(fs::status(fixture.path).permissions(), c.mode) << c.what;
        EXPECT_EQ(fs::is_symlink(opened), c.throughLink) << c.what;
    }
}

TEST(StageDocumentTest, ANewMapIsOneStageNamedByItsFile) {
    TempFolder folder;
    StageDocument document = StageDocument::newMap(folder.path() / "map-12-3.dat");
    // Both numbers come from the file name: map-12-3.dat is course -12, stage 3, with the first
    // hyphen read as a minus sign.
    EXPECT_EQ(document.courseNumber(), -12);
    ASSERT_EQ(document.stages().size(), 1u);
    EXPECT_EQ(document.current().number, 3);
    document.insertNewStage();  // a map holds one stage
    EXPECT_EQ(document.stages().size(), 1u);
    document.changeStage("paint", [](StageDesign& s) { s.block[5][5] = 1; });
    document.save();
    const StageDesign saved = parseMapFile(folder.read("map-12-3.dat"), "map-12-3.dat");
    EXPECT_EQ(saved.block[5][5], 1);
    EXPECT_EQ(saved.title, kNewStageTitle);
}

// A player's course: ten new stages, saved under any name where the game reads it back, and
// saved again under another name only in its own format.
TEST(StageDocumentTest, ANewCourseIsSavedWhereTheGameReadsItAndSavedAsOnlyAsACourse) {
    TempFolder folder;
    StageDocument document = StageDocument::newCourse(folder.path() / "my-course.stages");
    ASSERT_EQ(document.stages().size(), 10u);
    // The path is already known, but the document does not count as being on disk until its first
    // save.
    EXPECT_FALSE(document.savedOnDisk());
    document.select(9);
    document.changeStage("paint", [](StageDesign& s) { s.block[4][4] = 2; });
    document.save();
    EXPECT_TRUE(document.savedOnDisk());

    const CourseDesign read =
        parsePlayerCourse(folder.read("my-course.stages"), "my-course.stages");
    ASSERT_EQ(read.stages.size(), 10u);
    EXPECT_EQ(read.stages[9].block[4][4], 2);
    EXPECT_EQ(read.stages[0].title, kNewStageTitle);
    // The editor opens it again, though its name is no shipped course's.
    EXPECT_EQ(StageDocument::open(folder.path() / "my-course.stages").stages().size(), 10u);

    EXPECT_THROW(document.saveAs(folder.path() / "map1-0.dat"), GameError);
    // A refused saveAs must leave the path alone, or the next plain save would write the course
    // under the map's name.
    EXPECT_EQ(document.path(), folder.path() / "my-course.stages");
    // This edit leaves the document modified before saveAs, so the check that it is unmodified
    // afterwards shows that saveAs counts as a save.
    document.changeStage("paint", [](StageDesign& s) { s.block[4][5] = 3; });
    document.saveAs(folder.path() / "shared.stages");
    EXPECT_EQ(document.path(), folder.path() / "shared.stages");
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(
        parsePlayerCourse(folder.read("shared.stages"), "shared.stages").stages[9].block[4][5], 3);
    // The refused attempt must not leave even an empty file behind.
    EXPECT_FALSE(fs::exists(folder.path() / "map1-0.dat"));
}

}  // namespace
