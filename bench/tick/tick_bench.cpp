// How long one game tick takes, next to the least any frame can cost on this machine.
//
// The floor clears the 400 x 400 field and fills 200 cells of 40 x 20 with plain pixel writes.
// The tick runs the whole Timer1Timer (probes, hits, movement, the three field passes, ball,
// trail and bar) on a busy stage into the real canvas. The run ends with the ratio of the two.
// Beside them, the game's side of a mouse move between two ticks.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "engine/field_drawing.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/tick.h"
#include "platform/qimage_canvas.h"
#include "sim/null_devices.h"

namespace {

constexpr int kSize = 400;

void BM_Floor(benchmark::State& state) {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (auto _ : state) {
        std::fill(pixels, pixels + kSize * kSize, qRgb(0, 0, 0));
        for (int c = 0; c < 10; ++c) {
            for (int r = 0; r < 20; ++r) {
                const QRgb colour = qRgb(c * 20, r * 10, 128);
                for (int y = r * 20; y < r * 20 + 20; ++y) {
                    QRgb* row = pixels + y * kSize;
                    std::fill(row + c * 40, row + c * 40 + 40, colour);
                }
            }
        }
        benchmark::DoNotOptimize(pixels);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor);

// Every play cell holds a block, the labelled kinds among them, and a dozen cell effects run in
// every pass's ranges, while a ball flies through the middle of the field.
GameState busyStage() {
    constexpr std::array<std::int32_t, 32> kCodes = {1,  2,  11, 3,  14, 4,  16, 5,  17, 6,  20,
                                                     7,  21, 8,  23, 9,  24, 10, 27, 13, 28, 15,
                                                     30, 18, 31, 19, 22, 25, 26, 29, 32, 12};
    constexpr std::array<std::int32_t, 12> kEffects = {203, 603, 153, 5,   403, 453,
                                                       503, 553, 703, 753, 103, 303};
    GameState s;
    int n = 0;
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 20; ++r, ++n) {
            s.block[c][r] = kCodes[n % kCodes.size()];
            s.block_pt[c][r] = 300;
        }
    }
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        const int c = 1 + static_cast<int>(i * 7 % 10);
        const int r = 1 + static_cast<int>(i * 3 % 20);
        s.block_fx[c][r] = kEffects[i];
    }
    s.block_fx[5][18] = 805;  // a fuse burning
    for (int i = 0; i < 7; ++i) {
        s.ball_x[i] = 200 + 4 * i;
        s.ball_y[i] = 250 + 4 * i;
    }
    s.ball_dx[0] = 1;
    s.ball_dy[0] = -1;
    s.speed = kDefaultSpeed;
    s.bar_x = 200;
    s.bar_y = 370;
    s.bar_w = kDefaultBarW;
    s.combo = 3;
    s.score = 12345;
    s.time_left = 150;
    s.hp = 3;
    s.tick = 1;
    s.playing = true;
    s.stage_title = "busy";
    return s;
}

void BM_Tick(benchmark::State& state) {
    QImageCanvas canvas;
    NullPlayer player;
    SeededRandom random;
    Game game(canvas, player, random, GameFiles("."));
    game.showResult = [](Game&) {};
    const GameState prepared = busyStage();
    for (auto _ : state) {
        state.PauseTiming();
        game.state = prepared;
        game.form.Timer1.setEnabled(true);
        state.ResumeTiming();
        Timer1Timer(game);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_Tick);

// A mouse move between two ticks, as the game's side of it costs: the bar (and the ball resting
// on it) drawn again on the ground the tick kept, and the changes looked for for the screen.
void BM_BarAtOnce(benchmark::State& state) {
    QImageCanvas canvas;
    NullPlayer player;
    SeededRandom random;
    Game game(canvas, player, random, GameFiles("."));
    game.showResult = [](Game&) {};
    game.state = busyStage();
    game.form.Timer1.setEnabled(true);
    Timer1Timer(game);
    canvas.takeChanges();
    int step = 0;
    for (auto _ : state) {
        cgMouseMove(game, 150 + 100 * (step++ % 2));
        drawBarAtOnce(game);
        benchmark::DoNotOptimize(canvas.takeChanges());
    }
}
BENCHMARK(BM_BarAtOnce);

// Prints the runs as usual and remembers each benchmark's CPU time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median stands for the benchmark; it comes after the single runs.
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (single || median) seconds_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto floor = seconds_.find("BM_Floor");
        const auto tick = seconds_.find("BM_Tick");
        if (floor != seconds_.end() && tick != seconds_.end() && floor->second > 0) {
            std::printf("tick / floor = %.2f (target: at most 4)\n", tick->second / floor->second);
        }
    }

  private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the canvas's fonts need it
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
