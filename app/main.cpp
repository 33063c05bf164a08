#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "app/early_loading.h"
#include "app/error_box.h"
#include "app/game_shell.h"
#include "app/language.h"
#include "app/startup.h"
#include "courses/result.h"
#include "engine/game.h"
#include "music/fluid_player.h"
#include "platform/program_folder.h"
#include "platform/qimage_canvas.h"
#include "platform/random_source.h"
#include "records/new_player.h"

namespace {

// The catalogue sits with the content; from here on every text is in the player's language. A
// missing catalogue leaves the game's own texts, and the terminal is told.
void speakTheLanguage(const LanguageRequest& request, const GameFiles& files) {
    QString language = request.asked.value_or(languageForLocale(QLocale::system().uiLanguages()));
    std::string problem = installLanguage(language, catalogueFolder(files.contentFolder()));
    if (!problem.empty()) std::fprintf(stderr, "zelvon-block: %s\n", problem.c_str());
}

// The game's files for this program. An installed game gives a player who never played it a new
// player's records in their home before start-up reads them; a game folder has its own from the
// build, and a missing one there is reported as always.
GameFiles playerFiles(const LanguageRequest& language) {
    GameFiles files = locateGameFiles(programFolder(), PlayerHome::fromEnvironment());
    speakTheLanguage(language, files);
    bool recordsApart = files.recordsFolder() != files.contentFolder();
    if (recordsApart && holdsNoRecords(files)) writeNewPlayerRecords(files);
    return files;
}

// A tick changes a few small tiles of the field. Through shared memory Qt must wait for the X
// server to finish reading the last picture before it paints the next, a round trip on every
// paint; small pictures sent over the connection need no wait and cost both sides less. A player
// who set the variable keeps their own choice.
void sendPicturesOverTheConnection() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace

int main(int argc, char* argv[]) {
    EarlyLoading early;
    sendPicturesOverTheConnection();
    QApplication app(argc, argv);
    // The application title names the program to the desktop; the window keeps its own caption.
    QApplication::setApplicationName(QStringLiteral("パルー・レスカ"));
    LanguageRequest language = languageFromArguments(QApplication::arguments());
    if (!language.known) {
        std::fprintf(stderr, "zelvon-block: --lang takes ja or en, not \"%s\"\n",
                     language.asked->toUtf8().constData());
        return 2;
    }
    try {
        QImageCanvas canvas;
        FluidPlayer player;
        player.holdLoading();
        auto seed = std::chrono::system_clock::now().time_since_epoch().count();
        SeededRandom random(static_cast<std::uint32_t>(seed));
        Game game(canvas, player, random, playerFiles(language));
        game.showResult = showResult;

        GameShell shell(
            game, canvas,
            [&shell](const std::string& message) { showErrorBox(&shell.window(), message); },
            FormCreate, FormClose);
        // The music loads once the window is on screen, or after a second if it is never shown.
        shell.window().onFirstPaint = [&player] { player.releaseLoading(); };
        QTimer::singleShot(1000, [&player] { player.releaseLoading(); });
        shell.open();
        QApplication::exec();
    } catch (const std::exception& e) {
        // Nothing outside the handlers should fail; if it does, say so rather than vanish.
        showErrorBox(nullptr, e.what());
    }
    return 0;
}
