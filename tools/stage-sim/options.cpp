/*
 * Turns the command line into SimOptions in one pass over the arguments. Each argument is offered
 * to readPlayerOption first, then matched against the simulator's own options, and what is left is
 * taken as the map file. Rules that span several options are checked after the loop, so their
 * order on the command line does not matter. Bad input ends in a UsageError; player option errors
 * are converted to that type.
 */
#include "tools/stage-sim/options.h"

#include <charconv>
#include <limits>

namespace {

// A whole decimal number in 0..max, with no sign, space or anything else around it.
std::uint64_t parseCount(const std::string& option, const std::string& text, std::uint64_t max) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts no leading space or plus sign, and no minus for an unsigned type. It
    // stops at the first non-digit, so "12x" is caught by stop != end; a number too big for 64
    // bits sets error.
    if (text.empty() || error != std::errc() || stop != end || value > max) {
        throw UsageError(option + " wants a whole number from 0 to " + std::to_string(max) +
                         ", not '" + text + "'");
    }
    return value;
}

}  // namespace

SimOptions parseOptions(const std::vector<std::string>& args) {
    SimOptions options;
    bool have_map = false;
    PlayerChoice player;
    constexpr auto int_max = static_cast<std::uint64_t>(std::numeric_limits<int>::max());

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value, so call it once per option; the loop's ++i then steps past it.
        // arg stays bound to the option's name.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };

        try {
            // On success i already stands on the option's value, which is why args[i] below is the
            // player's name while arg is still "--player".
            if (readPlayerOption(args, i, player)) {
                // --player autopilot says what --autopilot says.
                if (arg == "--player" && args[i] == "autopilot") options.autopilot = true;
                continue;
            }
        } catch (const PlayerOptionError& e) {
            throw UsageError(e.what());
        }
        if (arg == "--ticks") {
            // The int_max limit keeps the cast to int from changing the number.
            options.ticks = static_cast<int>(parseCount(arg, value(), int_max));
        } else if (arg == "--random") {
            options.random_file = value();
        } else if (arg == "--input") {
            options.input_file = value();
        } else if (arg == "--trace") {
            options.trace_file = value();
        } else if (arg == "--grids") {
            options.grids = true;
        } else if (arg == "--ticks-per-second") {
            options.ticks_per_second = static_cast<int>(parseCount(arg, value(), int_max));
        } else if (arg == "--autopilot") {
            options.autopilot = true;
        } else if (arg == "--autopilot-explode") {
            options.autopilot = true;
            options.autopilot_explodes = true;
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint32_t>(
                parseCount(arg, value(), std::numeric_limits<std::uint32_t>::max()));
        } else if (arg == "--png") {
            options.png_file = value();
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            // A lone "-" is not treated as an option and falls through to become the map file.
            throw UsageError("unknown option " + arg);
        } else if (have_map) {
            throw UsageError("one map file only, but also got '" + arg + "'");
        } else {
            options.map_file = arg;
            have_map = true;
        }
    }
    if (!have_map) throw UsageError("no map file given");
    try {
        checkPlayerChoice(player);
    } catch (const PlayerOptionError& e) {
        throw UsageError(e.what());
    }
    // Both --autopilot-explode and --autopilot set options.autopilot, so either one conflicts with
    // the human player. The person's settings are copied only in this case.
    if (player.kind == PlayerChoice::Kind::Human) {
        if (options.autopilot) throw UsageError("--player human plays instead of the autopilot");
        options.human = true;
        options.human_options = player.human;
    }
    return options;
}
