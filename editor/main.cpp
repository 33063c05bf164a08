// zelvon-editor [FILE]: the stage editor on a course source or a map file (a file that does not
// exist yet starts as a new stage or course; no file, a new course in the course folder).
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <iostream>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "editor/game_link.h"
#include "platform/error.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/program_info.h"

namespace {

constexpr const char* kHelp =
    "Usage: zelvon-editor [FILE]\n"
    "The stage editor of zelvon-block: draws, test-plays and proves the stages of a course\n"
    "source (FILE.stages, ten stages) or of one map file (map<course>-<stage>.dat; a map file\n"
    "that does not exist yet starts as a new stage). Without FILE, a new course in the player's\n"
    "course folder, where the game offers it under >>MY COURSES. File > Play in the game (F9)\n"
    "saves the course and starts the game on it. Test play and the proof never write the\n"
    "player's records.\n"
    "\n"
    "  --help     show this and exit\n"
    "  --version  show the version and the licence and exit\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> options(argv + 1, argv + argc);
    if (auto status = answerInfoOption(options, "zelvon-editor", kHelp, std::cout)) return *status;
    QApplication app(argc, argv);
    // The game's catalogues: beside the installed game's content, or in the build's game folder.
    std::filesystem::path here = programFolder();
    std::filesystem::path installed = catalogueFolder(installedDataFolder(here));
    installLanguage(languageForLocale(QLocale::system().uiLanguages()),
                    std::filesystem::is_directory(installed)
                        ? installed
                        : catalogueFolder(here / ".." / "game"));
    const QStringList args = QApplication::arguments();
    if (args.size() > 2) {
        std::cerr << "usage: zelvon-editor [FILE]   (a course source FILE.stages or a map file)\n"
                     "       zelvon-editor --help\n";
        return 2;
    }
    try {
        // Without a file: a new course in the player's course folder, where the game finds it.
        std::vector<std::string> problems;
        EditorWindow window(args.size() == 2
                                ? EditorWindow::documentFor(args[1].toStdString(), problems)
                                : StageDocument::newCourse(newCoursePath(courseFolder())));
        window.show();
        window.showProblems(problems);
        return QApplication::exec();
    } catch (const GameError& error) {
        QMessageBox::critical(nullptr, QStringLiteral("ZELVON EDITOR"),
                              QString::fromUtf8(error.what()));
        return 1;
    }
}
