#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/game.h"
#include "events/dispatcher.h"
#include "platform/tick_schedule.h"
#include "sim/null_devices.h"
#include "sim/scratch_folder.h"

enum class Outcome { Running, Clear, GameOver, TimeOver };

// The word the last line of a run uses for an outcome.
const char* outcomeName(Outcome outcome);

// One stage played without a window: a game whose program folder holds only the stage under
// test, driven slot by slot the way the window's timers and mouse would drive it, through the
// same dispatcher. Its clock counts slots of 1/64 s: the game tick falls in every slot while it
// runs, and the one-second timer keeps its beat on the same kind of schedule as in the window.
class Simulation {
  public:
    // ticksPerSecond: after every this many slots in which the one-second timer runs, its
    // handler runs once; 0 leaves TIME to "second" events.
    Simulation(Canvas& canvas, RandomSource& random, int ticksPerSecond);

    // The state of a chosen course, then START on the given map in place of the course's first
    // stage. Throws GameError when the map cannot be loaded, its message naming mapFile.
    void start(const std::filesystem::path& mapFile);

    // What the player (or the clock) does before a tick; a timer fires only while it runs.
    // Throws GameError with the message of an error that left a handler.
    void apply(const GameEvent& event);

    // The rest of a slot: the game tick while it runs, then the one-second timer when its count
    // comes round. The slot's cues are then taken from the game.
    void tick();

    static constexpr std::int64_t kSlotNs = TickSchedule::kFastestPeriodNs;

    // What happened in the last slot: the cues of its events, of any click a player gave the
    // game directly, and of its tick, in order.
    const Cues& slotCues() const { return slot_cues_; }

    Outcome outcome() const;
    Game& game() { return game_; }
    const Game& game() const { return game_; }
    int showResultCalls() const { return show_result_calls_; }

  private:
    // A timer that keeps a beat on the simulation's clock.
    struct Beat {
        GameTimer timer;
        TimerWatch watch;
        std::int64_t period_ns;
        TickSchedule schedule;
    };

    // After every handler, as the window's timer driver does.
    void followTimers();

    ScratchFolder folder_;
    NullPlayer player_;
    Game game_;
    int show_result_calls_ = 0;
    Cues slot_cues_;
    std::int64_t now_ns_ = 0;  // the end of the last slot
    // The game tick, then (unless TIME is left to "second" events) the one-second timer.
    std::vector<Beat> beats_;
    Dispatcher dispatcher_;
};
