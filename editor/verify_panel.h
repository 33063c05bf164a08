#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "sim/autopilot_proof.h"
#include "sim/population.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// How a run ended, in the author's language: the word the stage tool prints, translated.
QString outcomeWord(Outcome outcome);

// The autopilot's proof of the stage, run in the background while the author goes on editing:
// each seed's outcome, clear time and score, their medians beside the course's stars, a
// progress bar and a cancel button. A seed's run can be watched again as a replay. After the
// proof, the population of modelled people plays the stage: how many of their runs cleared it,
// and the balls lost a run, tell how hard it feels.
class VerifyPanel : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(VerifyPanel)

  public:
    explicit VerifyPanel(QWidget* parent = nullptr);
    ~VerifyPanel() override;

    // Plays a copy of the map under the course's proof options. `stars` is the course's level,
    // 0 when the stage belongs to no course.
    void start(const std::filesystem::path& mapFile, int course, int stars);
    void cancel();
    // The population's runs of the last proof, member by member.
    const std::vector<MemberRun>& populationRuns() const { return population_runs_; }

    // Hears "watch this seed": the map played, the seed and whether the autopilot may explode.
    std::function<void(const std::filesystem::path&, int, bool)> onWatch;

  private:
    void addRun(const SeedRun& run);
    // The proof ended: the note says why it stopped early, or is empty when all seeds ran.
    void finish(const QString& note);

    std::filesystem::path map_;
    ProofOptions options_;
    int stars_ = 0;
    std::vector<SeedRun> runs_;
    std::vector<MemberRun> population_runs_;
    std::unique_ptr<std::jthread> worker_;
    // Bumped by every start and cancel: reports of an older proof are ignored.
    std::shared_ptr<std::atomic<int>> generation_ = std::make_shared<std::atomic<int>>(0);

    QProgressBar* progress_;
    QPushButton* cancel_;
    QPushButton* watch_button_;
    QTableWidget* table_;
    QLabel* summary_;
};
