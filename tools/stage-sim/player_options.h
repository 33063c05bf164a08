#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/stage-sim/human_player.h"

// Who plays a stage in the stage tools: the autopilot that proves it can be cleared, or the
// modelled person who tells how hard it feels.
struct PlayerChoice {
    enum class Kind { Autopilot, Human };
    Kind kind = Kind::Autopilot;
    HumanOptions human;
    bool human_options_given = false;
};

// The options that choose the player, as the tools' usage lines show them.
constexpr const char* kPlayerUsage =
    "[--player autopilot|human] [--reaction-ticks N] [--aim-error PX] [--hand-speed PX] "
    "[--foresee N]";

// A player option the tools cannot make sense of.
class PlayerOptionError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Reads the player option at args[i], moving i onto its value. Returns false, leaving i, when
// args[i] is no player option. Throws PlayerOptionError naming the option and what it wants.
bool readPlayerOption(const std::vector<std::string>& args, std::size_t& i, PlayerChoice& choice);

// Once every option is read: the person's options need --player human (in either order).
// Throws PlayerOptionError when they were given to the autopilot.
void checkPlayerChoice(const PlayerChoice& choice);
