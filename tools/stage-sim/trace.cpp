/*
 * Renders the state of the game after a tick slot as a line of JSON. traceLine reads the game
 * state, the form's controls and the caller's context, and hands them to a JsonLine. Grids and
 * cues are nested arrays, so helpers here build them as finished JSON text that goes in through
 * raw().
 */
#include "tools/stage-sim/trace.h"

#include "engine/game.h"
#include "tools/stage-sim/json_line.h"

namespace {

// Used for both ball_x and ball_y, so each must hold at least this many entries.
constexpr int kTrailEntries = 7;

// A grid as 20 arrays of 100, indexed [column][row].
std::string gridJson(const Grid& grid) {
    // Columns form the outer array, so a reader finds a cell at [c][r], just as the code does.
    std::string out = "[";
    for (int c = 0; c < kGridColumns; ++c) {
        if (c > 0) out += ',';
        out += '[';
        for (int r = 0; r < kGridRows; ++r) {
            if (r > 0) out += ',';
            out += std::to_string(grid[c][r]);
        }
        out += ']';
    }
    out += ']';
    return out;
}

std::string cuesJson(std::span<const Cue> cues) {
    std::string out = "[";
    for (const Cue& cue : cues) {
        // Anything beyond the opening bracket means a cue is already there, because even an empty
        // string adds two quotes. No cues gives "[]".
        if (out.size() > 1) out += ',';
        out += jsonString(cueText(cue));
    }
    out += ']';
    return out;
}

}  // namespace

std::string cueText(const Cue& cue) {
    std::string text(cueName(cue.kind));
    // A combo step shows its combo count and ignores its code, so this test must come before the
    // one on code.
    if (cue.kind == CueKind::ComboStep) return text + ':' + std::to_string(cue.combo);
    // Code 0 stands for no code: the word is then written alone, without a colon.
    if (cue.code != 0) text += ':' + std::to_string(cue.code);
    return text;
}

std::string traceLine(const Game& g, const TraceContext& context) {
    const GameState& s = g.state;
    const Form& f = g.form;
    JsonLine line;
    // Keys appear in the order of these calls, so moving one changes the text of every line. Speed
    // and flash values of the ball come from entry 0 only, while its positions list the whole
    // trail. The cues go through raw() because text() would quote the array as a string.
    line.number("tick", context.slot)
        .numbers("ball_x", kTrailEntries, [&](int i) { return s.ball_x[i]; })
        .numbers("ball_y", kTrailEntries, [&](int i) { return s.ball_y[i]; })
        .number("ball_dx", s.ball_dx[0])
        .number("ball_dy", s.ball_dy[0])
        .number("ball_flash", s.ball_flash[0])
        .number("speed", s.speed)
        .number("slow_timer", s.slow_timer)
        .number("bar_x", s.bar_x)
        .number("bar_y", s.bar_y)
        .number("bar_w", s.bar_w)
        .number("bar_timer", s.bar_timer)
        .number("score", s.score)
        .number("combo", s.combo)
        .number("time_left", s.time_left)
        .number("hp", s.hp)
        .boolean("playing", s.playing)
        .boolean("all_broken", s.all_broken)
        .number("died", s.died)
        .text("banner_1", s.banner_1)
        .text("banner_2", s.banner_2)
        .text("score_l2", f.score_l2.caption)
        .text("end_clear_l", f.end_clear_l.caption)
        .boolean("start_enabled", f.start.enabled)
        .boolean("next_enabled", f.next_b.enabled)
        .boolean("timer1", f.Timer1.enabled)
        .boolean("timer3", f.Timer3.enabled)
        .number("show_result_calls", context.show_result_calls)
        .boolean("hide_banner", s.hide_banner)
        .text("stage_title", s.stage_title)
        .text("stage_author", s.stage_author)
        .raw("cues", cuesJson(context.cues));
    // The grids come last and only on request, since they add three numbers per cell to each line;
    // without them the keys are absent, not empty.
    if (context.grids) {
        line.raw("block", gridJson(s.block))
            .raw("block_fx", gridJson(s.block_fx))
            .raw("block_pt", gridJson(s.block_pt));
    }
    return line.str();
}
