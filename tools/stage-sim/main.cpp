// stage-sim: plays one stage map without a window, for stage authors and for exact replays.
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/random_source.h"
#include "sim/autopilot.h"
#include "sim/human_player.h"
#include "sim/input_script.h"
#include "sim/null_devices.h"
#include "sim/random_file.h"
#include "sim/simulation.h"
#include "tools/stage-sim/field_picture.h"
#include "tools/stage-sim/options.h"
#include "tools/stage-sim/trace.h"

namespace {

// A random file takes precedence; the seed feeds the game's generator only when no file was given.
std::unique_ptr<RandomSource> makeRandom(const SimOptions& options) {
    if (options.random_file)
        return std::make_unique<ScriptedRandom>(readRandomFile(*options.random_file));
    return std::make_unique<SeededRandom>(options.seed);
}

// The input's events of slots 1..ticks by slot, each slot's in file order; the others never
// apply.
std::map<int, std::vector<InputEvent>> eventsBySlot(const SimOptions& options) {
    std::map<int, std::vector<InputEvent>> slots;
    if (!options.input_file) return slots;
    for (const auto& event : readInputScript(*options.input_file)) {
        if (event.tick >= 1 && event.tick <= options.ticks) slots[event.tick].push_back(event);
    }
    return slots;
}

// Where trace lines go: nowhere, stdout ("-") or a file.
class TraceOutput {
  public:
    // Leaves out_ null when no trace was asked for. Opening a file truncates it, so an earlier
    // trace of that name is lost even if the run then fails.
    explicit TraceOutput(const std::optional<std::string>& target) {
        if (!target) return;
        if (*target == "-") {
            out_ = &std::cout;
            return;
        }
        file_.open(*target, std::ios::binary | std::ios::trunc);
        if (!file_) throw GameError("Cannot write the trace \"" + *target + "\".");
        out_ = &file_;
        name_ = *target;
    }
    bool wanted() const { return out_ != nullptr; }
    // Dereferences out_ without a check, so call it only when wanted() is true.
    void write(const std::string& line) { *out_ << line << '\n'; }
    // Throws when a line could not be written.
    void finish() {
        // Lines may still sit in the stream's buffer, where a full disk goes unnoticed; the
        // stream's state says something about them only after the flush.
        flush();
        if (out_ && !*out_) throw GameError("Cannot write the trace \"" + name_ + "\".");
    }
    // Reports no failure itself, which lets run() call it while another error is on its way out.
    void flush() {
        if (out_) out_->flush();
    }

  private:
    std::ofstream file_;
    std::ostream* out_ = nullptr;
    std::string name_ = "stdout";
};

// Prepares the inputs, plays slots 1 to options.ticks, then writes the picture and the summary.
// The input script and random file are read before the trace is opened, so an error in either
// leaves an existing trace file untouched.
int run(const SimOptions& options) {
    const auto events = eventsBySlot(options);
    auto random = makeRandom(options);
    TraceOutput trace(options.trace_file);

    NullCanvas nullCanvas;
    std::optional<FieldPicture> picture;
    // Constructed before play starts, so a build that cannot draw fails here and not after a long
    // run.
    if (options.png_file) picture.emplace();
    Canvas& canvas = picture ? picture->canvas() : static_cast<Canvas&>(nullCanvas);

    Simulation sim(canvas, *random, options.ticks_per_second);
    Autopilot autopilot(options.autopilot_explodes);
    // The person gets the seed even when a random file supplies the game's own numbers.
    HumanPlayer person(options.human_options, options.seed);
    const bool played = options.autopilot || options.human;
    sim.start(options.map_file);

    int slots = 0;
    try {
        for (int t = 1; t <= options.ticks; ++t) {
            // Order within a slot: scripted events in file order, then the player's move, then the
            // tick, so both kinds of input are in place before the tick runs. Slots without events
            // are simply not in the map.
            if (auto slot = events.find(t); slot != events.end()) {
                for (const auto& event : slot->second) sim.apply(event);
            }
            if (options.autopilot) autopilot.beforeTick(sim.game());
            if (options.human) person.beforeTick(sim.game());
            sim.tick();
            // Counts completed ticks for the summary; it stays 0 when --ticks 0 skips the loop.
            slots = t;
            if (trace.wanted()) {
                trace.write(traceLine(sim.game(),
                                      {t, sim.showResultCalls(), options.grids, sim.slotCues()}));
            }
            // An outcome ends the run early only when the autopilot or the person plays; otherwise
            // all the requested ticks run. The check follows the trace write, so the deciding slot
            // still gets its line.
            if (played && sim.outcome() != Outcome::Running) break;
        }
    } catch (const GameError&) {
        trace.flush();  // keep the lines up to the failure for whoever reads the trace
        throw;
    }
    // A trace that could not be written throws here, before any picture is saved or summary
    // printed.
    trace.finish();
    if (picture) picture->save(*options.png_file);

    const GameState& s = sim.game().state;
    std::cout << "ticks=" << slots << " score=" << s.score << " hp=" << s.hp
              << " time_left=" << s.time_left << " outcome=" << outcomeName(sim.outcome())
              << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to precede all output, since changing it after the standard streams have been used has
    // implementation-defined effects.
    std::ios::sync_with_stdio(false);
    SimOptions options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        // Exit status 2 means the command line was wrong; 1, below, means the run itself failed.
        std::cerr << "error: " << e.what() << '\n' << kUsage << std::endl;
        return 2;
    }
    try {
        return run(options);
    } catch (const std::exception& e) {
        // Pushes out buffered trace lines first, so that they come before the error when both
        // streams go to the same place.
        std::cout.flush();
        std::cerr << "error: " << e.what() << std::endl;
        return 1;
    }
}
