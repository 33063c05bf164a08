#include "editor/verify_panel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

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
      table_(new QTableWidget(0, 6, this)),
      summary_(new QLabel(this)) {
    table_->setHorizontalHeaderLabels(
        {tr("seed"), tr("outcome"), tr("time (s)"), tr("score"), tr("person"), tr("balls lost")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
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
        const SeedRun& run = runs_.at(static_cast<size_t>(rows.front().row()));
        onWatch(map_, run.seed, options_.may_explode);
    });
}

VerifyPanel::~VerifyPanel() {
    ++*generation_;
    worker_.reset();
}

void VerifyPanel::start(const std::filesystem::path& mapFile, int course, int stars) {
    cancel();
    map_ = mapFile;
    options_ = proofOptionsFor(course);
    runs_.clear();
    person_runs_.clear();
    table_->setRowCount(0);
    // Each seed is played twice: by the autopilot, then by the person.
    progress_->setRange(0, 2 * options_.seeds * options_.max_ticks);
    progress_->setValue(0);
    cancel_->setEnabled(true);
    summary_->setText(tr("playing…"));
    stars_ = stars;

    const int generation = ++*generation_;
    const auto current = generation_;
    QPointer<VerifyPanel> self(this);
    // Reports reach the panel on its own thread, and only while it still waits for them.
    const auto report = [self, current, generation](std::function<void(VerifyPanel&)> what) {
        QMetaObject::invokeMethod(
            qApp,
            [self, current, generation, what] {
                if (self && *current == generation) what(*self);
            },
            Qt::QueuedConnection);
    };
    worker_ = std::make_unique<std::jthread>([map = map_, options = options_,
                                              report](std::stop_token token) {
        const StopCheck stop = [&token] { return token.stop_requested(); };
        for (int seed = 1; seed <= options.seeds && !stop(); ++seed) {
            const int before = 2 * (seed - 1) * options.max_ticks;
            const auto progressFrom = [&](int start) {
                return [&report, start](int ticks) {
                    report(
                        [value = start + ticks](VerifyPanel& p) { p.progress_->setValue(value); });
                };
            };
            try {
                const SeedRun run =
                    playWithAutopilot(map, seed, options, stop, progressFrom(before));
                if (stop()) return;
                const SeedRun person = playAsHuman(map, seed, HumanOptions{}, options.max_ticks,
                                                   stop, progressFrom(before + options.max_ticks));
                if (stop()) return;
                report([run, person](VerifyPanel& p) { p.addRun(run, person); });
            } catch (const GameError& error) {
                const QString message = QString::fromUtf8(error.what());
                report([message](VerifyPanel& p) { p.finish(message); });
                return;
            }
        }
        if (!stop()) report([](VerifyPanel& p) { p.finish({}); });
    });
}

void VerifyPanel::cancel() {
    ++*generation_;
    if (worker_) {
        worker_->request_stop();
        finish(tr("cancelled after %1 of %2 seeds").arg(runs_.size()).arg(options_.seeds));
    }
}

void VerifyPanel::addRun(const SeedRun& run, const SeedRun& person) {
    runs_.push_back(run);
    person_runs_.push_back(person);
    const int row = table_->rowCount();
    table_->insertRow(row);
    const bool cleared = run.outcome == Outcome::Clear;
    const QStringList cells{QString::number(run.seed),
                            outcomeWord(run.outcome),
                            cleared ? seconds(run.ticks) : QStringLiteral("-"),
                            QString::number(run.score),
                            outcomeWord(person.outcome),
                            QString::number(person.balls_lost)};
    for (int column = 0; column < cells.size(); ++column) {
        table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    progress_->setValue(2 * run.seed * options_.max_ticks);
}

void VerifyPanel::finish(const QString& note) {
    worker_.reset();  // joins: a stopped run ends within a tick
    cancel_->setEnabled(false);
    QString text = note;
    if (text.isEmpty()) {
        const ProofMedian median = medianOf(runs_);
        text = tr("cleared in %1 of %2 seeds").arg(median.cleared).arg(median.runs);
        if (median.ticks) {
            text += tr("; median clear time %1 s, median score %2")
                        .arg(seconds(*median.ticks))
                        .arg(*median.score);
        }
        const ProofMedian person = medianOf(person_runs_);
        int lost = 0;
        for (const SeedRun& personRun : person_runs_) lost += personRun.balls_lost;
        text +=
            tr("; a person clears it in %1 of %2 seeds, losing %3 balls a run")
                .arg(person.cleared)
                .arg(person.runs)
                .arg(person.runs > 0 ? static_cast<double>(lost) / person.runs : 0.0, 0, 'f', 1);
    }
    if (const int stars = stars_; stars > 0) {
        text += tr(" — the course has %1★").arg(stars);
    }
    summary_->setText(text);
}
