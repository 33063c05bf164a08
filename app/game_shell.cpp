#include "app/game_shell.h"

#include "app/event_routes.h"
#include "app/layout.h"
#include "engine/game.h"
#include "engine/status.h"
#include "engine/tick.h"
#include "music/music.h"

GameShell::GameShell(Game& game, QImageCanvas& canvas, Dispatcher::ShowError show_error,
                     Handler on_create, Handler on_close)
    : game_(game), on_create_(on_create) {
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
    routeEvents(*window_, f, *dispatcher_);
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
    window_->mirror();
    timers_->sync();
}
