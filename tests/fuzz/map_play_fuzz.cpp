// Any bytes as a stage map, then 250 ticks of play as a player's hand would drive them: moves,
// a launch, a mirror, an explosion, a clear and NEXT onto the same map as the next stage. A map
// that does not load is the game's clear error; nothing crashes or hangs.
#include <filesystem>

#include "engine/input.h"
#include "engine/next_stage.h"
#include "engine/stage_start.h"
#include "platform/error.h"
#include "platform/random_source.h"
#include "records/maintenance.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/stage-sim/null_devices.h"
#include "tools/stage-sim/scratch_folder.h"
#include "tools/stage-sim/simulation.h"

namespace {

constexpr int kTicks = 250;
constexpr int kTicksPerSecond = 64;

// The map's own bytes steer the bar, so different maps see the ball go different ways.
int barPlace(std::string_view bytes, std::size_t at) {
    if (bytes.empty()) return 200;
    return 20 + static_cast<unsigned char>(bytes[at % bytes.size()]) * 360 / 255;
}

void play(Simulation& sim, std::string_view bytes) {
    Game& g = sim.game();
    for (int t = 1; t <= kTicks; ++t) {
        sim.apply({t, InputEvent::Kind::Move, barPlace(bytes, static_cast<std::size_t>(t) * 7919)});
        switch (t) {
            case 3:  // launch
            case 130:
                cgMouseDown(g, MouseButton::Left);
                cgMouseUp(g, MouseButton::Left);
                break;
            case 60:  // mirror
                cgMouseDown(g, MouseButton::Right);
                cgMouseUp(g, MouseButton::Right);
                break;
            case 90:  // explosion
                cgMouseDown(g, MouseButton::Left);
                cgMouseUp(g, MouseButton::Left);
                break;
            case 110:  // the maintenance clear, so that NEXT comes
                Button7Click(g);
                break;
            default:
                break;
        }
        if (g.form.next_b.enabled) next_bClick(g);
        sim.tick();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder maps;
    const std::string_view bytes = asBytes(data, size);
    const std::filesystem::path map = maps.path() / "map.dat";
    writeFile(map, bytes);

    NullCanvas canvas;
    SeededRandom random(static_cast<std::uint32_t>(size));
    Simulation sim(canvas, random, kTicksPerSecond);
    try {
        sim.start(map);
        // NEXT reads the course's second stage: the same map again.
        std::filesystem::create_symlink(map, mapPath(sim.game().folder, 0, 1));
        play(sim, bytes);
    } catch (const GameError&) {
    }
    return 0;
}
