#include "sim/simulation.h"

#include <system_error>

#include "engine/stage_start.h"
#include "platform/error.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCourse = 0;  // the stage under test stands in for course 0's first stage

// The only button of the window that a simulation presses.
constexpr ButtonRoute kButtons[] = {{&Form::start, startClick}};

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
    : game_(canvas, player_, random, GameFiles(folder_.path())),
      dispatcher_(
          game_, [this] { followTimers(); },
          [](const std::string& message) { throw GameError(message); }, {.buttons = kButtons}) {
    game_.showResult = [this](Game&) { ++show_result_calls_; };
    beats_.push_back({GameTimer::Timer1, TimerWatch(game_.form.Timer1), kSlotNs, {}});
    if (ticksPerSecond > 0) {
        beats_.push_back(
            {GameTimer::Timer3, TimerWatch(game_.form.Timer3), ticksPerSecond * kSlotNs, {}});
    }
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
        dispatcher_.dispatch(GameEvent::click(&Form::start));
    } catch (const GameError& failure) {
        throw GameError(replaceAll(failure.what(), mapGameName, mapFile.string()));
    }
}

void Simulation::apply(const GameEvent& event) {
    if (event.kind == GameEvent::Kind::Timer) {
        const Timer* models[] = {&game_.form.Timer1, &game_.form.Timer2, &game_.form.Timer3,
                                 &game_.form.Timer4};
        if (!models[static_cast<int>(event.timer)]->enabled) return;
    }
    dispatcher_.dispatch(event);
}

// A beat switched on counts from the slot in which it was, so the one-second timer fires at the
// end of the slot ticks-per-second slots on, that slot counted; "second" events do not touch the
// count.
void Simulation::tick() {
    followTimers();  // a handler called outside an event (a test's) switched one on or off
    now_ns_ += kSlotNs;
    for (Beat& beat : beats_) {
        while (beat.watch.running() && beat.schedule.takeDue(now_ns_)) {
            dispatcher_.dispatch(GameEvent::fire(beat.timer));
        }
    }
    slot_cues_.swap(game_.state.cues);
    game_.state.cues.clear();
}

void Simulation::followTimers() {
    for (Beat& beat : beats_) {
        if (beat.watch.look() == TimerWatch::Change::Started) {
            beat.schedule.start(now_ns_, beat.period_ns);
        }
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
