#include "app/game_shell.h"

#include <QMessageBox>
#include <QShortcut>
#include <utility>

#include "app/button_routes.h"
#include "app/event_routes.h"
#include "app/layout.h"
#include "engine/game.h"

GameShell::GameShell(Game& game, QImageCanvas& canvas, Dispatcher::ShowError show_error,
                     Handler on_create, Handler on_close)
    : ask([this](const QString& question) { return askInABox(question); }), game_(game) {
    layOutForm(game.form);
    window_ = std::make_unique<GameWindow>(game.form, canvas);
    dispatcher_ = std::make_unique<Dispatcher>(
        game, [this] { afterHandler(); },
        [this, show_error = std::move(show_error)](const std::string& message) {
            timers_->hold(true);
            if (show_error) show_error(message);
            timers_->hold(false);
        },
        WindowRoutes{windowButtons(), on_create, on_close});
    Form& f = game.form;
    timers_ = std::make_unique<TimerDriver>(
        // The play stands still while an error box waits: the game tick and the TIME count.
        std::array<TimerDriver::Slot, 4>{{{&f.Timer1, GameTimer::Timer1, true, true},
                                          {&f.Timer2, GameTimer::Timer2, false, false},
                                          {&f.Timer3, GameTimer::Timer3, false, true},
                                          {&f.Timer4, GameTimer::Timer4, false, false}}},
        [this](GameTimer timer) {
            // The pads' news just before the tick, as the pointer's would come.
            if (timer == GameTimer::Timer1) pad_->beforeTick();
            dispatcher_->dispatch(GameEvent::fire(timer));
        });
    routeEvents(*window_, f, *dispatcher_, [this](const QString& q) { return !ask || ask(q); });
    holdInputWhilePaused();
    bindPauseKeys();
    keys_ = std::make_unique<KeyInput>(*window_,
                                       [this](const GameEvent& event) { sendKeyOrPad(event); });
    pad_ = std::make_unique<Gamepad>(
        Gamepad::Hooks{.send = [this](const GameEvent& event) { sendKeyOrPad(event); },
                       .pause = [this] { togglePause(); },
                       .pulled = [this] { pause(); }});
    window_->onAway = [this] {
        // Keys held as the focus leaves are never seen released.
        for (GameKey key : {GameKey::Left, GameKey::Right}) {
            dispatcher_->dispatch(GameEvent::keyUp(key));
        }
        pause();
    };
    window_->onClose = [this] { dispatcher_->dispatch(GameEvent::close()); };
    notices_ =
        std::make_unique<NoticeForwarder>([this](PlaybackResult result, MediaPlayer::PlayTag tag) {
            dispatcher_->dispatch(GameEvent::notice(result, tag));
        });
    game.mid.setNotice(notices_->notice());
}

void GameShell::open() {
    dispatcher_->dispatch(GameEvent::create());
    window_->show();
}

void GameShell::afterHandler() {
    sounds_.afterHandler(game_);
    // A move in play changes the bar alone, which the field shows at once; the rest of the form
    // is brought up to date by the game tick that follows within 1/64 s.
    const Form& f = game_.form;
    if (moving_ && f.Timer1.enabled && !f.select_box.visible) {
        window_->view().field().mirror();
    } else {
        window_->mirror();
    }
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
        dispatcher_->dispatch(GameEvent::move(*x));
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
                const bool was_moving = std::exchange(moving_, true);
                move(x);
                moving_ = was_moving;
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
        QObject::connect(shortcut, &QShortcut::activated, window_.get(), [this] { togglePause(); });
    }
}

void GameShell::togglePause() {
    if (paused_) {
        resume();
    } else {
        pause();
    }
}

void GameShell::sendKeyOrPad(const GameEvent& event) {
    if (paused_ && event.kind == GameEvent::Kind::KeyDown) return;
    dispatcher_->dispatch(event);
}
