// zelvon-editor [FILE]: the stage editor on a course source or a map file (a file that does not
// exist yet starts as a new stage or course; no file, a new course in the course folder).
#include <QApplication>
#include <QMessageBox>
#include <iostream>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "editor/game_link.h"
#include "editor/play_view.h"
#include "platform/error.h"
#include "platform/language.h"
#include "platform/player_settings_file.h"
#include "platform/program_info.h"
#include "platform/translation.h"
#include "sound/sdl_sound_player.h"

namespace {

constexpr const char* kHelp = TRANSLATABLE(
    "main",
    "Usage: zelvon-editor [FILE]\n"
    "The stage editor of zelvon-block: draws, test-plays and proves the stages of a course\n"
    "source (FILE.stages, ten stages) or of one map file (map<course>-<stage>.dat; a map file\n"
    "that does not exist yet starts as a new stage). Without FILE, a new course in the player's\n"
    "course folder, where the game offers it under >>MY COURSES. File > Play in the game (F9)\n"
    "saves the course and starts the game on it. Test play and the proof never write the\n"
    "player's records.\n"
    "\n"
    "  --lang ja|en  speak Japanese or English, whatever the locale says\n"
    "  --help        show this and exit\n"
    "  --version     show the version and the licence and exit\n");

}  // namespace

int main(int argc, char** argv) {
    const LanguageRequest language = speakTheToolsLanguage(argc, argv);
    const std::string help = translate("main", kHelp);
    if (auto status = answerInfoOption(language.rest, "zelvon-editor", help, std::cout)) {
        return *status;
    }
    if (auto status = refuseUnknownLanguage(language, "zelvon-editor", std::cerr)) return *status;
    if (language.rest.size() == 1 && language.rest[0].starts_with('-')) {
        std::cerr << "zelvon-editor: "
                  << fillPlaces(translate("main", "unknown option %1"), {language.rest[0]}) << "\n";
    }
    if (language.rest.size() > 1 ||
        (language.rest.size() == 1 && language.rest[0].starts_with('-'))) {
        std::cerr << translate("main",
                               "usage: zelvon-editor [FILE]   (a course source FILE.stages or a "
                               "map file)\n"
                               "       zelvon-editor --help\n");
        return 2;
    }
    QApplication app(argc, argv);
    // The desktop knows the editor by its menu entry's name: the window class on X11 (the
    // entry's StartupWMClass) and the app id on Wayland.
    QApplication::setApplicationName(QStringLiteral(ZB_EDITOR_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZB_EDITOR_APP_ID));
    teachTheApplication();
    try {
        // Without a file: a new course in the player's course folder, where the game finds it.
        std::vector<std::string> problems;
        EditorWindow window(!language.rest.empty()
                                ? EditorWindow::documentFor(language.rest[0], problems)
                                : StageDocument::newCourse(newCoursePath(courseFolder())));
        // A test play sounds as the game does, unless the player switched the sounds off there.
        SdlSoundPlayer sounds(gameSoundFolder());
        if (readPlayerSettings(playerSettingsPath(), std::cerr).sound) {
            window.findChild<PlayView*>(QStringLiteral("playView"))->playSounds(&sounds);
        }
        window.show();
        window.showProblems(problems);
        return QApplication::exec();
    } catch (const GameError& error) {
        QMessageBox::critical(nullptr, QStringLiteral("ZELVON EDITOR"),
                              QString::fromUtf8(error.what()));
        return 1;
    }
}
