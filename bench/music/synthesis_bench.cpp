// What the music costs: the CPU time to synthesise one second of the title theme at 44.1 kHz.
// The budget is 3 % of one core, that is 30 ms for each second of music.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "music/midi_file.h"
#include "music/soundfont.h"
#include "music/synth.h"
#include "music/track_renderer.h"

namespace {

constexpr int kBlockFrames = 1024;  // what the player renders at a time without a device

void BM_SynthesiseOneSecondOfMusic(benchmark::State& state) {
    const auto path = std::filesystem::path(ZB_MID_DIR) / "proje2.mid";
    auto track = std::make_shared<const MidiSequence>(loadMidiFile(path));
    Synth synth(findSoundFont(generalMidiSoundFonts()));
    TrackRenderer renderer(synth);
    renderer.start(track);
    std::vector<float> left(kBlockFrames), right(kBlockFrames);

    for (auto _ : state) {
        for (int done = 0; done < Synth::kSampleRate; done += kBlockFrames) {
            // The whole piece, round and round: intro, verses and the full chorus alike.
            if (renderer.render(kBlockFrames, left.data(), right.data())) renderer.start(track);
            benchmark::DoNotOptimize(left.data());
            benchmark::DoNotOptimize(right.data());
        }
    }
    // Seconds of music per second of CPU; 33 or more keeps within the budget.
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SynthesiseOneSecondOfMusic)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

BENCHMARK_MAIN();
