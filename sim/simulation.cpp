#include "sim/simulation.h"

#include <system_error>

#include "engine/input.h"
#include "engine/stage_start.h"
#include "engine/status.h"
#include "engine/tick.h"
#include "platform/error.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCourse = 0;  // the stage under test stands in for course 0's first stage

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Clear:
            return "clear";
        case Outcome::GameOver:
            return "gameover";
        case Outcome::TimeOver:
            return "timeover";
        case Outcome::Running:
            break;
    }
    return "running";
}

Simulation::Simulation(Canvas& canvas, RandomSource& random, int ticksPerSecond)
    : game_(canvas, player_, random, GameFiles(folder_.path())), ticks_per_second_(ticksPerSecond) {
    game_.showResult = [this](Game&) { ++show_result_calls_; };
}

void Simulation::start(const fs::path& mapFile) {
    // As the course selection leaves the window: START waiting, the selection panel gone.
    Form& form = game_.form;
    form.start.enabled = true;
    form.next_b.enabled = false;
    form.select_box.visible = false;
    form.Timer1.interval = 3;
    form.Timer3.interval = 1000;
    game_.state.corse_no = kCourse;

    // START reads the course's first map from the program folder; a link there makes it read
    // the map under test, with the game's own reading rules and errors.
    const std::string mapGameName = mapName(kCourse, 0);
    const fs::path linked = folder_.path() / mapGameName;
    std::error_code error;
    fs::create_directories(linked.parent_path(), error);
    if (!error) fs::create_symlink(fs::absolute(mapFile, error), linked, error);
    if (error) {
        throw GameError("Cannot place the map in \"" + folder_.path().string() + "\". " +
                        error.message());
    }
    try {
        startClick(game_);
    } catch (const GameError& failure) {
        throw GameError(replaceAll(failure.what(), mapGameName, mapFile.string()));
    }
}

void Simulation::apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Move:
            cgMouseMove(game_, event.x);
            break;
        case InputEvent::Kind::Down:
            cgMouseDown(game_, event.button);
            break;
        case InputEvent::Kind::Up:
            cgMouseUp(game_, event.button);
            break;
        case InputEvent::Kind::Second:
            if (game_.form.Timer3.enabled) Timer3Timer(game_);
            break;
    }
}

void Simulation::tick() {
    if (game_.form.Timer1.enabled) Timer1Timer(game_);
    countSecond();
    slot_cues_.swap(game_.state.cues);
    game_.state.cues.clear();
}

// The one-second timer fires after every ticks_per_second_ slots that end with it running,
// counted afresh each time it is switched on; "second" events do not touch the count.
void Simulation::countSecond() {
    const Timer& timer3 = game_.form.Timer3;
    if (!timer3.enabled) {
        timer3_was_running_ = false;
        return;
    }
    if (!timer3_was_running_ || timer3.starts != seen_timer3_starts_) slots_since_second_ = 0;
    timer3_was_running_ = true;
    seen_timer3_starts_ = timer3.starts;
    if (ticks_per_second_ == 0) return;
    if (++slots_since_second_ == ticks_per_second_) {
        slots_since_second_ = 0;
        Timer3Timer(game_);
    }
}

Outcome Simulation::outcome() const {
    switch (game_.state.ending) {
        case Ending::Cleared:
            return Outcome::Clear;
        case Ending::GameOver:
            return Outcome::GameOver;
        case Ending::TimeOver:
            return Outcome::TimeOver;
        case Ending::None:
            break;
    }
    return Outcome::Running;
}
