/*
 * Proves a stage on a worker thread and shows the results as they come. start launches the thread,
 * which plays the autopilot's seeds in turn and then the population; it leaves the widgets alone
 * and queues closures through report for the application's thread. Each closure carries the
 * generation it was made under, so those of a cancelled or replaced proof do nothing. Completion,
 * an error and a cancel all end in finish, which joins the worker and writes the summary.
 */
#include "editor/verify_panel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/error.h"

namespace {

QString seconds(int ticks) {
    return QString::number(ticks / static_cast<double>(ProofOptions::kTicksPerSecond), 'f', 1);
}

}  // namespace

QString outcomeWord(Outcome outcome) {
    switch (outcome) {
        case Outcome::Clear:
            return VerifyPanel::tr("clear");
        case Outcome::GameOver:
            return VerifyPanel::tr("gameover");
        case Outcome::TimeOver:
            return VerifyPanel::tr("timeover");
        case Outcome::Running:
            break;
    }
    return VerifyPanel::tr("running");
}

VerifyPanel::VerifyPanel(QWidget* parent)
    : QWidget(parent),
      progress_(new QProgressBar(this)),
      cancel_(new QPushButton(tr("Cancel"), this)),
      watch_button_(new QPushButton(tr("Watch replay"), this)),
      table_(new QTableWidget(0, 4, this)),
      summary_(new QLabel(this)) {
    table_->setHorizontalHeaderLabels({tr("seed"), tr("outcome"), tr("time (s)"), tr("score")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    // The columns share the table's width equally; the table, and so its dock, is never so
    // narrow that a column cuts its heading, in whatever language the headings are.
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    int widest = 0;
    for (int column = 0; column < table_->columnCount(); ++column) {
        widest = std::max(widest, header->sectionSizeHint(column));
    }
    // Room for the scroll bar is counted from the start, so its appearance does not squeeze the
    // headings.
    table_->setMinimumWidth(widest * table_->columnCount() + 2 * table_->frameWidth() +
                            table_->verticalScrollBar()->sizeHint().width());
    summary_->setWordWrap(true);
    cancel_->setEnabled(false);
    watch_button_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(table_);
    layout->addWidget(summary_);
    layout->addWidget(watch_button_);

    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { watch_button_->setEnabled(!table_->selectedItems().isEmpty()); });
    connect(watch_button_, &QPushButton::clicked, this, [this] {
        const auto rows = table_->selectionModel()->selectedRows();
        if (rows.isEmpty() || !onWatch) return;
        // A table row is also an index into runs_: addRun appends to both and start empties both,
        // so the table must not be sorted or filtered on its own.
        const SeedRun& run = runs_.at(static_cast<size_t>(rows.front().row()));
        onWatch(map_, run.seed, options_.may_explode);
    });
}

VerifyPanel::~VerifyPanel() {
    // Bumped first, so reports still queued are ignored; resetting the jthread then asks it to
    // stop and joins it while the members are still alive.
    ++*generation_;
    worker_.reset();
}

void VerifyPanel::start(const std::filesystem::path& mapFile, int course, int stars) {
    // Comes before anything is overwritten: it joins the old worker, and its summary still counts
    // the old runs_ and options_.
    cancel();
    map_ = mapFile;
    options_ = proofOptionsFor(course);
    runs_.clear();
    population_runs_.clear();
    table_->setRowCount(0);
    // The autopilot's seeds, then every run of the population.
    progress_->setRange(0,
                        (options_.seeds + kPopulationSize * kPopulationSeeds) * options_.max_ticks);
    progress_->setValue(0);
    cancel_->setEnabled(true);
    summary_->setText(tr("playing…"));
    stars_ = stars;

    const int generation = ++*generation_;
    // Sharing ownership keeps the counter alive for closures that run after the panel is gone.
    const auto current = generation_;
    QPointer<VerifyPanel> self(this);
    // Reports reach the panel on its own thread, and only while it still waits for them.
    const auto report = [self, current, generation](std::function<void(VerifyPanel&)> what) {
        QMetaObject::invokeMethod(
            qApp,
            [self, current, generation, what] {
                // Checked on the thread that also destroys and restarts the panel, so neither
                // answer can change before what runs.
                if (self && *current == generation) what(*self);
            },
            Qt::QueuedConnection);
    };
    worker_ = std::make_unique<std::jthread>([map = map_, options = options_,
                                              report](std::stop_token token) {
        const StopCheck stop = [&token] { return token.stop_requested(); };
        // Each run counts its ticks from 0; the offset places them on the shared bar. Seed 3
        // starts at 2 * max_ticks.
        const auto progressFrom = [&report](int start) {
            return [&report, start](int ticks) {
                report([value = start + ticks](VerifyPanel& p) { p.progress_->setValue(value); });
            };
        };
        try {
            for (int seed = 1; seed <= options.seeds && !stop(); ++seed) {
                const SeedRun run = playWithAutopilot(map, seed, options, stop,
                                                      progressFrom((seed - 1) * options.max_ticks));
                // A stopped run is incomplete and must not become a row.
                if (stop()) return;
                report([run](VerifyPanel& p) { p.addRun(run); });
            }
            auto people = playPopulation(map, kPopulationSeeds, options.max_ticks, stop,
                                         progressFrom(options.seeds * options.max_ticks));
            if (stop()) return;
            report([people = std::move(people)](VerifyPanel& p) { p.population_runs_ = people; });
        } catch (const GameError& error) {
            // Copied out now, because the closure runs after the exception is gone.
            const QString message = QString::fromUtf8(error.what());
            report([message](VerifyPanel& p) { p.finish(message); });
            return;
        }
        // Queued last, so the rows and the population's runs have arrived by the time finish sums
        // them up.
        if (!stop()) report([](VerifyPanel& p) { p.finish({}); });
    });
}

void VerifyPanel::cancel() {
    // Rows reported but not yet delivered are dropped by this, so the count in the summary matches
    // the rows on show.
    ++*generation_;
    if (worker_) {
        // Has to precede finish, which joins; otherwise the panel would wait there with no stop
        // requested yet.
        worker_->request_stop();
        finish(tr("cancelled after %1 of %2 seeds").arg(runs_.size()).arg(options_.seeds));
    }
}

void VerifyPanel::addRun(const SeedRun& run) {
    runs_.push_back(run);
    const int row = table_->rowCount();
    table_->insertRow(row);
    // Only a clear has a clear time; other outcomes show a dash.
    const bool cleared = run.outcome == Outcome::Clear;
    const QStringList cells{QString::number(run.seed), outcomeWord(run.outcome),
                            cleared ? seconds(run.ticks) : QStringLiteral("-"),
                            QString::number(run.score)};
    for (int column = 0; column < cells.size(); ++column) {
        table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // A run that ends early still fills its whole share: after seed 3 the bar is at 3 * max_ticks,
    // just where seed 4 begins.
    progress_->setValue(run.seed * options_.max_ticks);
}

// Runs on the panel's thread, from cancel or from a queued report, and never from the worker,
// which could not join itself.
void VerifyPanel::finish(const QString& note) {
    worker_.reset();  // joins: a stopped run ends within a tick
    cancel_->setEnabled(false);
    QString text = note;
    // An empty note marks a complete proof; with a note, the medians and the population are left
    // out.
    if (text.isEmpty()) {
        const ProofMedian median = medianOf(runs_);
        text = tr("cleared in %1 of %2 seeds").arg(median.cleared).arg(median.runs);
        // The medians are optional values and are read only when present.
        if (median.ticks) {
            text += tr("; median clear time %1 s, median score %2")
                        .arg(seconds(*median.ticks))
                        .arg(*median.score);
        }
        const auto runs = static_cast<int>(population_runs_.size());
        int lost = 0;
        for (const MemberRun& member : population_runs_) lost += member.run.balls_lost;
        // clearRate is a fraction, shown as a rounded percentage: 0.376 becomes 38. With no runs
        // the balls lost show as 0.0 instead of dividing by zero.
        text += tr("; the modelled people clear it in %1 % of %2 runs, losing %3 balls a run")
                    .arg(std::lround(100 * clearRate(population_runs_)))
                    .arg(runs)
                    .arg(runs > 0 ? static_cast<double>(lost) / runs : 0.0, 0, 'f', 1);
    }
    // Added after a cancel or an error too; 0 stands for a stage without a course.
    if (const int stars = stars_; stars > 0) {
        text += tr(" — the course has %1★").arg(stars);
    }
    summary_->setText(text);
}
