#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <filesystem>

#include "app/early_loading.h"
#include "app/error_box.h"
#include "app/game_shell.h"
#include "app/startup.h"
#include "courses/result.h"
#include "engine/game.h"
#include "music/fluid_player.h"
#include "platform/program_folder.h"
#include "platform/qimage_canvas.h"
#include "platform/random_source.h"
#include "records/new_player.h"

namespace {

// The game's files for this program. An installed game gives a player who never played it a new
// player's records in their home before start-up reads them; a game folder has its own from the
// build, and a missing one there is reported as always.
GameFiles playerFiles() {
    GameFiles files = locateGameFiles(programFolder(), PlayerHome::fromEnvironment());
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

// The game's icon: from the icon theme the game is installed into, else from the icons beside
// the content (share/icons of an installed game, icons/ in a game folder).
QIcon gameIcon(const GameFiles& files) {
    const QString name = QStringLiteral(ZB_ICON_NAME);
    QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull()) return icon;
    const std::filesystem::path content = files.contentFolder();
    for (const std::filesystem::path& theme :
         {content / "icons" / "hicolor", content.parent_path() / "icons" / "hicolor"}) {
        for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
            const std::filesystem::path png = theme / size / "apps" / (ZB_ICON_NAME ".png");
            if (std::filesystem::exists(png)) icon.addFile(QString::fromStdString(png.string()));
        }
        if (!icon.isNull()) break;
    }
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    EarlyLoading early;
    sendPicturesOverTheConnection();
    QApplication app(argc, argv);
    // The desktop knows the game by its menu entry's name: the window class on X11 (the entry's
    // StartupWMClass) and the app id on Wayland. The error boxes carry the application title
    // "パルー・レスカ" in their caption, the window its own.
    QApplication::setApplicationName(QStringLiteral(ZB_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZB_APP_ID));
    try {
        QImageCanvas canvas;
        FluidPlayer player;
        player.holdLoading();
        auto seed = std::chrono::system_clock::now().time_since_epoch().count();
        SeededRandom random(static_cast<std::uint32_t>(seed));
        Game game(canvas, player, random, playerFiles());
        // Every window of the game, its boxes too, carries the game's icon.
        QApplication::setWindowIcon(gameIcon(game.files));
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
