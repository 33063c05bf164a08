#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "events/game_event.h"

class QWidget;

// The game's keys, read from the keyboard while the game's window has it: ← → and A D steer the
// bar, W and ↑ launch, X explodes, Z mirrors; S clicks the sound switch, as its button would. A
// key held sends its press once (the desktop's repeats are dropped) and its release. A list or a
// text the player is reading keeps its own arrows.
class KeyInput : public QObject {
  public:
    using Send = std::function<void(const GameEvent&)>;

    KeyInput(QWidget& window, Send send);
    ~KeyInput() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    Send send_;
};
