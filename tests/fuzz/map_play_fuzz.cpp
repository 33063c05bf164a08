// Any bytes as a stage map, then 250 ticks of play as a player's hand would drive them: the bar
// following the ball, launches, mirrors, explosions, a clear and NEXT onto the same map as the
// next stage. A map that does not load is the game's clear error; nothing crashes or hangs.
#include <filesystem>

#include "engine/game.h"
#include "engine/input.h"
#include "engine/next_stage.h"
#include "engine/stage_start.h"
#include "platform/error.h"
#include "platform/random_source.h"
#include "records/maintenance.h"
#include "sim/null_devices.h"
#include "sim/scratch_folder.h"
#include "sim/simulation.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr int kTicks = 250;
constexpr int kTicksPerSecond = 64;

// The bar follows the ball as a player's would, off centre by an amount the map's own bytes
// choose, so different maps send the ball different ways.
int barPlace(const GameState& s, std::string_view bytes, int tick) {
    if (bytes.empty()) return s.ball_x[0];
    const auto byte =
        static_cast<unsigned char>(bytes[static_cast<std::size_t>(tick) * 7919 % bytes.size()]);
    return s.ball_x[0] + byte % 33 - 16;
}

void click(Game& g, MouseButton button) {
    cgMouseDown(g, button);
    cgMouseUp(g, button);
}

// Launches, mirrors and explosions on both stages; the maintenance clear brings NEXT, which
// plays the map again as the course's next stage.
void play(Simulation& sim, std::string_view bytes) {
    Game& g = sim.game();
    for (int t = 1; t <= kTicks; ++t) {
        sim.apply(GameEvent::move(barPlace(g.state, bytes, t)));
        switch (t) {
            case 3:    // launch
            case 75:   // launch again after the explosion
            case 150:  // launch on the next stage
            case 215:
                click(g, MouseButton::Left);
                break;
            case 40:  // mirror
            case 100:
            case 190:
                click(g, MouseButton::Right);
                break;
            case 70:  // explosion
            case 200:
                click(g, MouseButton::Left);
                break;
            case 140:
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
        std::filesystem::create_symlink(map, sim.game().files.content(mapName(0, 1)).path);
        play(sim, bytes);
    } catch (const GameError&) {
    }
    return 0;
}
