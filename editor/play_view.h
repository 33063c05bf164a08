#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "platform/qimage_canvas.h"
#include "platform/random_source.h"
#include "platform/tick_schedule.h"
#include "sim/autopilot.h"
#include "sim/simulation.h"

class QLabel;
class SoundPlayer;
class PlaySurface;

// A stage played inside the editor with the game's engine at the game's tick: the game's own
// START, tick, mouse handlers and field drawing, from the same simulation that stage-sim runs.
// In a test play the author steers with the mouse or the keys as in the game (left button or W
// and ↑: launch, left button or X: explode, right button or Z: mirror, ← → and A D: steer); in a
// replay the autopilot plays one seed of its proof.
class PlayView : public QWidget {
  public:
    explicit PlayView(QWidget* parent = nullptr);
    ~PlayView() override;

    // Start on a map file. Throw GameError when the map cannot be loaded.
    void startTestPlay(const std::filesystem::path& mapFile);
    void startReplay(const std::filesystem::path& mapFile, int seed, bool mayExplode);
    void stop();

    // Where the sounds of play go, as in the game; none without a player.
    void playSounds(SoundPlayer* player) { sounds_ = player; }

    void setZoom(int zoom);
    bool playing() const { return sim_ != nullptr; }
    const Simulation* simulation() const { return sim_.get(); }

  private:
    // Runs the next tick at once; what the schedule does each time a tick falls due.
    void runTick();
    friend class PlaySurface;
    void start(const std::filesystem::path& mapFile, std::unique_ptr<RandomSource> random);
    void onTimer();
    void showStatus();
    void apply(const GameEvent& event);
    void passCues();

    QImageCanvas canvas_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Simulation> sim_;
    std::unique_ptr<Autopilot> autopilot_;
    TickSchedule schedule_;
    QElapsedTimer clock_;
    QTimer timer_;
    int zoom_ = 1;
    SoundPlayer* sounds_ = nullptr;

    PlaySurface* surface_;
    QLabel* time_;
    QLabel* hp_;
    QLabel* score_;
    QLabel* outcome_;
};
