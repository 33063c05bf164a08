/*
 * Holds the table that ties each button to its click handler and, for some, a hover handler and a
 * question. routeEvents walks it to decide what each widget sends, and GameShell hands the same
 * table to the dispatcher. A button missing here gets no routes from that walk.
 */
#include "app/button_routes.h"

#include "app/panels.h"
#include "courses/selection.h"
#include "engine/game.h"
#include "engine/next_stage.h"
#include "engine/sound_switch.h"
#include "engine/stage_start.h"
#include "music/music.h"
#include "platform/translation.h"
#include "records/maintenance.h"
#include "records/own_selection.h"
#include "records/result_ok.h"
#include "records/score_record.h"

namespace {

// An entry that stops after two members has a null move, so routeButton sends no hover event for
// it. Button4 writes that nullptr out only to reach the fourth member. Its question is marked in
// the context "Question", the same one routeButton passes to translate; the two must agree or the
// translation is not found.
constexpr ButtonRoute kButtonRoutes[] = {
    {&Form::start, startClick},
    {&Form::next_b, next_bClick},
    {&Form::music_b, music_bClick},
    {&Form::sound_b, sound_bClick},
    {&Form::Button4, Button4Click, nullptr,
     TRANSLATABLE("Question",
                  "Erase all progress and high scores, and turn the music off? This cannot be "
                  "undone.")},
    {&Form::Button7, Button7Click},
    {&Form::Button6, Button6Click},
    {&Form::Button9, Button9Click},
    {&Form::Button1, Button1Click},
    {&Form::Button8, Button8Click},
    {&Form::select2_b, select2_bClick, select2_bMouseMove},
    {&Form::my_b, my_bClick, my_bMouseMove},
    {&Form::grade_b, grade_bClick, grade_bMouseMove},
    {&Form::m_b, m_bClick, m_bMouseMove},
    {&Form::Button5, Button5Click},
    {&Form::Button11, Button11Click, Button11MouseMove},
    {&Form::Button2, Button2Click},
    {&Form::Button10, Button10Click},
    {&Form::Button3, Button3Click},
    {&Form::own_b, own_bClick},
    {&Form::own_play_b, own_play_bClick},
    {&Form::own_back_b, own_back_bClick},
};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run.
std::span<const ButtonRoute> windowButtons() {
    return kButtonRoutes;
}
