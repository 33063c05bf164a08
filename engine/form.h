#pragma once

#include "platform/controls.h"
#include "platform/line_list.h"

// The main window's outer height at play, and with the maintenance row under the field open.
constexpr int kPlayOuterHeight = 446;
constexpr int kMaintenanceOuterHeight = 548;

// Every control of the main window, by the name the game's design gives it. Geometry, colours,
// fonts and first captions are filled in by app/layout; handlers change the rest.
struct Form {
    Window window;

    // Play field and status column.
    Control cg;
    Label Label1, score_l, hi_l, Label3, Label4, Label7, score_l2, Label2, combo_l, Label5;
    Gauge sp_l2, bar_l;
    Label my_l, time_l, name_l, stage_l, corse_l, name_l2;
    Button start, next_b, music_b, sound_b;

    // Maintenance row and the text area under it.
    Button Button4, Button7, Button6, Button9, Button1, Button8;
    Label my_clear_l;

    // Hidden controls: the three line lists and the media player's place.
    LineList list2, my_list_2, my_list;
    Control mid;

    Timer Timer1, Timer2, Timer3, Timer4;

    // Course selection, page 1.
    Panel select_box;
    Image cg_title;
    Label select_stripe, select_back, select_l, c_l, lv_l, howto_l, credit_l;
    Button c1_b, c2_b, c3_b, c4_b, c5_b, c6_b, c7_b, c8_b, c9_b, select2_b, my_b, grade_b;
    Label c1_s, c2_s, c3_s, c4_s, c5_s, c6_s, c7_s, c8_s, c9_s, my_s, grade_s;

    // Course selection, page 2.
    Panel select_box2;
    Button cc1_b, cc2_b, cc3_b, cc4_b, cc5_b, cc6_b, ccc1_b, ccc2_b, ccc3_b, m_b;
    Label cc1_s, cc2_s, cc3_s, cc4_s, cc5_s, cc6_s, ccc1_s, ccc2_s, ccc3_s, m_s;

    // Result panel.
    Panel end_box;
    Label end_corse_l, end_clear_l, end_get_hiscore, end_score_l, end_hi_l, end_rank_l, Label6;
    Button Button5;
    Image Image2;

    // Grade panel.
    Panel grade_box;
    Memo grade_l;
    Label Label8;
    Button Button11;

    // About panel.
    Panel my_box;
    Label Label9;
    Memo Memo1;
    Button Button2;

    // The player's own courses: the button that opens their list on page 1, and the list.
    Button own_b;
    Panel own_box;
    Label own_l;
    ListBox own_list;
    Button own_play_b, own_back_b;

    // Music library panel.
    Panel m_box;
    Label Label10;
    ListBox m_list;
    Button Button10, Button3;
};
