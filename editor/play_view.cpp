/*
 * Plays a stage in real time inside the editor. start builds a Simulation and arms a single-shot
 * timer; onTimer then runs every tick the schedule finds due on clock_ and rearms the timer while
 * the outcome is Running. PlaySurface paints canvas_ and turns mouse and keys into GameEvents for
 * apply, which passes them on in a test play only. In a replay the autopilot acts before each tick
 * instead. A null sim_ means that nothing is being played.
 */
#include "editor/play_view.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <random>

#include "app/game_keys.h"
#include "editor/verify_panel.h"
#include "sim/autopilot_proof.h"
#include "sound/sound_player.h"

// The field as the game draws it; its mouse and the game's keys are the player's.
class PlaySurface : public QWidget {
  public:
    // Runs inside PlayView's initialiser list; canvas_ is declared before surface_, so it already
    // exists.
    PlaySurface(PlayView& view, QImageCanvas& canvas)
        : QWidget(&view), view_(view), canvas_(canvas) {
        // Without tracking, Qt reports moves only while a button is held, and steering needs the
        // bare pointer too.
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.scale(view_.zoom_, view_.zoom_);
        painter.drawImage(0, 0, canvas_.image());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        view_.apply(GameEvent::move(fieldX(event)));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (const auto button = buttonOf(event)) {
            view_.apply(GameEvent::down(*button));
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (const auto button = buttonOf(event)) {
            view_.apply(GameEvent::up(*button));
        }
    }
    // A key held sends its press once and its release; the desktop's repeats are dropped. With
    // Ctrl or Alt a key is the editor's.
    void keyPressEvent(QKeyEvent* event) override {
        if (!passKey(event, GameEvent::keyDown)) QWidget::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (!passKey(event, GameEvent::keyUp)) QWidget::keyReleaseEvent(event);
    }

  private:
    bool passKey(QKeyEvent* event, GameEvent (*make)(GameKey)) {
        const std::optional<GameKey> key = gameKeyOf(event->key());
        // Returning false hands the key to QWidget, which lets it travel on to the parent widgets.
        if (!key || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // A repeat is dropped but still counts as handled, so it does not reach the parents
        // either.
        if (!event->isAutoRepeat()) view_.apply(make(*key));
        return true;
    }
    int fieldX(QMouseEvent* event) const {
        // Widget pixels back to field pixels: at zoom 2, x = 301 is field column 150.
        return static_cast<int>(event->position().x()) / view_.zoom_;
    }
    static std::optional<MouseButton> buttonOf(QMouseEvent* event) {
        switch (event->button()) {
            case Qt::LeftButton:
                return MouseButton::Left;
            case Qt::RightButton:
                return MouseButton::Right;
            case Qt::MiddleButton:
                return MouseButton::Middle;
            default:
                return std::nullopt;
        }
    }

    PlayView& view_;
    QImageCanvas& canvas_;
};

PlayView::PlayView(QWidget* parent)
    : QWidget(parent),
      surface_(new PlaySurface(*this, canvas_)),
      time_(new QLabel(this)),
      hp_(new QLabel(this)),
      score_(new QLabel(this)),
      outcome_(new QLabel(this)) {
    auto* status = new QHBoxLayout;
    for (QLabel* label : {time_, hp_, score_, outcome_}) status->addWidget(label);
    status->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(surface_);
    layout->addLayout(status);
    layout->addStretch();
    setZoom(1);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { onTimer(); });
    // repaint() draws at once, inside the call, whereas the update() in runTick waits for the
    // event loop.
    canvas_.onRepaint = [this] { surface_->repaint(); };
}

PlayView::~PlayView() = default;

void PlayView::setZoom(int zoom) {
    zoom_ = zoom;
    surface_->setFixedSize(QImageCanvas::kSize * zoom, QImageCanvas::kSize * zoom);
}

void PlayView::startTestPlay(const std::filesystem::path& mapFile) {
    // A fresh seed for every test play, unlike a replay, which must repeat the draws of its seed.
    start(mapFile, std::make_unique<SeededRandom>(std::random_device{}()));
    // Lets the keys work without a click on the field first.
    surface_->setFocus();
}

void PlayView::startReplay(const std::filesystem::path& mapFile, int seed, bool mayExplode) {
    start(mapFile, std::make_unique<SeededRandom>(static_cast<std::uint32_t>(seed)));
    // Must follow start, whose call to stop clears autopilot_.
    autopilot_ = std::make_unique<Autopilot>(mayExplode);
}

void PlayView::start(const std::filesystem::path& mapFile, std::unique_ptr<RandomSource> random) {
    // The old simulation was built on the old random source, so it has to go before random_ is
    // replaced.
    stop();
    random_ = std::move(random);
    // Held in a local until the map is loaded: if loading throws, sim_ stays null and playing() is
    // false.
    auto sim = std::make_unique<Simulation>(canvas_, *random_, ProofOptions::kTicksPerSecond);
    sim->start(mapFile);
    sim_ = std::move(sim);
    if (sounds_) sounds_->open();
    clock_.start();
    schedule_.start(clock_.nsecsElapsed(),
                    TickSchedule::periodFor(sim_->game().form.Timer1.interval));
    showStatus();
    // The first wake-up comes from the event loop, once the caller has returned.
    timer_.start(0);
}

void PlayView::stop() {
    timer_.stop();
    sim_.reset();
    autopilot_.reset();
}

void PlayView::apply(const GameEvent& event) {
    // A replay is the autopilot's to steer.
    if (!sim_ || autopilot_) return;
    sim_->apply(event);
}

void PlayView::runTick() {
    if (!sim_) return;
    // The autopilot gets the simulation itself, because apply refuses events during a replay. It
    // goes first so that its steering counts in this tick.
    if (autopilot_) autopilot_->beforeTick(*sim_);
    sim_->tick();
    passCues();
    showStatus();
    surface_->update();
}

void PlayView::onTimer() {
    if (!sim_) return;
    while (sim_ && schedule_.takeDue(clock_.nsecsElapsed())) runTick();
    // After the end the timer is not rearmed, but sim_ is kept, so the last field and status stay
    // visible until stop or the next start.
    if (sim_ && sim_->outcome() == Outcome::Running) {
        // Nanoseconds to whole milliseconds, rounded down: 9,700,000 gives 9. Waking early is
        // harmless, since takeDue decides whether a tick is due.
        timer_.start(static_cast<int>(schedule_.untilNext(clock_.nsecsElapsed()) / 1'000'000));
    }
}

void PlayView::showStatus() {
    const GameState& s = sim_->game().state;
    time_->setText(QStringLiteral("TIME %1").arg(s.time_left));
    hp_->setText(QStringLiteral("Hp %1").arg(s.hp));
    score_->setText(QStringLiteral("SCORE %1").arg(s.score));
    const Outcome outcome = sim_->outcome();
    outcome_->setText(outcome == Outcome::Running ? QString() : outcomeWord(outcome).toUpper());
}

// The sounds of the last tick and of the clicks before it, as the game's window plays them.
void PlayView::passCues() {
    const Cues& cues = sim_->slotCues();
    if (sounds_ && !cues.empty()) sounds_->play(cues);
}
