// new-player <game folder>
// Gives a game folder the records of a player who has cleared nothing, music on: dat/my.dat
// and 成績.txt. A file that is already there is left alone, so a player's progress survives
// every rebuild.
#include <cstdio>
#include <filesystem>

#include "platform/error.h"
#include "records/new_player.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: new-player <game folder>\n");
        return 2;
    }
    try {
        for (const auto& file : writeNewPlayerRecords(GameFiles(std::filesystem::u8path(argv[1]))))
            std::printf("new-player: wrote %s\n", file.path.string().c_str());
    } catch (const GameError& e) {
        std::fprintf(stderr, "new-player: %s\n", e.what());
        return 1;
    }
    return 0;
}
