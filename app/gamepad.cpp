#include "app/gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace {

// With a pad plugged in, SDL is asked for news at every game tick and every 50 ms besides (a
// START while the play waits); without one, only once a second, to find a pad plugged in:
// asking costs SDL a look at every input device, which a game at its title need not pay 20
// times a second.
constexpr int kIdlePollMs = 50;
constexpr int kLookForPadsMs = 1000;

// The game's key for a pad's button; none for a button the game does not use.
bool keyOfButton(int button, GameKey& key) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            key = GameKey::Launch;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            key = GameKey::Explode;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            key = GameKey::Mirror;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            key = GameKey::Left;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            key = GameKey::Right;
            return true;
        default:
            return false;
    }
}

}  // namespace

Gamepad::Gamepad(Hooks hooks) : hooks_(std::move(hooks)) {
    idle_poll_.setInterval(kLookForPadsMs);
    connect(&idle_poll_, &QTimer::timeout, this, [this] { poll(); });
    idle_poll_.start();
}

Gamepad::~Gamepad() {
    if (!available_) return;
    for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// SDL's game controllers start at the first look for pads, a second after the game's start, not
// while the window is being made: starting looks at every input device.
bool Gamepad::available() {
    if (started_) return available_;
    started_ = true;
    // Without a window of SDL's own, SDL cannot tell whether the game has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL would turn SIGTERM and SIGINT into a quit event that nobody here reads: the game would
    // outlive the end of the session and Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only this subsystem: others (sound) start and end it on their own.
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) idle_poll_.stop();
    return available_;
}

int Gamepad::tiltOf(int axis_value) {
    const int size = std::abs(axis_value);
    if (size <= kDeadZone) return 0;
    const int tilt = (std::min(size, 32767) - kDeadZone) * 1000 / (32767 - kDeadZone);
    return axis_value < 0 ? -tilt : tilt;
}

void Gamepad::beforeTick() {
    if (!pads_.empty()) poll();
}

void Gamepad::poll() {
    if (!available()) return;
    SDL_PumpEvents();
    SDL_Event events[32];
    int count = 0;
    while ((count = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                                   SDL_CONTROLLERSENSORUPDATE)) > 0) {
        for (int i = 0; i < count; ++i) onEvent(events[i]);
    }
    // The same news as joystick events, which the game does not read: they must not pile up.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
    const int interval = pads_.empty() ? kLookForPadsMs : kIdlePollMs;
    if (idle_poll_.interval() != interval) idle_poll_.setInterval(interval);
}

void Gamepad::onEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto found = pads_.find(event.cdevice.which); found != pads_.end()) {
                SDL_GameControllerClose(found->second);
                pads_.erase(found);
                if (tilt_ != 0 && hooks_.send) hooks_.send(GameEvent::tilt(tilt_ = 0));
                if (hooks_.pulled) hooks_.pulled();
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                const int tilt = tiltOf(event.caxis.value);
                if (tilt != tilt_ && hooks_.send) hooks_.send(GameEvent::tilt(tilt_ = tilt));
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
                if (down && hooks_.pause) hooks_.pause();
                break;
            }
            GameKey key;
            if (keyOfButton(event.cbutton.button, key) && hooks_.send) {
                hooks_.send(down ? GameEvent::keyDown(key) : GameEvent::keyUp(key));
            }
            break;
        }
        default:
            break;
    }
}
