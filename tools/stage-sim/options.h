#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/player_options.h"

// What one run of the simulator was asked to do, as read from its command line.
struct SimOptions {
    std::string map_file;
    int ticks = 600;
    std::optional<std::string> random_file;  // else a generator seeded with `seed`
    std::optional<std::string> input_file;
    std::optional<std::string> trace_file;  // "-" is stdout
    bool grids = false;
    int ticks_per_second = 64;  // 0: TIME only counts through "second" events
    bool autopilot = false;
    bool autopilot_explodes = false;  // the autopilot may explode the ball to reach sealed blocks
    bool human = false;               // a modelled person plays instead (--player human)
    HumanOptions human_options;
    std::uint32_t seed = 1;
    std::optional<std::string> png_file;
};

// A command line the simulator cannot make sense of.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

constexpr const char* kUsage =
    "usage: stage-sim MAP_FILE [--ticks N] [--random FILE] [--input FILE] [--trace FILE] "
    "[--grids] [--ticks-per-second K] [--autopilot] [--seed S] [--png FILE] "
    "[--autopilot-explode] [--player autopilot|human] [--member N|usual] [--reaction-ticks N] "
    "[--aim-error PX] [--hand-speed PX] [--foresee N]";

// Reads the arguments after the program name. Throws UsageError naming what was wrong.
SimOptions parseOptions(const std::vector<std::string>& args);
