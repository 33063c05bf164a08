#include "app/game_shell.h"

#include <QMessageBox>
#include <QShortcut>

#include "app/event_routes.h"
#include "app/layout.h"
#include "engine/field_drawing.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/sound_switch.h"
#include "engine/status.h"
#include "engine/tick.h"
#include "music/music.h"

GameShell::GameShell(Game& game, QImageCanvas& canvas, Dispatcher::ShowError show_error,
                     Handler on_create, Handler on_close)
    : ask([this](const QString& question) { return askInABox(question); }),
      game_(game),
      on_create_(on_create) {
    layOutForm(game.form);
    window_ = std::make_unique<GameWindow>(game.form, canvas);
    dispatcher_ = std::make_unique<Dispatcher>(
        game, [this] { afterHandler(); },
        [this, show_error = std::move(show_error)](const std::string& message) {
            timers_->hold(true);
            if (show_error) show_error(message);
            timers_->hold(false);
        });
    Form& f = game.form;
    timers_ = std::make_unique<TimerDriver>(
        // The play stands still while an error box waits: the game tick and the TIME count.
        std::array<TimerDriver::Slot, 4>{{{&f.Timer1, Timer1Timer, true, true},
                                          {&f.Timer2, Timer2Timer, false, false},
                                          {&f.Timer3, Timer3Timer, false, true},
                                          {&f.Timer4, Timer4Timer, false, false}}},
        [this](TimerDriver::Handler handler) { dispatcher_->run(handler); });
    routeEvents(*window_, f, *dispatcher_, [this](const QString& q) { return !ask || ask(q); });
    holdInputWhilePaused();
    bindPauseKeys();
    bindSoundKey();
    window_->onAway = [this] { pause(); };
    window_->onClose = [this, on_close] {
        if (on_close) dispatcher_->run(on_close);
    };
    notices_ =
        std::make_unique<NoticeForwarder>([this](PlaybackResult result, MediaPlayer::PlayTag tag) {
            dispatcher_->run([result, tag](Game& g) { midNotify(g, result, tag); });
        });
    game.mid.setNotice(notices_->notice());
}

void GameShell::open() {
    if (on_create_) dispatcher_->run(on_create_);
    window_->show();
}

void GameShell::afterHandler() {
    sounds_.afterHandler(game_);
    window_->mirror();
    timers_->sync();
    // A pause waits for a ball in play; should a command end the play meanwhile, nothing waits.
    if (paused_ && !game_.state.playing) resume();
}

bool GameShell::askInABox(const QString& question) {
    timers_->hold(true);
    const auto answer =
        QMessageBox::question(window_.get(), QStringLiteral("パルー・レスカ"), question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    timers_->hold(false);
    return answer == QMessageBox::Yes;
}

void GameShell::pause() {
    if (paused_ || !game_.state.playing) return;
    paused_ = true;
    pointer_x_.reset();
    timers_->hold(true);
    window_->view().field().setWaiting(true);
}

void GameShell::resume() {
    if (!paused_) return;
    paused_ = false;
    window_->view().field().setWaiting(false);
    timers_->hold(false);
    if (const std::optional<int> x = std::exchange(pointer_x_, std::nullopt)) {
        dispatcher_->run([x = *x](Game& g) {
            cgMouseMove(g, x);
            drawBarAtOnce(g);
        });
    }
}

// While paused, a move only notes where the pointer is, and a press on the field or on the line
// under it resumes with the bar under the pointer and does nothing else: no launch, no
// explosion, no mirror.
void GameShell::holdInputWhilePaused() {
    FormView& view = window_->view();
    auto guardMove = [this](std::function<void(int)> move) {
        return [this, move = std::move(move)](int x) {
            if (paused_) {
                pointer_x_ = x;
            } else if (move) {
                move(x);
            }
        };
    };
    for (MouseRoutes* routes : {&view.field().routes, &view.widgetOf(game_.form.name_l2).routes}) {
        routes->move = guardMove(routes->move);
        routes->down = [this, down = routes->down](MouseButton b, int x) {
            if (paused_) {
                pointer_x_ = x;
                resume();
            } else if (down) {
                down(b, x);
            }
        };
        if (routes->up) {
            routes->up = [this, up = routes->up](MouseButton b) {
                if (!paused_) up(b);
            };
        }
    }
    window_->onBackgroundMove = guardMove(window_->onBackgroundMove);
}

// Esc, P and the Pause key pause the play and resume it.
void GameShell::bindPauseKeys() {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_P, Qt::Key_Pause}) {
        auto* shortcut = new QShortcut(QKeySequence(key), window_.get());
        QObject::connect(shortcut, &QShortcut::activated, window_.get(), [this] {
            if (paused_) {
                resume();
            } else {
                pause();
            }
        });
    }
}

// S switches the sound effects, as the button beside the music's does.
void GameShell::bindSoundKey() {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_S), window_.get());
    QObject::connect(shortcut, &QShortcut::activated, window_.get(),
                     [this] { dispatcher_->run(sound_bClick); });
}
