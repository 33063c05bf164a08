// stage-tool: what the stage editor does to a file, from the command line.
//
//   stage-tool check FILE...           the stage checks; one line a finding, exit 1 when any
//   stage-tool convert IN OUT          a course source or a map file into either format
//   stage-tool verify MAP [--seeds N]  the autopilot's proof under seeds 1..N (default 5)
//              [--player human ...]    or the modelled person's runs (options as stage-sim's)
//   stage-tool legend                  the block code table as the stage README's legend
#include <iostream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "stages/block_codes.h"
#include "tools/stage-sim/player_options.h"
#include "tools/stage-tool/commands.h"

namespace {

constexpr const char* kUsage =
    "usage: stage-tool check FILE...\n"
    "       stage-tool convert IN OUT\n"
    "       stage-tool verify MAP [--seeds N] [--player autopilot|human] [--reaction-ticks N]\n"
    "                         [--aim-error PX] [--hand-speed PX] [--foresee N]\n"
    "       stage-tool legend\n";

int usage() {
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    const std::string& command = args[0];
    try {
        if (command == "check" && args.size() >= 2) {
            return checkFiles({args.begin() + 1, args.end()}, std::cout);
        }
        if (command == "convert" && args.size() == 3) {
            convertFile(args[1], args[2]);
            return 0;
        }
        if (command == "verify" && args.size() >= 2) {
            int seeds = 5;
            PlayerChoice player;
            try {
                for (std::size_t i = 2; i < args.size(); ++i) {
                    if (args[i] == "--seeds" && i + 1 < args.size()) {
                        try {
                            seeds = std::stoi(args[++i]);
                        } catch (const std::exception&) {
                            seeds = 0;
                        }
                        if (seeds < 1) {
                            std::cerr << "stage-tool: --seeds takes a whole number of 1 or more\n";
                            return 2;
                        }
                    } else if (!readPlayerOption(args, i, player)) {
                        return usage();
                    }
                }
                checkPlayerChoice(player);
            } catch (const PlayerOptionError& error) {
                std::cerr << "stage-tool: " << error.what() << "\n";
                return 2;
            }
            verifyMap(args[1], seeds, player, std::cout);
            return 0;
        }
        if (command == "legend" && args.size() == 1) {
            std::cout << blockCodeLegend();
            return 0;
        }
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "stage-tool: " << error.what() << "\n";
        return 1;
    }
    return usage();
}
