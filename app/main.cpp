#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/course_requests.h"
#include "app/early_loading.h"
#include "app/error_box.h"
#include "app/watched_application.h"
#include "app/game_shell.h"
#include "app/startup.h"
#include "courses/own_course_files.h"
#include "courses/result.h"
#include "engine/game.h"
#include "music/fluid_player.h"
#include "platform/course_channel.h"
#include "platform/language.h"
#include "platform/player_settings_file.h"
#include "platform/program_folder.h"
#include "platform/program_info.h"
#include "platform/qimage_canvas.h"
#include "platform/random_source.h"
#include "platform/translation.h"
#include "records/new_player.h"
#include "sound/sdl_sound_player.h"

namespace {

// The catalogue sits with the content: in a game folder beside the program, else in the installed
// game's share folder. It is found before the player's files (whose home may be missing, which
// the error box tells), so that the command line speaks the player's language too. A missing
// catalogue leaves the game's own texts, and the terminal is told.
void speakTheLanguage(const LanguageRequest& request) {
    const std::filesystem::path here = programFolder();
    std::filesystem::path folder = catalogueFolder(here);
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        folder = catalogueFolder(installedDataFolder(here));
    }
    std::string problem = installLanguage(chosenLanguage(request), folder);
    if (!problem.empty()) std::cerr << "zelvon-block: " << problem << "\n";
}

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

// The game's icon: from the icons beside the content (share/icons of an installed game, icons/ in
// a game folder), else from the icon theme. Beside the content is a few file checks; a theme's
// search reads every theme's index and folders, a good part of start-up, and finds the same
// files for an installed game.
QIcon gameIcon(const GameFiles& files) {
    QIcon icon;
    const std::filesystem::path content = files.contentFolder();
    for (const std::filesystem::path& theme :
         {content / "icons" / "hicolor", content.parent_path() / "icons" / "hicolor"}) {
        for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
            const std::filesystem::path png = theme / size / "apps" / (ZB_ICON_NAME ".png");
            if (std::filesystem::exists(png)) icon.addFile(QString::fromStdString(png.string()));
        }
        if (!icon.isNull()) return icon;
    }
    return QIcon::fromTheme(QStringLiteral(ZB_ICON_NAME));
}

constexpr const char* kHelp = TRANSLATABLE(
    "main",
    "Usage: zelvon-block [--play FILE.stages] [FILE.stages...]\n"
    "The block-breaking game. Steer the bar with the mouse and break every block.\n"
    "Keys: Left/Right or A/D steer, W or Up launches, X explodes, Z mirrors, Esc, P or Pause\n"
    "pauses. A pad: the left stick or the cross steers, A launches, X explodes, B mirrors, START\n"
    "pauses.\n"
    "\n"
    "A FILE.stages given here is offered on the selection screen under >>MY COURSES, beside\n"
    "the courses in the player's course folder ($XDG_DATA_HOME/zelvon-block/courses, or the\n"
    "game folder's courses/ for a game run from its folder). Make one with zelvon-editor.\n"
    "\n"
    "  --play FILE   start with FILE.stages chosen, START ready; the editor's \"Play in the\n"
    "                game\" starts the game so, and hands later courses to the same game\n"
    "  --lang ja|en  speak Japanese or English, whatever the locale says\n"
    "  --help        show this and exit\n"
    "  --version     show the version and the licence and exit\n");

constexpr std::string_view kPlayOption = "--play";

// The files named on the command line, read as the player's own courses.
std::vector<std::filesystem::path> givenCourses(const std::vector<std::string>& args) {
    return {args.begin(), args.end()};
}

// One box for every file that could not be offered, so the game still comes up with the rest.
std::string unreadableCourses(const std::vector<std::string>& problems) {
    std::string text = translate("main", "These courses cannot be played:");
    for (const std::string& problem : problems) text += "\n" + problem;
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> given(argv + 1, argv + argc);
    const LanguageRequest language = languageFromArguments(given);
    // A language the game does not know is told in the locale's.
    speakTheLanguage(language.known ? language : LanguageRequest{});
    const std::string help = translate("main", kHelp);
    if (auto status = answerInfoOption(language.rest, "zelvon-block", help, std::cout)) {
        return *status;
    }
    if (auto status = refuseUnknownLanguage(language, "zelvon-block", std::cerr)) return *status;
    std::vector<std::string> args;
    std::optional<std::filesystem::path> play;
    for (auto arg = language.rest.begin(); arg != language.rest.end(); ++arg) {
        if (*arg == kPlayOption) {
            if (std::next(arg) == language.rest.end()) {
                std::cerr << "zelvon-block: "
                          << fillPlaces(translate("main", "%1 needs a course file"), {*arg})
                          << "\n";
                return 2;
            }
            play = *++arg;
        } else if (arg->starts_with('-')) {
            std::cerr << "zelvon-block: "
                      << fillPlaces(translate("main", "unknown option %1"), {*arg}) << "\n"
                      << help;
            return 2;
        } else {
            args.push_back(*arg);
        }
    }
    EarlyLoading early;
    sendPicturesOverTheConnection();
    frame_probe::WatchedApplication app(argc, argv);
    // The desktop knows the game by its menu entry's name: the window class on X11 (the entry's
    // StartupWMClass) and the app id on Wayland. The error boxes carry the application title
    // "パルー・レスカ" in their caption, the window its own.
    QApplication::setApplicationName(QStringLiteral(ZB_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZB_APP_ID));
    teachTheApplication();
    try {
        QImageCanvas canvas;
        FluidPlayer player;
        player.holdLoading();
        auto seed = std::chrono::system_clock::now().time_since_epoch().count();
        SeededRandom random(static_cast<std::uint32_t>(seed));
        GameFiles files = playerFiles();
        // A course to play goes to the game that already plays courses on these records: two
        // games would overwrite each other's scores.
        if (play &&
            handCourseToRunningGame(files.recordsFolder(), std::filesystem::absolute(*play))) {
            return 0;
        }
        Game game(canvas, player, random, std::move(files));
        const std::filesystem::path settings_file = playerSettingsPath();
        game.settings = readPlayerSettings(settings_file, std::cerr);
        SdlSoundPlayer sounds(game.files.contentFolder() / "snd");
        // Every window of the game, its boxes too, carries the game's icon. Its pictures take a
        // while to decode, so the icon follows the window onto the screen, in the first pass of
        // the event loop, before any box can wait for the player.
        QTimer::singleShot(0, [&game] { QApplication::setWindowIcon(gameIcon(game.files)); });
        game.showResult = showResult;
        OwnCourseScan own = findOwnCourses(game.files, givenCourses(args));
        game.ownCourses = std::move(own.courses);

        GameShell shell(
            game, canvas,
            [&shell](const std::string& message) { showErrorBox(&shell.window(), message); },
            FormCreate, FormClose);
        shell.playSounds(SoundRelay(
            sounds,
            [&settings_file](const PlayerSettings& s) {
                writePlayerSettings(settings_file, s, std::cerr);
            },
            game.settings));
        // The music loads once the window is on screen, or after a second if it is never shown.
        // The sound effects get their device ready then too, when sound is on.
        shell.window().onFirstPaint = [&player, &sounds, &game] {
            player.releaseLoading();
            if (game.settings.sound) sounds.open();
        };
        QTimer::singleShot(1000, [&player] { player.releaseLoading(); });
        shell.open();
        std::optional<CourseRequests> requests;
        if (play) {
            requests.emplace(shell, game.files);
            requests->play(*play);
        }
        if (!own.problems.empty()) {
            QTimer::singleShot(0, [&shell, text = unreadableCourses(own.problems)] {
                showErrorBox(&shell.window(), text);
            });
        }
        QApplication::exec();
    } catch (const std::exception& e) {
        // Nothing outside the handlers should fail; if it does, say so rather than vanish.
        showErrorBox(nullptr, e.what());
    }
    return 0;
}
