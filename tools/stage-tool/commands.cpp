#include "tools/stage-tool/commands.h"

#include <cstdio>
#include <optional>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/safe_save.h"
#include "platform/translation.h"
#include "sim/autopilot_proof.h"
#include "sim/player_options.h"
#include "sim/population.h"
#include "sim/scratch_folder.h"
#include "stages/map_file.h"
#include "stages/stage_checks.h"
#include "stages/stage_files.h"

namespace fs = std::filesystem;

namespace {

std::string optionalNumber(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "-";
}

GameError noSuchStage(const fs::path& course, int stage) {
    return GameError(fillPlaces(translate("stage-tool", "%1: the course has no stage %2"),
                                {course.string(), std::to_string(stage)}));
}

// The stage of a course a map OUT is named for.
const StageDesign& stageForMap(const CourseDesign& course, const fs::path& out) {
    const auto name = mapNameOf(out.filename().string());
    if (!name) {
        throw GameError(fillPlaces(
            translate("stage-tool",
                      "%1: name the map file map<course>-<stage>.dat to say which stage it takes"),
            {out.string()}));
    }
    for (const StageDesign& stage : course.stages) {
        if (stage.number == name->stage) return stage;
    }
    throw noSuchStage(out, name->stage);
}

// A reader's message starts with the file's name; the path the author gave takes its place.
std::string namedOnce(const std::string& path, const std::string& message) {
    const std::string name = fs::path(path).filename().string();
    if (message.starts_with(path)) return message;
    if (message.starts_with(name)) return path + message.substr(name.size());
    return path + ": " + message;
}

bool usesLfOnly(std::string_view bytes) {
    const size_t lf = bytes.find('\n');
    return lf != std::string_view::npos && (lf == 0 || bytes[lf - 1] != '\r');
}

}  // namespace

int checkFiles(const std::vector<std::string>& files, std::ostream& out) {
    int status = 0;
    for (const std::string& path : files) {
        StageFile file;
        try {
            file = readStageFile(path);
        } catch (const GameError& error) {
            out << namedOnce(path, error.what()) << "\n";
            status = 1;
            continue;
        }
        if (file.kind == StageFile::Kind::MapFile) {
            const std::string bytes = readFileBytes(GameFile::atPath(path));
            if (!isWrittenMapFile(bytes)) {
                out << path << ": "
                    << (usesLfOnly(bytes)
                            ? translate("stage-tool",
                                        "LF line ends; the game reads them, but map files are "
                                        "written with CR LF; convert it to rewrite it")
                            : translate("stage-tool",
                                        "not as map files are written (the game reads it); "
                                        "convert it to rewrite it"))
                    << "\n";
                status = 1;
            }
        }
        if (file.kind == StageFile::Kind::CourseSource) {
            for (const Finding& finding : checkCourseShape(file.course)) {
                out << path << ": " << describe(finding) << "\n";
                status = 1;
            }
        }
        for (const StageDesign& stage : file.course.stages) {
            for (const Finding& finding : checkStage(stage, file.course.number)) {
                out << fillPlaces(translate("stage-tool", "%1: stage %2, %3"),
                                  {path, std::to_string(stage.number), describe(finding)})
                    << "\n";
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
            saveFileSafely(GameFile::atPath(out / mapFileName(source.course.number, stage.number)),
                           mapFileBytes(stage), MissingFolders::Refuse);
        }
        return;
    }
    if (outKind == StageFile::Kind::MapFile) {
        const StageDesign& stage = source.kind == StageFile::Kind::MapFile
                                       ? source.course.stages.front()
                                       : stageForMap(source.course, out);
        saveFileSafely(GameFile::atPath(out), mapFileBytes(stage), MissingFolders::Refuse);
        return;
    }
    if (source.kind == StageFile::Kind::CourseSource) {
        saveFileSafely(GameFile::atPath(out), stageFileBytes(source), MissingFolders::Refuse);
        return;
    }
    // A map into a course source: the stage takes the place of its number, and keeps how the
    // source had it so that an unchanged stage is written as it stood.
    const StageDesign& map = source.course.stages.front();
    if (!fs::exists(out)) {
        // A new course around the one stage: in the place its map's name gives (the first
        // without one), the other nine new and empty.
        StageFile course;
        course.kind = StageFile::Kind::CourseSource;
        for (int number = 0; number < CourseDesign::kStages; ++number) {
            course.course.stages.push_back(newEmptyStage(number));
        }
        const int place = map.number >= 0 && map.number < CourseDesign::kStages ? map.number : 0;
        StageDesign& stage = course.course.stages[static_cast<size_t>(place)];
        stage.title = map.title;
        stage.author = map.author;
        stage.block = map.block;
        saveFileSafely(GameFile::atPath(out), stageFileBytes(course), MissingFolders::Refuse);
        return;
    }
    StageFile course = readStageFile(out);
    for (StageDesign& stage : course.course.stages) {
        if (stage.number != map.number) continue;
        stage.title = map.title;
        stage.author = map.author;
        stage.block = map.block;
        saveFileSafely(GameFile::atPath(out), stageFileBytes(course), MissingFolders::Refuse);
        return;
    }
    throw noSuchStage(out, map.number);
}

namespace {

// How a proof run ended, in the words the editor's proof uses: a run that ran out of TIME or of
// the ticks it was given is a timeout.
const char* proofOutcome(Outcome outcome) {
    return outcome == Outcome::Clear      ? "clear"
           : outcome == Outcome::GameOver ? "gameover"
                                          : "timeout";
}

// Seconds of play, one decimal, as the editor shows them.
std::string seconds(int ticks) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f",
                  ticks / static_cast<double>(ProofOptions::kTicksPerSecond));
    return text;
}

std::string optionalSeconds(const std::optional<int>& ticks) {
    return ticks ? seconds(*ticks) : "-";
}

// A stage is proved when the player clears it under most of the seeds.
bool proved(const ProofMedian& median) {
    return 2 * median.cleared > median.runs;
}

// Every seed played by the chosen player, or by every member of the population under each seed;
// one line a run when asked for. The person's lines also count the balls lost, and name the
// member of the population who played.
std::vector<SeedRun> playSeeds(const fs::path& map, const ProofOptions& options,
                               const PlayerChoice& player, std::ostream* runLines) {
    const bool human = player.kind == PlayerChoice::Kind::Human;
    std::vector<MemberRun> played;
    if (playsPopulation(player)) {
        played = playPopulation(map, options.seeds, options.max_ticks);
    } else {
        for (int seed = 1; seed <= options.seeds; ++seed) {
            played.push_back(
                {player.member, human ? playAsHuman(map, seed, player.human, options.max_ticks)
                                      : playWithAutopilot(map, seed, options)});
        }
    }
    std::vector<SeedRun> runs;
    for (const auto& [member, run] : played) {
        if (runLines) {
            if (member != 0) *runLines << "member=" << member << " ";
            *runLines << "seed=" << run.seed << " outcome=" << proofOutcome(run.outcome)
                      << " ticks=" << run.ticks << " seconds=" << seconds(run.ticks)
                      << " score=" << run.score;
            if (human) *runLines << " balls_lost=" << run.balls_lost;
            *runLines << std::endl;
        }
        runs.push_back(run);
    }
    return runs;
}

// The medians of a stage's runs, and for the person the mean of the balls lost.
void writeMedians(const std::vector<SeedRun>& runs, const PlayerChoice& player, std::ostream& out) {
    const ProofMedian median = medianOf(runs);
    out << "cleared=" << median.cleared << "/" << median.runs
        << " ticks=" << optionalNumber(median.ticks) << " seconds=" << optionalSeconds(median.ticks)
        << " score=" << optionalNumber(median.score);
    if (player.kind == PlayerChoice::Kind::Human) {
        int ballsLost = 0;
        for (const SeedRun& run : runs) ballsLost += run.balls_lost;
        char mean[32];
        std::snprintf(mean, sizeof mean, "%.1f",
                      static_cast<double>(ballsLost) / static_cast<double>(runs.size()));
        out << " mean_balls_lost=" << mean;
    }
    out << std::endl;
}

}  // namespace

int verifyStages(const fs::path& file, int seeds, const PlayerChoice& player, std::ostream& out) {
    // Read through the library first, so a broken file is reported as the checks report it.
    const StageFile stages = readStageFile(file);
    ProofOptions options = proofOptionsFor(stages.course.number);
    options.seeds = seeds;
    if (stages.kind == StageFile::Kind::MapFile) {
        const std::vector<SeedRun> runs = playSeeds(file, options, player, &out);
        out << "median ";
        writeMedians(runs, player, out);
        return proved(medianOf(runs)) ? 0 : 1;
    }
    // A course: every stage, one line each.
    const ScratchFolder scratch;
    int status = 0;
    for (const StageDesign& stage : stages.course.stages) {
        const fs::path map = scratch.path() / mapFileName(stages.course.number, stage.number);
        saveFileSafely(GameFile::atPath(map), mapFileBytes(stage), MissingFolders::Refuse);
        const std::vector<SeedRun> runs = playSeeds(map, options, player, nullptr);
        out << "stage=" << stage.number << " ";
        writeMedians(runs, player, out);
        if (!proved(medianOf(runs))) status = 1;
    }
    return status;
}

void listPopulation(std::ostream& out) {
    int member = 0;
    for (const HumanOptions& person : drawPopulation()) {
        char aim[32];
        std::snprintf(aim, sizeof aim, "%.1f", person.aim_error);
        out << "member=" << ++member << " reaction_ticks=" << person.reaction_ticks
            << " aim_error=" << aim << " hand_speed=" << person.hand_speed
            << " foresee=" << person.bounces_foreseen << " launch_x=" << person.launch_x
            << " launch_scatter=" << person.launch_scatter << "\n";
    }
}
