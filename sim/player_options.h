#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/human_player.h"

// Who plays a stage in the stage tools: the autopilot that proves it can be cleared, or the
// modelled people who tell how hard it feels: the whole population, one member of it
// (--member), or the usual person shaped by the person's options.
struct PlayerChoice {
    enum class Kind { Autopilot, Human };
    Kind kind = Kind::Autopilot;
    HumanOptions human;  // the one person who plays, when not the whole population
    bool human_options_given = false;
    int member = 0;  // the member chosen with --member, 0 when none
};

// The options that choose the player, as the tools' usage lines show them.
constexpr const char* kPlayerUsage =
    "[--player autopilot|human] [--member N|usual] [--reaction-ticks N] [--aim-error PX] "
    "[--hand-speed PX] [--foresee N]";

// A player option the tools cannot make sense of.
class PlayerOptionError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Reads the player option at args[i], moving i onto its value. Returns false, leaving i, when
// args[i] is no player option. Throws PlayerOptionError naming the option and what it wants.
bool readPlayerOption(const std::vector<std::string>& args, std::size_t& i, PlayerChoice& choice);

// Once every option is read: the person's options and --member need --player human (in either
// order), and a member plays as drawn. Throws PlayerOptionError when they were given to the
// autopilot, or together.
void checkPlayerChoice(const PlayerChoice& choice);

// Whether the whole population plays: --player human with no member nor person's option.
bool playsPopulation(const PlayerChoice& choice);
