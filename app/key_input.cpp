/*
 * Sees the application's events before their receivers do, and turns key presses and releases in
 * the one window into game events; returning true keeps the event from the widget, false lets it
 * go on.
 */
#include "app/key_input.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <utility>

#include "app/game_keys.h"
#include "app/key_names.h"

KeyInput::KeyInput(QWidget& window, Send send) : window_(window), send_(std::move(send)) {
    qApp->installEventFilter(this);
}

KeyInput::~KeyInput() {
    qApp->removeEventFilter(this);
}

bool KeyInput::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    if (qobject_cast<QAbstractScrollArea*>(widget)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift is not among them, so Shift+A still steers.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (Button Form::*button = buttonKeyNamed(keyNameOf(key->key()))) {
        if (press && !key->isAutoRepeat()) send_(GameEvent::click(button));
        // The release and the repeats are swallowed as well, so no focused widget acts on them.
        return true;
    }
    const std::optional<GameKey> game_key = gameKeyOf(key->key());
    if (!game_key) return false;
    if (!key->isAutoRepeat())
        send_(press ? GameEvent::keyDown(*game_key) : GameEvent::keyUp(*game_key));
    return true;
}
