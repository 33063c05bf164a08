// The game in a web page: the same handlers as the desktop game, driven by the page's script
// through the functions below, and mirrored by it into HTML after every call.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/form_tree.h"
#include "app/layout.h"
#include "app/result_picture.h"
#include "app/startup.h"
#include "courses/own_course_files.h"
#include "courses/result.h"
#include "courses/selection.h"
#include "engine/field_drawing.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/status.h"
#include "engine/tick.h"
#include "music/music.h"
#include "platform/random_source.h"
#include "platform/tick_schedule.h"
#include "records/new_player.h"
#include "web/browser_canvas.h"
#include "web/form_json.h"
#include "web/page_audio.h"
#include "web/page_events.h"
#include "web/page_records.h"

EM_JS(void, zbShowError, (const char* message), { Module.showError(UTF8ToString(message)); });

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

struct Page {
    BrowserCanvas canvas;
    PageAudio audio;
    SeededRandom random{std::random_device{}()};
    Game game{canvas, audio.player(), random, pageFiles()};

    // The four timers, each with its own schedule from the moment it was switched on.
    struct Clock {
        Timer Form::*timer;
        void (*handler)(Game&);
        bool steady;  // the game tick, at whole 1/64 s
        TickSchedule schedule{};
        bool running = false;
        int seen_starts = 0;
    };
    std::array<Clock, 4> clocks{{{&Form::Timer1, Timer1Timer, true},
                                 {&Form::Timer2, Timer2Timer, false},
                                 {&Form::Timer3, Timer3Timer, false},
                                 {&Form::Timer4, Timer4Timer, false}}};
    std::string json;
};

Page* page = nullptr;

// Runs a handler; an error that leaves it is shown once the handler has stopped, and the steps
// made before it keep their effect.
template <class Handler>
void run(Handler&& handler) {
    try {
        handler(page->game);
    } catch (const std::exception& e) {
        zbShowError(e.what());
    }
    page->audio.afterHandler(page->game);
}

std::int64_t nanoseconds(double ms) {
    return static_cast<std::int64_t>(ms * 1'000'000.0);
}

// Switching a timer on (or off and on again) starts its count afresh.
void syncClocks(std::int64_t now) {
    for (Page::Clock& c : page->clocks) {
        const Timer& t = page->game.form.*c.timer;
        const bool restarted = t.starts != c.seen_starts;
        c.seen_starts = t.starts;
        if (!t.enabled) {
            c.running = false;
        } else if (!c.running || restarted) {
            const std::int64_t period = c.steady ? TickSchedule::periodFor(t.interval)
                                                 : nanoseconds(std::max(t.interval, 1));
            c.schedule.start(now, period);
            c.running = true;
        }
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zb_start(double now_ms) {
    page = new Page;
    page->game.showResult = showResult;
    page->audio.readSettings(page->game);
    page->audio.player().setNotice([](PlaybackResult result, MediaPlayer::PlayTag tag) {
        run([=](Game& g) { midNotify(g, result, tag); });
    });
    layOutForm(page->game.form);
    OwnCourseScan own = findOwnCourses(page->game.files, {});
    page->game.ownCourses = std::move(own.courses);
    for (const std::string& problem : own.problems) zbShowError(problem.c_str());
    run(FormCreate);
    syncClocks(nanoseconds(now_ms));
}

// Runs every timer that is due by now, in the order they fall due within each timer. Returns
// how many handlers ran: with none, nothing changed and the page has nothing to bring up to date.
EMSCRIPTEN_KEEPALIVE int zb_frame(double now_ms) {
    const std::int64_t now = nanoseconds(now_ms);
    int ran = 0;
    for (Page::Clock& c : page->clocks) {
        while (c.running && c.schedule.takeDue(now)) {
            run(c.handler);
            syncClocks(now);
            ++ran;
        }
    }
    return ran;
}

// Whether any timer runs: while none does, the page asks the browser for no frames.
EMSCRIPTEN_KEEPALIVE int zb_timers_running() {
    return std::any_of(page->clocks.begin(), page->clocks.end(),
                       [](const Page::Clock& c) { return c.running; });
}

EMSCRIPTEN_KEEPALIVE void zb_click(const char* name, double now_ms) {
    run([name](Game& g) { clickButton(g, name); });
    syncClocks(nanoseconds(now_ms));
}

EMSCRIPTEN_KEEPALIVE void zb_point_at(const char* name, double now_ms) {
    run([name](Game& g) { pointAtButton(g, name); });
    syncClocks(nanoseconds(now_ms));
}

EMSCRIPTEN_KEEPALIVE void zb_leave_buttons(double now_ms) {
    run(select_boxMouseMove);
    syncClocks(nanoseconds(now_ms));
}

// The pointer on the field; the bar follows at once.
EMSCRIPTEN_KEEPALIVE void zb_mouse_move(int x, double now_ms) {
    run([x](Game& g) {
        cgMouseMove(g, x);
        drawBarAtOnce(g);
    });
    syncClocks(nanoseconds(now_ms));
}

// 0 the left button, 2 the right one, as the page's events number them.
EMSCRIPTEN_KEEPALIVE void zb_mouse_button(int button, int down, double now_ms) {
    const MouseButton b = button == 2 ? MouseButton::Right : MouseButton::Left;
    run([b, down](Game& g) { down ? cgMouseDown(g, b) : cgMouseUp(g, b); });
    syncClocks(nanoseconds(now_ms));
}

// The page's word that a play of a track came to its end, or could not be played.
EMSCRIPTEN_KEEPALIVE void zb_music_ended(int tag, int failed, double now_ms) {
    page->audio.trackEnded(tag, failed != 0);
    syncClocks(nanoseconds(now_ms));
}

EMSCRIPTEN_KEEPALIVE const char* zb_form() {
    page->json = formJson(page->game.form);
    return page->json.c_str();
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

// The page is closed or reloaded: the records are saved as the window's closing saves them.
EMSCRIPTEN_KEEPALIVE void zb_close() {
    run(FormClose);
}

// Records the page unpacked into `folder`, checked and then kept (web/page_records.h). Returns
// whether they were kept; a refusal is shown in the error box and changes nothing.
EMSCRIPTEN_KEEPALIVE int zb_load_records(const char* folder) {
    bool kept = false;
    run([&](Game& g) {
        loadRecords(g, folder);
        kept = true;
    });
    return kept;
}

// A course file the player opened or dropped on the page, put at `file` by the page: kept and
// played now, as the desktop's PlayCourse event plays one.
EMSCRIPTEN_KEEPALIVE void zb_open_course(const char* file, const char* name, double now_ms) {
    run([file, name](Game& g) { openOwnCourse(g, file, name); });
    syncClocks(nanoseconds(now_ms));
}

}  // extern "C"
