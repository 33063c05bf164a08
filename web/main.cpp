// The game in a web page: the same handlers as the desktop game, reached through the same
// dispatcher, driven by the page's script through the functions below and mirrored by it into
// HTML after every call.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/button_routes.h"
#include "app/form_tree.h"
#include "app/key_names.h"
#include "app/layout.h"
#include "app/result_picture.h"
#include "app/startup.h"
#include "courses/own_course_files.h"
#include "courses/result.h"
#include "engine/course_table.h"
#include "engine/game.h"
#include "events/dispatcher.h"
#include "platform/random_source.h"
#include "platform/translation.h"
#include "records/new_player.h"
#include "web/browser_canvas.h"
#include "web/form_json.h"
#include "web/page_audio.h"
#include "web/page_clocks.h"
#include "web/page_records.h"

EM_JS(void, zbShowError, (const char* message), { Module.showError(UTF8ToString(message)); });

// The page's catalogue of the player's language: the translation, in memory the module frees,
// or null where the catalogue has none.
EM_JS(char*, zbTranslate, (const char* context, const char* source), {
    var text = Module.translation(UTF8ToString(context), UTF8ToString(source));
    if (text == null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
});

namespace {

// The game's content as the page put it into the module's file system, and the player's
// records beside it, made for a new player as on the desktop.
constexpr const char* kContentFolder = "/game";
constexpr const char* kRecordsFolder = "/records";

GameFiles pageFiles() {
    std::filesystem::create_directories(kRecordsFolder);
    GameFiles files(kContentFolder, kRecordsFolder, "records");
    if (holdsNoRecords(files)) writeNewPlayerRecords(files);
    return files;
}

std::int64_t nanoseconds(double ms) {
    return static_cast<std::int64_t>(ms * 1'000'000.0);
}

void speakThePagesLanguage() {
    installCatalogue([](const char* context, const char* source) {
        char* text = zbTranslate(context, source);
        if (!text) return std::string(source);
        std::string answer(text);
        std::free(text);
        return answer;
    });
}

struct Page {
    BrowserCanvas canvas;
    PageAudio audio;
    SeededRandom random{std::random_device{}()};
    Game game{canvas, audio.player(), random, pageFiles()};
    std::int64_t now = 0;  // the browser's time of the call being answered
    PageClocks clocks{{{{&game.form.Timer1, GameTimer::Timer1, true, true},
                        {&game.form.Timer2, GameTimer::Timer2, false, false},
                        {&game.form.Timer3, GameTimer::Timer3, false, true},
                        {&game.form.Timer4, GameTimer::Timer4, false, false}}},
                      [this](GameTimer timer) { dispatcher.dispatch(GameEvent::fire(timer)); }};
    Dispatcher dispatcher{game, [this] { afterHandler(); },
                          // The page's box holds the play until the player closes it.
                          [](const std::string& message) { zbShowError(message.c_str()); },
                          WindowRoutes{windowButtons(), FormCreate, FormClose}};
    std::unordered_map<std::string, Button Form::*> buttons;
    std::vector<std::string> shown_controls;
    std::string json;
    std::string text;
    bool paused = false;
    std::optional<int> pointer_x;  // the last move seen while paused

    Page() {
        game.showResult = showResult;
        audio.readSettings(game);
        audio.player().setNotice([this](PlaybackResult result, MediaPlayer::PlayTag tag) {
            dispatcher.dispatch(GameEvent::notice(result, tag));
        });
        layOutForm(game.form);
        nameButtons();
    }

    void afterHandler() {
        audio.afterHandler(game);
        clocks.sync(now);
        // A pause waits for a ball in play; should a command end the play meanwhile, nothing
        // waits.
        if (paused && !game.state.playing) resume();
    }

    // Every button's member by the name the page knows it by.
    void nameButtons() {
        auto note = [this](Button Form::*member) {
            visitForm(game.form, [&](const FormNode& node) {
                auto* const* button = std::get_if<Button*>(&node.control);
                if (button && *button == &(game.form.*member)) buttons.emplace(node.name, member);
            });
        };
        for (const Course& row : kCourses) note(row.button);
        for (const ButtonRoute& route : windowButtons()) note(route.button);
    }

    Button Form::*buttonNamed(const char* name) const {
        const auto found = buttons.find(name);
        return found == buttons.end() ? nullptr : found->second;
    }

    // While a ball is in play, the play can wait for the player: the game tick and the TIME
    // count stand still and the field says so. Without a ball in play nothing waits.
    void pause() {
        if (paused || !game.state.playing) return;
        paused = true;
        pointer_x.reset();
        clocks.hold(true, now);
    }
    // Play goes on, the bar where the pointer was last seen over the field.
    void resume() {
        if (!paused) return;
        paused = false;
        clocks.hold(false, now);
        if (const std::optional<int> x = std::exchange(pointer_x, std::nullopt)) {
            dispatcher.dispatch(GameEvent::move(*x));
        }
    }
};

Page* page = nullptr;

// Every call from the page happens at the browser's time it gives.
void at(double now_ms) {
    page->now = std::max(page->now, nanoseconds(now_ms));
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zb_start(double now_ms) {
    speakThePagesLanguage();
    page = new Page;
    at(now_ms);
    OwnCourseScan own = findOwnCourses(page->game.files, {});
    page->game.ownCourses = std::move(own.courses);
    for (const std::string& problem : own.problems) zbShowError(problem.c_str());
    page->dispatcher.dispatch(GameEvent::create());
}

// Runs every timer that is due by now. Returns how many handlers ran: with none, nothing
// changed and the page has nothing to bring up to date.
EMSCRIPTEN_KEEPALIVE int zb_frame(double now_ms) {
    at(now_ms);
    return page->clocks.frame(page->now);
}

// Whether any timer runs: while none does, the page asks the browser for no frames.
EMSCRIPTEN_KEEPALIVE int zb_timers_running() {
    return page->clocks.running();
}

// The question to ask before the button named runs, in the player's language; null for none.
EMSCRIPTEN_KEEPALIVE const char* zb_question(const char* name) {
    Button Form::*button = page->buttonNamed(name);
    const ButtonRoute* route = button ? page->dispatcher.routeOf(button) : nullptr;
    if (!route || !route->question) return nullptr;
    page->text = translate("Question", route->question);
    return page->text.c_str();
}

EMSCRIPTEN_KEEPALIVE void zb_click(const char* name, double now_ms) {
    at(now_ms);
    if (Button Form::*button = page->buttonNamed(name)) {
        page->dispatcher.dispatch(GameEvent::click(button));
    }
}

// The pointer over a button; an empty name is the selection panel away from its buttons.
EMSCRIPTEN_KEEPALIVE void zb_point_at(const char* name, double now_ms) {
    at(now_ms);
    Button Form::*button = page->buttonNamed(name);
    if (button || !*name) page->dispatcher.dispatch(GameEvent::hover(button));
}

// The pointer on the field; the bar follows at once. While paused it is only noted.
EMSCRIPTEN_KEEPALIVE void zb_mouse_move(int x, double now_ms) {
    at(now_ms);
    if (page->paused) {
        page->pointer_x = x;
        return;
    }
    page->dispatcher.dispatch(GameEvent::move(x));
}

// 0 the left button, 2 the right one, as the page's events number them. While paused, a press
// resumes with the bar under the pointer and does nothing else.
EMSCRIPTEN_KEEPALIVE void zb_mouse_button(int button, int down, int x, double now_ms) {
    at(now_ms);
    const MouseButton b = button == 2 ? MouseButton::Right : MouseButton::Left;
    if (page->paused) {
        if (down) {
            page->pointer_x = x;
            page->resume();
        }
        return;
    }
    page->dispatcher.dispatch(down ? GameEvent::down(b) : GameEvent::up(b));
}

// A key by the key table's name ("Left", "X"); returns whether the game took it. While paused a
// press waits; a release always goes through.
EMSCRIPTEN_KEEPALIVE int zb_key(const char* name, int down, double now_ms) {
    at(now_ms);
    if (Button Form::*button = buttonKeyNamed(name)) {
        if (down) page->dispatcher.dispatch(GameEvent::click(button));
        return 1;
    }
    const std::optional<GameKey> key = gameKeyNamed(name);
    if (!key) return 0;
    if (page->paused && down) return 1;
    page->dispatcher.dispatch(down ? GameEvent::keyDown(*key) : GameEvent::keyUp(*key));
    return 1;
}

// Esc and P: the play waits, or goes on.
EMSCRIPTEN_KEEPALIVE void zb_toggle_pause(double now_ms) {
    at(now_ms);
    page->paused ? page->resume() : page->pause();
}

// The page hidden or the window's focus gone: keys held are never seen released, and the play
// waits.
EMSCRIPTEN_KEEPALIVE void zb_away(double now_ms) {
    at(now_ms);
    for (GameKey key : {GameKey::Left, GameKey::Right}) {
        page->dispatcher.dispatch(GameEvent::keyUp(key));
    }
    page->pause();
}

EMSCRIPTEN_KEEPALIVE int zb_paused() {
    return page->paused;
}

// The page is closed or reloaded: the records are saved as the window's closing saves them.
EMSCRIPTEN_KEEPALIVE void zb_close() {
    page->dispatcher.dispatch(GameEvent::close());
}

// Records the page unpacked into `folder`, checked and then kept (web/page_records.h). Returns
// whether they were kept; a refusal is shown in the error box and changes nothing.
EMSCRIPTEN_KEEPALIVE int zb_load_records(const char* folder) {
    bool kept = false;
    page->dispatcher.run([&](Game& g) {
        loadRecords(g, folder);
        kept = true;
    });
    return kept;
}

// A course file the player opened or dropped on the page, put at `file` by the page: kept and
// played now, as the desktop's PlayCourse event plays one.
EMSCRIPTEN_KEEPALIVE void zb_open_course(const char* file, const char* name, double now_ms) {
    at(now_ms);
    page->dispatcher.run([file, name](Game& g) { openOwnCourse(g, file, name); });
}

// The page's own boxes (an error, a question) hold the play while they wait for the player.
EMSCRIPTEN_KEEPALIVE void zb_hold(int held, double now_ms) {
    at(now_ms);
    page->clocks.hold(held != 0, page->now);
}

// The page's word that a play of a track came to its end, or could not be played.
EMSCRIPTEN_KEEPALIVE void zb_music_ended(int tag, int failed, double now_ms) {
    at(now_ms);
    page->audio.trackEnded(tag, failed != 0);
}

// The controls changed since the last call, as JSON; every control the first time.
EMSCRIPTEN_KEEPALIVE const char* zb_form() {
    page->json = formChangesJson(page->game.form, page->shown_controls);
    return page->json.c_str();
}

// A text of the page's own (the pause's veil) in the player's language.
EMSCRIPTEN_KEEPALIVE const char* zb_translate(const char* context, const char* source) {
    page->text = translate(context, source);
    return page->text.c_str();
}

// The picture of the image control named, 8-bit RGB rows; its size through `size`.
EMSCRIPTEN_KEEPALIVE const unsigned char* zb_picture(const char* name, int* size) {
    const unsigned char* rgb = nullptr;
    visitForm(page->game.form, [&](const FormNode& node) {
        if (node.name != name) return;
        if (auto* const* image = std::get_if<Image*>(&node.control); image && (*image)->picture) {
            size[0] = (*image)->picture->width;
            size[1] = (*image)->picture->height;
            rgb = (*image)->picture->rgb.data();
        }
    });
    return rgb;
}

// The JPEG bytes of the result panel's picture, which the page decodes before the game starts.
EMSCRIPTEN_KEEPALIVE const char* zb_result_picture(int* size) {
    const std::string_view bytes = resultPictureJpeg();
    *size = static_cast<int>(bytes.size());
    return bytes.data();
}

}  // extern "C"
