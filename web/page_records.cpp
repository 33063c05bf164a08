#include "web/page_records.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <system_error>

#include "courses/own_course_files.h"
#include "engine/game.h"
#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/line_list.h"
#include "platform/safe_save.h"
#include "platform/translation.h"
#include "records/own_selection.h"
#include "records/progress_file.h"
#include "records/score_record.h"
#include "records/stored_file.h"

namespace fs = std::filesystem;

namespace {

enum class RecordKind {
    Progress,
    Scores,
    CourseRecord,
    Course,
    Leftover,  // what a desktop's saves leave beside a record: passed over, never read
};

struct Incoming {
    fs::path path;     // where the page put it
    std::string name;  // its place in a records folder, "dat/my.dat"
    RecordKind kind;
};

// The records a records folder holds, by their place in it.
std::optional<RecordKind> kindOfRecord(const std::string& name) {
    const fs::path place(name);
    const std::string folder = place.parent_path().generic_string();
    if (name == "dat/my.dat") return RecordKind::Progress;
    if (name == "成績.txt") return RecordKind::Scores;
    if (folder == "course-records" && place.extension() == ".txt") return RecordKind::CourseRecord;
    if (folder == "courses" && place.extension() == ".stages") return RecordKind::Course;
    return std::nullopt;
}

// A copy of a damaged record ("dat/my.dat.damaged", ".damaged.2") or a save cut off before its
// rename ("成績.txt.tmp4242"): a desktop's records folder may hold them, the game reads neither.
bool isLeftover(const std::string& name) {
    static const std::regex leftover(R"((.+)\.(damaged(\.[0-9]+)?|tmp[0-9]+))");
    std::smatch parts;
    return std::regex_match(name, parts, leftover) && kindOfRecord(parts[1].str()).has_value();
}

// What a records folder holds, by the file's place in it; anything else is no record of ours.
RecordKind kindOf(const std::string& name) {
    if (const std::optional<RecordKind> kind = kindOfRecord(name)) return *kind;
    if (isLeftover(name)) return RecordKind::Leftover;
    throw GameError(fillPlaces(
        translate("records",
                  "%1 is no record of this game: a records folder holds dat/my.dat, 成績.txt, "
                  "course-records/ and courses/"),
        {name}));
}

std::vector<Incoming> incomingFiles(const fs::path& incoming) {
    std::vector<Incoming> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(incoming, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().lexically_relative(incoming).generic_string();
        files.push_back({it->path(), name, kindOf(name)});
    }
    const bool noRecord = std::all_of(files.begin(), files.end(), [](const Incoming& file) {
        return file.kind == RecordKind::Leftover;
    });
    if (noRecord) throw GameError(translate("records", "No records were found to load"));
    return files;
}

// A record file whose lines the game uses hold bytes no text has: a picture or a program given
// the record's name.
void refuseDamaged(const GameFile& file, int usedLines) {
    const StoredFile stored = readStoredFile(file, usedLines);
    if (!stored.readable()) throw GameError(stored.error);
    if (stored.damaged) {
        throw GameError(fillPlaces(
            translate("records", "%1 holds bytes that are no text: it is no record of this game"),
            {file.name}));
    }
}

// The progress and the score record, as start-up reads them, in a folder of their own: the
// incoming ones over copies of the kept ones, so that either may come alone.
void checkProgressAndScores(const Game& g, const std::vector<Incoming>& files) {
    // Made afresh and gone again, whatever the reading finds.
    struct ScratchFolder {
        fs::path path = fs::temp_directory_path() / "zb-records-check";
        ScratchFolder() {
            fs::remove_all(path);
            fs::create_directories(path / "dat");
        }
        ~ScratchFolder() {
            std::error_code error;
            fs::remove_all(path, error);
        }
    } const folder;
    const fs::path& scratch = folder.path;
    const GameFiles scratchFiles(g.files.contentFolder(), scratch, "");
    for (const char* name : {"dat/my.dat", "成績.txt"}) {
        std::error_code error;
        fs::copy_file(g.files.record(name).path, scratchFiles.record(name).path, error);
    }
    for (const Incoming& file : files) {
        if (file.kind != RecordKind::Progress && file.kind != RecordKind::Scores) continue;
        fs::copy_file(file.path, scratchFiles.record(file.name).path,
                      fs::copy_options::overwrite_existing);
    }

    Game check(g.cg, g.mid, g.random, scratchFiles);
    refuseDamaged(scratchFiles.record("dat/my.dat"), kProgressFileLines);
    refuseDamaged(scratchFiles.record("成績.txt"), kRecordLines);
    readProgress(check);
    readScoreRecord(check);
}

void checkCourseRecord(const Incoming& file) {
    const GameFile record{file.path, file.name};
    refuseDamaged(record, 1);
    LineList lines;
    lines.loadFromFile(record);
    lines.integerAt(0);
}

}  // namespace

std::vector<std::string> loadRecords(const Game& g, const fs::path& incoming) {
    const std::vector<Incoming> files = incomingFiles(incoming);
    bool progressOrScores = false;
    for (const Incoming& file : files) {
        switch (file.kind) {
            case RecordKind::Progress:
            case RecordKind::Scores:
                progressOrScores = true;
                break;
            case RecordKind::CourseRecord:
                checkCourseRecord(file);
                break;
            case RecordKind::Course:
                readOwnCourse(file.path, file.name);
                break;
            case RecordKind::Leftover:
                break;
        }
    }
    if (progressOrScores) checkProgressAndScores(g, files);

    std::vector<std::string> written;
    for (const Incoming& file : files) {
        if (file.kind == RecordKind::Leftover) continue;
        saveFileSafely(g.files.record(file.name), readFileBytes(GameFile{file.path, file.name}));
        written.push_back(file.name);
    }
    return written;
}

void openOwnCourse(Game& g, const fs::path& file, const std::string& shownName) {
    OwnCourse course = readOwnCourse(file, shownName);
    // Kept under the name the player knows it by; the course folder offers only *.stages files.
    fs::path name = fs::path(shownName).filename();
    if (name.empty() || name == "." || name == "..") name = "course";
    name.replace_extension(".stages");
    const fs::path kept = ownCourseFolder(g.files) / name;
    saveFileSafely(GameFile{kept, name.string()}, readFileBytes(GameFile{file, shownName}));
    course.fileName = kept.string();
    playOwnCourseNow(g, std::move(course));
}
