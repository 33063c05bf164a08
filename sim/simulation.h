#pragma once

#include <filesystem>
#include <string>

#include "engine/game.h"
#include "sim/input_script.h"
#include "sim/null_devices.h"
#include "sim/scratch_folder.h"

enum class Outcome { Running, Clear, GameOver, TimeOver };

// The word the last line of a run uses for an outcome.
const char* outcomeName(Outcome outcome);

// One stage played without a window: a game whose program folder holds only the stage under
// test, driven slot by slot the way the window's timers and mouse would drive it.
class Simulation {
  public:
    // ticksPerSecond: after every this many slots in which the one-second timer runs, its
    // handler runs once; 0 leaves TIME to "second" events.
    Simulation(Canvas& canvas, RandomSource& random, int ticksPerSecond);

    // The state of a chosen course, then START on the given map in place of the course's first
    // stage. Throws GameError when the map cannot be loaded, its message naming mapFile.
    void start(const std::filesystem::path& mapFile);

    // What the player (or the clock) does before a tick; a "second" only while the one-second
    // timer runs.
    void apply(const InputEvent& event);

    // The rest of a slot: the game tick while it runs, then the one-second timer when its count
    // comes round. The slot's cues are then taken from the game.
    void tick();

    // What happened in the last slot: the cues of its events, of any click a player gave the
    // game directly, and of its tick, in order.
    const Cues& slotCues() const { return slot_cues_; }

    Outcome outcome() const;
    Game& game() { return game_; }
    const Game& game() const { return game_; }
    int showResultCalls() const { return show_result_calls_; }

  private:
    void countSecond();

    ScratchFolder folder_;
    NullPlayer player_;
    Game game_;
    int ticks_per_second_;
    int show_result_calls_ = 0;
    Cues slot_cues_;

    // The one-second timer's own count of slots since it was last switched on.
    int seen_timer3_starts_ = 0;
    bool timer3_was_running_ = false;
    int slots_since_second_ = 0;
};
