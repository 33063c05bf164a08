// zelvon-stage-tool: what the stage editor does to a file, from the command line.
//
//   stage-tool check FILE...           the stage checks; one line a finding, exit 1 when any
//   stage-tool convert IN OUT          a course source or a map file into either format
//   stage-tool verify FILE [--seeds N] the autopilot's proof under seeds 1..N (default 5)
//              [--player human ...]    or the modelled people's runs (options as stage-sim's)
//   stage-tool population              the modelled people who play with --player human
//   stage-tool legend                  the block code table as the stage README's legend
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/integer.h"
#include "platform/language.h"
#include "platform/program_info.h"
#include "platform/translation.h"
#include "sim/player_options.h"
#include "sim/population.h"
#include "stages/block_kinds.h"
#include "tools/stage-tool/commands.h"

namespace {

// Stays in the source language here, since a constant is fixed before main() settles the language;
// usage() translates it when it prints.
constexpr const char* kUsage = TRANSLATABLE(
    "stage-tool",
    "usage: zelvon-stage-tool check FILE...\n"
    "       zelvon-stage-tool convert IN OUT\n"
    "       zelvon-stage-tool verify FILE [--seeds N] [--player autopilot|human]\n"
    "                [--member N|usual] [--reaction-ticks N] [--aim-error PX] [--hand-speed PX]\n"
    "                [--foresee N]\n"
    "       zelvon-stage-tool population\n"
    "       zelvon-stage-tool legend\n"
    "       zelvon-stage-tool --help | --version\n");

constexpr const char* kHelp = TRANSLATABLE(
    "stage-tool",
    "Usage: zelvon-stage-tool COMMAND ...\n"
    "What the stage editor of zelvon-block does to a file, from the command line.\n"
    "\n"
    "  check FILE...           the stage checks on course sources (FILE.stages) and map files;\n"
    "                          one line a finding, exit status 1 when there is any\n"
    "  convert IN OUT          a course source or a map file into the format OUT's name asks\n"
    "                          for (a folder OUT takes every stage as its map file)\n"
    "  verify FILE [--seeds N] the autopilot's proof under seeds 1..N (default 5): a map file\n"
    "                          one line a seed, a course source one line a stage; exit\n"
    "                          status 1 when a stage is not cleared under most seeds\n"
    "    [--player human]      the population of modelled people instead of the autopilot:\n"
    "                          12 members under seeds 1..N (default 3), one line a run\n"
    "    [--member N|usual]    only member N of it (usual: member 1, the person at the defaults)\n"
    "    [--reaction-ticks N] [--aim-error PX] [--hand-speed PX] [--foresee N]\n"
    "                          only the usual person, so changed (see zelvon-stage-tool(6))\n"
    "  population              the modelled people of --player human, one line a member\n"
    "  legend                  the table of block codes\n"
    "  --lang ja|en            speak Japanese or English, whatever the locale says\n"
    "  --help                  show this and exit\n"
    "  --version               show the version and the licence and exit\n");

// Status 2 marks a command line that could not be understood, while the handler at the end of
// main() gives 1 for a command that failed. The text goes to the error stream, so redirected
// output does not receive it.
int usage() {
    std::cerr << translate("stage-tool", kUsage);
    return 2;
}

// An option the tool does not know, named before the usage.
int unknownOption(const std::string& option) {
    // The sentence is translated while it still holds %1, and only then is the option filled in,
    // so a translation may put the option wherever its grammar needs it.
    std::cerr << "zelvon-stage-tool: "
              << fillPlaces(translate("main", "unknown option %1"), {option}) << "\n";
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    // The language is settled before any text is translated. args below refers into this object,
    // so it has to live as long as args is used.
    const LanguageRequest language = speakTheToolsLanguage(argc, argv);
    const std::vector<std::string>& args = language.rest;
    const std::string help = translate("stage-tool", kHelp);
    // An information option is answered before an unknown language is refused, so that refusal
    // cannot stand in the way of the help text.
    if (auto status = answerInfoOption(args, "zelvon-stage-tool", help, std::cout)) return *status;
    if (auto status = refuseUnknownLanguage(language, "zelvon-stage-tool", std::cerr))
        return *status;
    // Has to come before args[0] is read, which needs at least one argument.
    if (args.empty()) return usage();
    const std::string& command = args[0];
    if (command.starts_with('-')) return unknownOption(command);
    // Each command tests its argument count along with its name, so a known command with the wrong
    // count falls through to the usage at the end: "convert a.stages" has two arguments instead of
    // three and ends with status 2.
    try {
        if (command == "check" && args.size() >= 2) {
            // The command word itself is left out: "check a b" hands over a and b. The result of
            // the checks becomes the exit status.
            return checkFiles({args.begin() + 1, args.end()}, std::cout);
        }
        if (command == "convert" && args.size() == 3) {
            convertFile(args[1], args[2]);
            return 0;
        }
        if (command == "verify" && args.size() >= 2) {
            // Left empty until an option sets it, because the default depends on the player, who
            // may be named after or before --seeds.
            std::optional<int> seeds;
            PlayerChoice player;
            // A bad player option is a mistake in the command line, so it is caught here and ends
            // with 2 before the outer handler can turn it into 1.
            try {
                // Starts at 2, past the command and the file name.
                for (std::size_t i = 2; i < args.size(); ++i) {
                    if (args[i] == "--seeds" && i + 1 < args.size()) {
                        // The increment takes the value along with its option: in "verify F
                        // --seeds 3" i goes from 2 to 3 here, and the loop then moves on to 4.
                        // Text that is no integer, 0 and negative numbers are all refused.
                        const std::optional<std::int32_t> given = integerOf(args[++i]);
                        if (!given || *given < 1) {
                            std::cerr << "zelvon-stage-tool: "
                                      << translate("stage-tool",
                                                   "--seeds takes a whole number of 1 or more")
                                      << "\n";
                            return 2;
                        }
                        seeds = *given;
                    } else if (!readPlayerOption(args, i, player)) {
                        // A word with a leading dash is named as an unknown option; a stray word
                        // gets only the usage.
                        return args[i].starts_with('-') ? unknownOption(args[i]) : usage();
                    }
                }
                // Checked after the loop, when the choice is complete, so the order of the options
                // does not matter.
                checkPlayerChoice(player);
            } catch (const PlayerOptionError& error) {
                std::cerr << "zelvon-stage-tool: " << error.what() << "\n";
                return 2;
            }
            // Without --seeds, a choice that plays the population runs kPopulationSeeds seeds and
            // any other runs 5.
            return verifyStages(args[1],
                                seeds.value_or(playsPopulation(player) ? kPopulationSeeds : 5),
                                player, std::cout);
        }
        if (command == "population" && args.size() == 1) {
            listPopulation(std::cout);
            return 0;
        }
        if (command == "legend" && args.size() == 1) {
            std::cout << blockCodeLegend();
            return 0;
        }
    } catch (const std::exception& error) {
        // Pushes out what the command has printed so far, so that the error message comes after
        // it.
        std::cout.flush();
        std::cerr << "zelvon-stage-tool: " << error.what() << "\n";
        return 1;
    }
    return usage();
}
