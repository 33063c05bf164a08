#include "tools/stage-tool/commands.h"

#include "platform/error.h"
#include "sim/autopilot_proof.h"
#include "stages/map_file.h"
#include "stages/stage_checks.h"
#include "stages/stage_files.h"

namespace fs = std::filesystem;

namespace {

std::string optionalNumber(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "-";
}

// The stage of a course a map OUT is named for.
const StageDesign& stageForMap(const CourseDesign& course, const fs::path& out) {
    const auto name = mapNameOf(out.filename().string());
    if (!name) {
        throw GameError(out.string() +
                        ": name the map file map<course>-<stage>.dat to say which stage it takes");
    }
    for (const StageDesign& stage : course.stages) {
        if (stage.number == name->stage) return stage;
    }
    throw GameError(out.string() + ": the course has no stage " + std::to_string(name->stage));
}

}  // namespace

int checkFiles(const std::vector<std::string>& files, std::ostream& out) {
    int status = 0;
    for (const std::string& path : files) {
        StageFile file;
        try {
            file = readStageFile(path);
        } catch (const GameError& error) {
            // The reader's messages start with the file's name already.
            out << path << ": " << error.what() << "\n";
            status = 1;
            continue;
        }
        if (file.kind == StageFile::Kind::CourseSource) {
            for (const Finding& finding : checkCourseShape(file.course)) {
                out << path << ": " << describe(finding) << "\n";
                status = 1;
            }
        }
        for (const StageDesign& stage : file.course.stages) {
            for (const Finding& finding : checkStage(stage, file.course.number)) {
                out << path << ": stage " << stage.number << ", " << describe(finding) << "\n";
                status = 1;
            }
        }
    }
    return status;
}

void convertFile(const fs::path& in, const fs::path& out) {
    const StageFile source = readStageFile(in);
    const bool toFolder = fs::is_directory(out);
    const auto outKind = stageFileKind(out);

    if (toFolder) {
        for (const StageDesign& stage : source.course.stages) {
            saveFileBytes(out / mapFileName(source.course.number, stage.number),
                          mapFileBytes(stage));
        }
        return;
    }
    if (outKind == StageFile::Kind::MapFile) {
        const StageDesign& stage = source.kind == StageFile::Kind::MapFile
                                       ? source.course.stages.front()
                                       : stageForMap(source.course, out);
        saveFileBytes(out, mapFileBytes(stage));
        return;
    }
    if (source.kind == StageFile::Kind::CourseSource) {
        saveFileBytes(out, stageFileBytes(source));
        return;
    }
    // A map into a course source: the stage takes the place of its number, and keeps how the
    // source had it so that an unchanged stage is written as it stood.
    if (!fs::exists(out)) {
        throw GameError(out.string() +
                        ": a course source holds all ten stages; convert the map into an "
                        "existing source");
    }
    StageFile course = readStageFile(out);
    const StageDesign& map = source.course.stages.front();
    for (StageDesign& stage : course.course.stages) {
        if (stage.number != map.number) continue;
        stage.title = map.title;
        stage.author = map.author;
        stage.block = map.block;
        saveFileBytes(out, stageFileBytes(course));
        return;
    }
    throw GameError(out.string() + ": the course has no stage " + std::to_string(map.number));
}

void verifyMap(const fs::path& map, int seeds, std::ostream& out) {
    if (stageFileKind(map) != StageFile::Kind::MapFile) {
        throw GameError(map.string() + ": verify plays a map file; convert the stage first");
    }
    // Read through the library first, so a broken map is reported as the checks report it.
    const StageFile file = readStageFile(map);
    ProofOptions options = proofOptionsFor(file.course.number);
    options.seeds = seeds;
    std::vector<SeedRun> runs;
    for (int seed = 1; seed <= options.seeds; ++seed) {
        const SeedRun run = playWithAutopilot(map, seed, options);
        out << "seed=" << run.seed << " outcome=" << outcomeName(run.outcome)
            << " ticks=" << run.ticks << " score=" << run.score << std::endl;
        runs.push_back(run);
    }
    const ProofMedian median = medianOf(runs);
    out << "median cleared=" << median.cleared << "/" << median.runs
        << " ticks=" << optionalNumber(median.ticks) << " score=" << optionalNumber(median.score)
        << std::endl;
}
