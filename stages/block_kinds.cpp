/*
 * Turns block data into text: a fixed word for each sound family, and a Markdown legend built from
 * kBlockKinds in row order.
 */
#include "stages/block_kinds.h"

std::string_view blockSoundName(BlockSound sound) {
    switch (sound) {
        case BlockSound::Plain:
            return "plain";
        case BlockSound::Hard:
            return "hard";
        case BlockSound::Bomb:
            return "bomb";
        case BlockSound::ItemGood:
            return "item-good";
        case BlockSound::ItemBad:
            return "item-bad";
        case BlockSound::Bonus:
            return "bonus";
        case BlockSound::Fuse:
            return "fuse";
    }
    // Reached only by a value that is no enumerator, such as a cast number; without a default
    // case, compilers can warn of a family left out.
    return "?";
}

std::string blockCodeLegend() {
    std::string legend = "| code | block | what a hit does |\n|---|---|---|\n";
    for (const BlockKind& kind : kBlockKinds) {
        legend += "| " + std::string(kind.code < 10 ? "0" : "") + std::to_string(kind.code) +
                  " | " + std::string(kind.name) + " | " + std::string(kind.hit) + " |\n";
    }
    return legend;
}
