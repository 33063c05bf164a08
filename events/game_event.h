#pragma once

#include <string>
#include <utility>

#include "engine/form.h"
#include "engine/input.h"
#include "platform/media_player.h"

// The keys of the game, whatever the front end reads them from: a keyboard, a pad's cross and
// buttons.
enum class GameKey { Left, Right, Launch, Explode, Mirror };

// The form's four timers, by the names the game gives them.
enum class GameTimer { Timer1, Timer2, Timer3, Timer4 };

// Everything that reaches the game's handlers, as plain data: the pointer, the keys, a pad's
// stick, the timers' fires, the music's notice, a button's click and the window's creation and
// close. Every front end (the window, the simulation, the editor's play view) turns what it
// receives into these and hands them to one Dispatcher; a run written down as a list of them
// can be played again exactly.
struct GameEvent {
    enum class Kind {
        Move,
        Down,
        Up,
        KeyDown,
        KeyUp,
        Tilt,
        Timer,
        Notice,
        Click,
        Hover,
        Create,
        Close,
        PlayCourse
    };

    Kind kind = Kind::Move;
    int x = 0;                               // Move: field x; Tilt: -1000 (left) .. 1000 (right)
    MouseButton button = MouseButton::Left;  // Down, Up
    GameKey key = GameKey::Left;             // KeyDown, KeyUp
    GameTimer timer = GameTimer::Timer1;     // Timer
    // Click, Hover: the button; a Hover without one is the pointer over the selection panel
    // away from its buttons.
    Button Form::*control = nullptr;
    PlaybackResult result = PlaybackResult::EndedNormally;  // Notice
    MediaPlayer::PlayTag tag = 0;                           // Notice
    std::string course{};  // PlayCourse: the course file to choose and make ready, as given

    static GameEvent move(int x) { return {.kind = Kind::Move, .x = x}; }
    static GameEvent down(MouseButton b) { return {.kind = Kind::Down, .button = b}; }
    static GameEvent up(MouseButton b) { return {.kind = Kind::Up, .button = b}; }
    static GameEvent keyDown(GameKey k) { return {.kind = Kind::KeyDown, .key = k}; }
    static GameEvent keyUp(GameKey k) { return {.kind = Kind::KeyUp, .key = k}; }
    static GameEvent tilt(int per_mille) { return {.kind = Kind::Tilt, .x = per_mille}; }
    static GameEvent fire(GameTimer t) { return {.kind = Kind::Timer, .timer = t}; }
    static GameEvent notice(PlaybackResult r, MediaPlayer::PlayTag t) {
        return {.kind = Kind::Notice, .result = r, .tag = t};
    }
    static GameEvent click(Button Form::*b) { return {.kind = Kind::Click, .control = b}; }
    static GameEvent hover(Button Form::*b) { return {.kind = Kind::Hover, .control = b}; }
    static GameEvent create() { return {.kind = Kind::Create}; }
    static GameEvent close() { return {.kind = Kind::Close}; }
    // Another program (the editor's "Play in the game") hands the running game a course.
    static GameEvent playCourse(std::string path) {
        return {.kind = Kind::PlayCourse, .course = std::move(path)};
    }

    bool operator==(const GameEvent&) const = default;
};
