#pragma once

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/game_shell.h"
#include "engine/game.h"
#include "platform/qimage_canvas.h"
#include "tests/support/recording_player.h"
#include "tests/support/temp_folder.h"

// One QApplication for the whole run; widgets need it. It is never destroyed: at exit Qt's own
// globals may already be gone, and the application would take them down with it.
inline QApplication& widgetApp() {
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The real window on the real canvas, laid out as designed, with errors written down instead
// of shown in a box. Start-up is not run: the window is at its design size and layout.
struct WindowFixture {
    QApplication& app = widgetApp();
    TempFolder folder;
    QImageCanvas canvas;
    RecordingPlayer player;
    ScriptedRandom random;
    Game game{canvas, player, random, GameFiles(folder.path())};
    std::vector<std::string> errors;
    GameShell shell{game, canvas, [this](const std::string& m) { errors.push_back(m); }, nullptr,
                    nullptr};

    Form& form() { return game.form; }
    GameWindow& window() { return shell.window(); }
    FormView& view() { return shell.window().view(); }

    // A scene set up outside any event, shown as the window shows the state after a handler.
    void showScene(const std::function<void(Game&)>& scene) {
        scene(game);
        shell.dispatcher().update();
    }

    // Shows the window and waits until it can be seen.
    bool show() {
        window().show();
        return QTest::qWaitForWindowExposed(&window(), 60'000);
    }
};
