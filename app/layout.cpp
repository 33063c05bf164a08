/*
 * Fills a Form's models with the window's start-up look: places, captions, fonts, colours and
 * states. Small helpers write the values that one kind of control shares, and one function for
 * each region of the window calls them, all run in turn by layOutForm. The helpers set defaults,
 * so an exception such as a disabled button or a centred text has to come after the helper's call.
 * Controls on a panel are placed from that panel's own corner. No Qt widget is touched here;
 * GameWindow::mirror carries the models to the screen.
 */
#include "app/layout.h"

#include <memory>

#include "app/credits.h"
#include "app/result_picture.h"
#include "app/rule_hints.h"
#include "engine/form.h"
#include "engine/music_track.h"
#include "engine/sound_switch.h"
#include "platform/picture.h"
#include "platform/translation.h"

namespace {

using namespace window_colours;

enum class Style { Regular, Bold, Italic, BoldItalic };

// Style folds two separate flags into one argument; BoldItalic sets both.
Font font(int size, Colour colour, Style style) {
    Font f;
    f.size = size;
    f.colour = colour;
    f.bold = style == Style::Bold || style == Style::BoldItalic;
    f.italic = style == Style::Italic || style == Style::BoldItalic;
    return f;
}

// The window's own font, used by every button and by the labels that have none of their own.
const Font kWindowFont = font(12, colours::kBlack, Style::Bold);

void place(Control& c, int left, int top, int width, int height, bool visible = true) {
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.visible = visible;
}

// A label with a background of its own.
void label(Label& l, int left, int top, int width, int height, Colour background, Font f,
           std::string_view caption) {
    // Shown from the start, since place is left its default. Alignment, word wrap and auto size
    // are not touched: a caller that wants them sets them after this call.
    place(l, left, top, width, height);
    l.colour = background;
    l.transparent = false;
    l.font = f;
    l.caption = std::string(caption);
}

// A label that paints only its text.
void clearLabel(Label& l, int left, int top, int width, int height, Font f,
                std::string_view caption) {
    // The black is never meant to be seen. The flag must be set after label, which turns
    // transparency off.
    label(l, left, top, width, height, colours::kBlack, f, caption);
    l.transparent = true;
}

// Resets enabled and tab_stop each time, so callers change them only afterwards. Of the buttons
// laid out here, only Button8 and Button5 take the tab stop back.
void button(Button& b, int left, int top, int width, int height, std::string_view caption,
            bool visible = true) {
    place(b, left, top, width, height, visible);
    b.caption = std::string(caption);
    b.enabled = true;
    b.tab_stop = false;
}

// Visibility has no default here, so each panel states it; only select_box starts visible.
void panel(Panel& p, int left, int top, int width, int height, Colour colour, bool visible) {
    place(p, left, top, width, height, visible);
    p.colour = colour;
}

// Both gauges share one size, range and colour, and start at 30 out of 400; only their place
// differs.
void gauge(Gauge& g, int left, int top) {
    place(g, left, top, 117, 13);
    g.value = 30;
    g.max = 400;
    g.bar_colour = kAzure;
}

// The column runs from x 400 to 545, right of the 400 by 400 field. Many neighbours overlap by one
// pixel: score_l covers 0 to 25 and hi_l starts at 24, START ends at 365 and NEXT starts at 364.
// Moving one control means checking the one below it.
void layOutStatusColumn(Form& f) {
    place(f.cg, 0, 0, 400, 400);
    label(f.Label1, 400, 4, 145, 313, kRose, kWindowFont, "");
    label(f.score_l, 400, 0, 145, 25, kPink, font(21, colours::kYellow, Style::BoldItalic),
          "ZELVON BLOCK");
    label(f.hi_l, 400, 24, 145, 13, kOrchid, font(13, colours::kPurple, Style::BoldItalic),
          credits::kHighScoreLine);
    clearLabel(f.Label3, 400, 40, 73, 13, font(12, kPink, Style::Bold), "SPEED >>");
    gauge(f.sp_l2, 400, 52);
    clearLabel(f.Label4, 472, 68, 73, 13, font(12, kPink, Style::Bold), "<< BAR");
    // The text ends at the column's right edge, 472 + 73 = 545, pointing at the gauge below, which
    // ends there too (428 + 117).
    f.Label4.align = Align::Right;
    gauge(f.bar_l, 428, 80);
    clearLabel(f.Label7, 404, 100, 73, 13, font(12, kTangerine, Style::Bold), "NOW >>");
    label(f.score_l2, 400, 112, 145, 13, kHotPink, font(13, kPalePink, Style::Bold),
          credits::kMessageLine);
    clearLabel(f.Label2, 404, 128, 73, 13, font(12, kTangerine, Style::Bold), "COMBO >>");
    clearLabel(f.combo_l, 400, 140, 145, 69, font(80, colours::kYellow, Style::BoldItalic), "");
    clearLabel(f.Label5, 404, 212, 113, 13, font(12, kTangerine, Style::Bold), "MY + TIME >>");
    label(f.my_l, 400, 224, 145, 21, kIris, font(21, colours::kAqua, Style::BoldItalic),
          "DESTROY*****");
    label(f.time_l, 400, 244, 145, 21, kDeepViolet, font(21, colours::kLime, Style::BoldItalic),
          "STAR********");
    // A pixel smaller than the design's 13, so that each line of the two stands whole, clear of
    // the column's edge, as the design pairs them.
    label(f.name_l, 400, 264, 145, 41, colours::kPurple,
          font(12, colours::kFuchsia, Style::BoldItalic),
          "WHY IS HUMAN TO DEATH? WHY IS HUMAN BORNED???");
    f.name_l.word_wrap = true;
    label(f.stage_l, 400, 304, 145, 13, kPlum, font(12, colours::kFuchsia, Style::BoldItalic),
          "FORWARD THE ANSCER!!");
    label(f.corse_l, 400, 316, 145, 13, kDarkPlum, font(12, colours::kFuchsia, Style::BoldItalic),
          "FORWARD THE YOURS!!");
    button(f.start, 400, 328, 145, 37, "START");
    // START and NEXT cannot be clicked until the game enables them; this has to follow button,
    // which enables.
    f.start.enabled = false;
    button(f.next_b, 400, 364, 145, 37, "NEXT");
    f.next_b.enabled = false;
    label(f.name_l2, 0, 400, 401, 21, colours::kPurple,
          font(21, colours::kFuchsia, Style::BoldItalic), "ZELVON BLOCK > No.6,All or ZERO!!");
    f.name_l2.word_wrap = true;
    // The music and the sound effects switches share the place under the status column.
    button(f.music_b, 400, 400, 73, 21, kMusicOffCaption);
    // Starts at 472, one pixel inside the music switch, which ends at 400 + 73 = 473; together
    // they fill the column's width to 545.
    button(f.sound_b, 472, 400, 73, 21, soundCaption(true));
}

// These controls start at y 432, below everything in the status column, which ends at 421. The
// first five buttons stand 76 apart and are 77 wide, so their borders overlap by a pixel.
void layOutMaintenanceRow(Form& f) {
    button(f.Button4, 4, 432, 77, 25, translate("window", "初期化"));
    button(f.Button7, 80, 432, 77, 25, translate("window", "クリア"));
    button(f.Button6, 156, 432, 77, 25, translate("window", "隠しコース"));
    button(f.Button9, 232, 432, 77, 25, "ALL CLEAR");
    button(f.Button1, 308, 432, 133, 25, "WHO ARE YOU ??");
    button(f.Button8, 444, 432, 101, 25, "DEBUG MODE ON");
    // GameWindow gives this button the first focus, so unlike its neighbours it stays in the tab
    // order.
    f.Button8.tab_stop = true;
    label(f.my_clear_l, 4, 460, 541, 57, kCornflower, font(13, colours::kBlack, Style::Regular),
          "a");
    f.my_clear_l.align = Align::Centre;
    f.my_clear_l.word_wrap = true;
    place(f.mid, 552, 488, 57, 20);
}

// Only the intervals are fixed here. All four timers are left off, so nothing ticks until the game
// enables one.
void layOutTimers(Form& f) {
    f.Timer1.interval = 3;
    f.Timer2.interval = 50;
    f.Timer3.interval = 1000;
    f.Timer4.interval = 50;
    for (Timer* t : {&f.Timer1, &f.Timer2, &f.Timer3, &f.Timer4}) t->enabled = false;
}

const Font kStarFont = font(16, kPaleLavender, Style::Bold);

// A star stands in the gap beside its course's button: 3 pixels after a left-hand one (12 + 161 =
// 173, star at 176), or ending 2 before a right-hand one (212 + 18 = 230, button at 232). It sits
// 4 pixels below the button's top on the first page and 5 on the second. Move a button and its
// star must follow. It stays hidden until the game shows it.
void star(Label& s, int left, int top) {
    clearLabel(s, left, top, 18, 16, kStarFont, "★");
    s.auto_size = true;
    s.visible = false;
}

// Hidden unless the caller says otherwise: of all the course buttons only FIRST CORSE passes true,
// and the rest wait for the game to show them.
void courseButton(Button& b, int left, int top, std::string_view caption, bool visible = false) {
    button(b, left, top, 161, 25, caption, visible);
}

void layOutSelection(Form& f) {
    // Covers the whole 400 by 400 field and is visible at once, so the selection is what the
    // player sees first.
    panel(f.select_box, 0, 0, 401, 401, kBlueViolet, true);
    place(f.cg_title, 0, 0, 401, 137);
    // The bands are stacked from the top: title picture to 137, this stripe from 138 to 145, the
    // button area from 144 to 337, then the level, help and credit lines down to 401.
    label(f.select_stripe, 0, 138, 401, 7, kElectricPurple, kWindowFont, "");
    label(f.select_back, 0, 144, 401, 193, kRoyalPurple, kWindowFont, "");
    clearLabel(f.select_l, 116, 150, 181, 12, font(12, kElectricPurple, Style::Bold),
               "*** SELECT CORSE ***");
    f.select_l.align = Align::Centre;
    clearLabel(f.c_l, 40, 292, 325, 41, font(12, colours::kAqua, Style::Regular),
               translate("window", "◇コース説明"));
    f.c_l.word_wrap = true;
    clearLabel(f.lv_l, 8, 336, 389, 13, font(15, colours::kAqua, Style::Regular), "");
    f.lv_l.align = Align::Centre;
    label(
        f.howto_l, 0, 352, 401, 37, kViolet, font(12, kLavender, Style::Bold),
        translate(
            "window",
            "左クリック　>>　ボールを爆破させる（ボールを１個失う）　　　右クリック　>>　ボールの"
            "軌道を左右逆に変化させる（TIME－５）時間内に全ブロックを破壊せよ、Comboを操り高得点を"
            "目指すのだ。"));
    f.howto_l.word_wrap = true;
    label(f.credit_l, 0, 388, 401, 13, kMagentaViolet, font(12, kMauve, Style::Bold),
          credits::kSelectionLine);
    f.credit_l.word_wrap = true;

    courseButton(f.c9_b, 120, 12, "BLACK TRAGER CORSE");
    courseButton(f.select2_b, 120, 120, ">>GO TO UNDER WORLD");
    courseButton(f.c1_b, 12, 164, "FIRST CORSE", true);
    courseButton(f.c6_b, 232, 164, "NERIS THE DARK CORSE");
    courseButton(f.c2_b, 12, 188, "BEST HITS CORSE");
    courseButton(f.c7_b, 232, 188, "FANTOM TOPPA!!! CORSE");
    courseButton(f.c3_b, 12, 212, "FANS CORSE");
    courseButton(f.c8_b, 232, 212, "FUTURE OF US CORSE");
    courseButton(f.c4_b, 12, 236, "STAR-DUST CORSE");
    courseButton(f.my_b, 232, 236, ">>AVOUT US");
    courseButton(f.c5_b, 12, 260, "PIKORA CORSE");
    courseButton(f.grade_b, 232, 260, ">>YOUR GRADE");
    // Made with button because it is narrower than a course button: it fits between the end of
    // select2_b (120 + 161 = 281) and the panel's right edge at 401.
    button(f.own_b, 290, 120, 105, 25, ">>MY COURSES", false);

    star(f.c1_s, 176, 168);
    star(f.c2_s, 176, 192);
    star(f.c3_s, 176, 216);
    star(f.c4_s, 176, 240);
    star(f.c5_s, 176, 264);
    star(f.c6_s, 212, 168);
    star(f.c7_s, 212, 192);
    star(f.c8_s, 212, 216);
    star(f.my_s, 212, 240);
    star(f.grade_s, 212, 264);
    star(f.c9_s, 284, 16);

    // Start-up moves the second page to 0, 160.
    panel(f.select_box2, 0, 272, 401, 129, kRoyalPurple, false);
    // Counted from select_box2's corner, so the buttons move with the page. With the page at 0,
    // 160 this one lands at 12, 164, exactly where FIRST CORSE stands on the first page, and the
    // rows below match in the same way.
    courseButton(f.cc1_b, 12, 4, "UNDER WORLD CORSE");
    courseButton(f.cc6_b, 232, 4, "HELL CORSE");
    courseButton(f.cc2_b, 12, 28, "PALU RESKA CORSE");
    courseButton(f.ccc1_b, 232, 28, "FULL COMBO CORSE");
    courseButton(f.cc3_b, 12, 52, "NERIStheDARK REBIRTH C");
    courseButton(f.ccc2_b, 232, 52, "TIME ATTACK CORSE");
    courseButton(f.cc4_b, 12, 76, "ACHELONE CORSE");
    courseButton(f.ccc3_b, 232, 76, "CONTOROLL CORSE");
    courseButton(f.cc5_b, 12, 100, "STELTH CORSE");
    courseButton(f.m_b, 232, 100, ">>MUSIC LIBRARY");

    star(f.cc1_s, 176, 9);
    star(f.cc2_s, 176, 33);
    star(f.cc3_s, 176, 57);
    star(f.cc4_s, 176, 81);
    star(f.cc5_s, 176, 105);
    star(f.cc6_s, 212, 9);
    star(f.ccc1_s, 212, 33);
    star(f.ccc2_s, 212, 57);
    star(f.ccc3_s, 212, 81);
    star(f.m_s, 212, 105);
}

// A label of a panel without a background colour of its own shows the panel's colour.
void panelLabel(Label& l, const Panel& parent, int left, int top, int width, int height, Font f,
                std::string_view caption) {
    // Copies the panel's colour as it is now: the panel must be laid out first, and a later change
    // of its colour does not reach the label.
    label(l, left, top, width, height, parent.colour, f, caption);
    l.word_wrap = true;
}

void layOutResult(Form& f) {
    // Start-up moves this panel and the three below to the window's top-left corner.
    panel(f.end_box, 560, 8, 401, 401, kIndigo, false);
    const Panel& box = f.end_box;
    // The lines of the result share size, style and centring. The box is captured by reference,
    // which is fine as the lambda is used only within this function.
    auto centred = [&box](Label& l, int left, int top, int width, int height, Colour colour,
                          std::string_view caption) {
        panelLabel(l, box, left, top, width, height, font(27, colour, Style::BoldItalic), caption);
        l.align = Align::Centre;
    };
    centred(f.end_corse_l, 4, 4, 393, 29, kLilac, "CORSE TITLE NAME");
    centred(f.end_clear_l, 4, 60, 393, 29, kLightLilac, "CLEAR !!!!!");
    centred(f.end_get_hiscore, 80, 116, 241, 27, kRose, "GET HI-SCORE!!!!");
    f.end_get_hiscore.transparent = true;
    f.end_get_hiscore.auto_size = true;
    centred(f.end_score_l, 4, 144, 393, 29, kWisteria, "SCORE >> 999999999");
    // Replaces the panel's colour that centred has just given it, so the score stands out as a
    // band of its own.
    f.end_score_l.colour = kBlueViolet;
    centred(f.end_hi_l, 4, 172, 393, 29, kLilac, "(HI:99999999999)");
    panelLabel(f.end_rank_l, box, 80, 228, 125, 49, font(48, kPink, Style::BoldItalic), "SSS");
    // This label reaches down to 228 + 49 = 277, into Image2, which starts at 256; without a
    // background it does not blot out the picture there. Label6 lies over the picture's top in the
    // same way.
    f.end_rank_l.transparent = true;
    panelLabel(f.Label6, box, 16, 256, 64, 16, font(16, kLilac, Style::BoldItalic), "rank >>");
    f.Label6.align = Align::Centre;
    f.Label6.transparent = true;
    f.Label6.auto_size = true;
    button(f.Button5, 276, 232, 121, 25, "OK !!!!");
    f.Button5.tab_stop = true;
    place(f.Image2, 0, 256, 401, 146);
    // Decoded anew on each layout. The pointer is shared and the picture const, so whoever holds
    // it can keep it without a copy and cannot alter it.
    f.Image2.picture = std::make_shared<const Picture>(decodeJpeg(resultPictureJpeg(), "Image2"));
}

// Four hidden panels of one size, 401 by 289, each with a heading, a list or text and a >>BACK
// button at the lower right.
void layOutSidePanels(Form& f) {
    panel(f.grade_box, 580, 28, 401, 289, kRoyalPurple, false);
    place(f.grade_l, 44, 8, 321, 241);
    f.grade_l.colour = kGreyBlue;
    f.grade_l.font = font(13, kSpringGreen, Style::BoldItalic);
    f.grade_l.lines = {"grade_l"};
    panelLabel(f.Label8, f.grade_box, 8, 260, 221, 21, font(19, kLilac, Style::BoldItalic),
               "YOUR HI-SCORE !!!! ");
    button(f.Button11, 236, 256, 161, 25, ">>BACK");

    panel(f.my_box, 600, 48, 401, 289, kRoyalPurple, false);
    panelLabel(f.Label9, f.my_box, 80, 8, 253, 21, font(19, kLilac, Style::BoldItalic),
               "AVOUT US INFORMATION");
    place(f.Memo1, 16, 36, 369, 217);
    f.Memo1.colour = kPeriwinkle;
    f.Memo1.font = font(13, kTurquoise, Style::BoldItalic);
    // Emptied first because the lines are appended one by one; otherwise a second layout would
    // show them twice.
    f.Memo1.lines.clear();
    for (std::string_view line : credits::aboutLines())
        f.Memo1.lines.push_back(translate("credits", line));
    button(f.Button2, 236, 260, 161, 25, ">>BACK");

    panel(f.m_box, 620, 68, 401, 289, kRose, false);
    panelLabel(f.Label10, f.m_box, 56, 8, 281, 21, font(19, kPink, Style::BoldItalic),
               "MUSIC LIBRARY ON THE MOON");
    place(f.m_list, 44, 32, 309, 221);
    f.m_list.colour = kCarnation;
    f.m_list.font = font(16, kPaleYellow, Style::BoldItalic);
    // The numbers in the titles count from 1 but the rows from 0: 01.PROJECT is row 0 and the
    // thirteenth title row 12. Keep the order when editing, as a row is known by its index.
    f.m_list.items = {"01.PROJECT",
                      "02.ZELVONIAN",
                      "03.VICTORY",
                      "04.HEART CHAIN",
                      "05.NERIS",
                      "06.LOVE",
                      "07.STAR-DUST",
                      "08.????",
                      "09.FUTURE OF US",
                      "10.HORRIBLLE",
                      "11.KING",
                      "12.PRINCE",
                      "13.FALL'IN ANGEL IN THE NIGHT"};
    // No row is chosen at the start, so code that uses the index must check for -1 before looking
    // up a title.
    f.m_list.item_index = -1;
    button(f.Button10, 12, 260, 161, 25, ">>PLAY");
    button(f.Button3, 236, 260, 161, 25, ">>BACK");

    // Over the selection's buttons, below its texts, as the grade panel lies.
    panel(f.own_box, 0, 0, 401, 289, kRoyalPurple, false);
    panelLabel(f.own_l, f.own_box, 56, 8, 281, 21, font(19, kLilac, Style::BoldItalic),
               "YOUR OWN COURSES");
    // Same place and size as m_list, but its items are left alone here.
    place(f.own_list, 44, 32, 309, 221);
    f.own_list.colour = kPeriwinkle;
    f.own_list.font = font(16, kTurquoise, Style::BoldItalic);
    button(f.own_play_b, 12, 260, 161, 25, ">>PLAY");
    button(f.own_back_b, 236, 260, 161, 25, ">>BACK");
}

}  // namespace

void layOutForm(Form& f) {
    // GameWindow::clientSizeFor takes the same frame constants off again, so the window's client
    // area comes out at exactly the design size.
    f.window.outer_width = kDesignClientWidth + kFrameWidth;
    f.window.outer_height = kDesignClientHeight + kFrameHeight;
    f.window.caption = std::string(credits::kWindowCaption);
    layOutStatusColumn(f);
    layOutMaintenanceRow(f);
    layOutTimers(f);
    layOutSelection(f);
    layOutResult(f);
    layOutSidePanels(f);
    giveRuleHints(f);
}
