#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

#include "events/game_event.h"

// Pads through SDL's game controller support, which knows the layout of most pads: the left
// stick steers the bar (its tilt sets the speed) and so does the cross; A launches, X explodes,
// B mirrors, START pauses and resumes. Pads may come and go at any time; one pulled out sends
// `pulled`. While a pad is plugged in, SDL is asked for news at every game tick and a few times a
// second besides, so no thread of its own waits for it; without one, once a second.
class Gamepad : public QObject {
  public:
    using Send = std::function<void(const GameEvent&)>;

    struct Hooks {
        Send send;                     // a game event
        std::function<void()> pause;   // START: pause or resume
        std::function<void()> pulled;  // a pad went away
    };

    explicit Gamepad(Hooks hooks);
    ~Gamepad() override;
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Takes what SDL has seen since the last call: pads plugged in or pulled, sticks, buttons.
    void poll();
    // Just before a game tick: the pads' news, as the pointer's would come; nothing without a pad.
    void beforeTick();

    // Whether SDL's game controller support runs; started on the first call (or poll).
    bool available();
    int padCount() const { return static_cast<int>(pads_.size()); }

    // The stick's tilt below which it counts as at rest, out of 32767.
    static constexpr int kDeadZone = 8000;
    // The stick's position as the game's tilt: 0 inside the dead zone, ±1000 at its ends.
    static int tiltOf(int axis_value);

  private:
    void onEvent(const union SDL_Event& event);

    Hooks hooks_;
    bool started_ = false;
    bool available_ = false;
    std::map<int, struct _SDL_GameController*> pads_;  // by SDL's instance id
    int tilt_ = 0;
    QTimer idle_poll_;  // besides the ticks, and to find a pad plugged in
};
