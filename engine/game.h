#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/form.h"
#include "engine/game_state.h"
#include "engine/own_course.h"
#include "platform/canvas.h"
#include "platform/game_files.h"
#include "platform/media_player.h"
#include "platform/player_settings.h"
#include "platform/random_source.h"

// The one shared game: its state, the window's controls as data, and the services the handlers
// draw, play and draw numbers with. Handlers take it by reference and know nothing of Qt.
struct Game {
    Game(Canvas& canvas, MediaPlayer& player, RandomSource& randomSource, GameFiles gameFiles)
        : cg(canvas), mid(player), random(randomSource), files(std::move(gameFiles)) {}

    GameState state;
    Form form;

    Canvas& cg;
    MediaPlayer& mid;
    RandomSource& random;
    GameFiles files;
    // The player's settings, read from their settings file at start-up.
    PlayerSettings settings;
    // The player's own courses, offered beside the shipped ones; empty for most players.
    std::vector<OwnCourse> ownCourses;

    // Fills and shows the result panel at the end of a course. The courses set it; a game
    // without them (the stage simulator) counts the calls instead.
    std::function<void(Game&)> showResult;
};
