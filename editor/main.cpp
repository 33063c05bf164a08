// zelvon-editor [FILE]: the stage editor on a course source or a map file (a map file that does
// not exist yet starts as a new stage).
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <iostream>

#include "app/language.h"
#include "editor/editor_window.h"
#include "platform/error.h"
#include "platform/program_folder.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The game's catalogues: beside the installed game's content, or in the build's game folder.
    std::filesystem::path here = programFolder();
    std::filesystem::path installed = catalogueFolder(installedDataFolder(here));
    installLanguage(languageForLocale(QLocale::system().uiLanguages()),
                    std::filesystem::is_directory(installed)
                        ? installed
                        : catalogueFolder(here / ".." / "game"));
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::cerr << "usage: zelvon-editor FILE   (course<N>.stages or map<course>-<stage>.dat)\n";
        return 2;
    }
    try {
        EditorWindow window(EditorWindow::documentFor(args[1].toStdString()));
        window.show();
        return QApplication::exec();
    } catch (const GameError& error) {
        QMessageBox::critical(nullptr, QStringLiteral("ZELVON EDITOR"),
                              QString::fromUtf8(error.what()));
        return 1;
    }
}
