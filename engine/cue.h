#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// What happened in play, told to whoever drives the game: the window plays a sound for it, the
// browser plays it through its own audio, the simulation writes it into its trace. The steps
// append cues as they happen, the way the frame collects its marks; nothing in play reads them,
// and nothing in play clears them. The driver does: the window's shell after each handler, the
// simulation at the end of each tick slot (it keeps that slot's cues for whoever asks), so the
// list never holds more than one handler's or one slot's worth.
//
// A hit gives one ComboStep (the combo grows on every hit) and then one cue for what became of
// the block: BlockHit, BlockBreak, Indestructible, AreaClear, Item or Fuse, with the code the
// block had when it was hit. What a kind sounds like is a column of the block-kind table.
enum class CueKind : std::uint8_t {
    BarBounce,       // the ball left the bar
    WallBounce,      // the ball turned at a wall or the ceiling
    BlockHit,        // a block took a hit and stands (a counted block lost one)
    BlockBreak,      // a block broke; `code` is the kind it was
    Indestructible,  // the ball met a block nothing breaks
    AreaClear,       // a bomb, a row, a super bomb or the whole field cleared around `code`
    Fuse,            // a fuse was lit: by a hit, or burning on into a neighbour
    Spread,          // a spreader grew into an empty cell; `code` is what grew there
    Item,            // an item took effect; `code` is the item's block
    BallLost,        // the ball fell out, or poison took the last Hp
    Launch,          // the ball left the resting bar
    Explode,         // a click blew the ball up
    Mirror,          // a right click turned the ball back
    ComboStep,       // the combo grew; `combo` is its new length
    Clear,           // the stage is cleared
    GameOver,        // the last life is gone
    TimeOver,        // TIME ran out
};

struct Cue {
    CueKind kind;
    std::int32_t code = 0;   // the block's code for the cues of a hit, a fuse and a spread
    std::int32_t combo = 0;  // the combo when the cue was given
    bool operator==(const Cue&) const = default;
};

using Cues = std::vector<Cue>;

// The cue's word in a trace ("block-break"); stable, so scripted runs can name them.
constexpr std::string_view cueName(CueKind kind) {
    switch (kind) {
        case CueKind::BarBounce:
            return "bar";
        case CueKind::WallBounce:
            return "wall";
        case CueKind::BlockHit:
            return "block-hit";
        case CueKind::BlockBreak:
            return "block-break";
        case CueKind::Indestructible:
            return "indestructible";
        case CueKind::AreaClear:
            return "area-clear";
        case CueKind::Fuse:
            return "fuse";
        case CueKind::Spread:
            return "spread";
        case CueKind::Item:
            return "item";
        case CueKind::BallLost:
            return "ball-lost";
        case CueKind::Launch:
            return "launch";
        case CueKind::Explode:
            return "explode";
        case CueKind::Mirror:
            return "mirror";
        case CueKind::ComboStep:
            return "combo";
        case CueKind::Clear:
            return "clear";
        case CueKind::GameOver:
            return "game-over";
        case CueKind::TimeOver:
            return "time-over";
    }
    return "?";
}
