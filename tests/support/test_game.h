#pragma once

#include <cstdint>
#include <vector>

#include "engine/game.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/recording_player.h"
#include "tests/support/temp_folder.h"

// A game on a recording canvas, a recording player, a scripted random source and a fresh
// program folder. A draw the test did not script fails the test with GameError.
struct TestGame {
    TempFolder folder;
    RecordingCanvas canvas;
    RecordingPlayer player;
    ScriptedRandom random;
    Game game{canvas, player, random, GameFiles(folder.path())};
    int show_result_calls = 0;

    TestGame() {
        game.showResult = [this](Game&) { ++show_result_calls; };
    }

    GameState& state() { return game.state; }
    Form& form() { return game.form; }
    void script(std::initializer_list<std::int32_t> values) {
        for (auto v : values) random.append(v);
    }
};
