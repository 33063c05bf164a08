/*
 * Builds one widget for each control and later refreshes them all in a single pass. The
 * constructor makes the widgets, parent by parent and from the lowest to the highest, then mirrors
 * them once. Each is entered twice: in mirrors_, whose order lets a hidden panel's contents be
 * skipped as one run, and in widgets_, which finds a widget by its model's address. The models
 * must therefore stay where they are for as long as the view is used.
 */
#include "app/form_view.h"

#include "app/layout.h"
#include "app/widgets/gauge_widget.h"
#include "app/widgets/line_list_widget.h"
#include "app/widgets/list_box_widget.h"
#include "app/widgets/media_player_widget.h"
#include "app/widgets/memo_widget.h"
#include "engine/form.h"

// Qt stacks siblings in the order they are made, so each parent's children are made from the
// lowest to the highest.
template <class W, class Model, class... Extra>
W& FormView::add(Model& model, QWidget& parent, Extra&&... extra) {
    // The parent owns the widget, as is usual in Qt, so the view keeps plain pointers and deletes
    // nothing; they are good only while the window lives.
    auto* widget = new W(model, std::forward<Extra>(extra)..., &parent);
    mirrors_.push_back({widget});
    // find() casts back to the widget's type without a check, so a model has to be added with the
    // widget class that its widgetOf overload names.
    widgets_[&model] = widget;
    return *widget;
}

template <class Build>
void FormView::addPanel(Panel& model, QWidget& parent, Build build) {
    PanelWidget& panel = add<PanelWidget>(model, parent);
    // An index rather than a reference, because build appends to mirrors_ and may move its
    // entries.
    const std::size_t at = mirrors_.size() - 1;
    build(panel);
    mirrors_[at].panel = &panel;
    // Counts all that build added, nested panels and their controls included. For end_box the
    // panel stands at 26 and its nine controls bring the size to 36, so contents is 36 - 26 - 1 =
    // 9.
    mirrors_[at].contents = mirrors_.size() - at - 1;
}

FormView::FormView(Form& form, QImageCanvas& canvas, QWidget& window) {
    buildWindowControls(form, canvas, window);
    mirror();
}

void FormView::mirror() {
    for (std::size_t i = 0; i < mirrors_.size(); ++i) {
        const Mirrored& m = mirrors_[i];
        // A panel is mirrored before its hidden state is tested, so the test goes by this pass and
        // not the last one.
        m.mirror->mirror();
        // Jumps to the panel's last control, and the loop's own step then leaves the panel. With
        // end_box hidden, i goes from 26 to 35 and on to 36, which is select_box. Until placed_ is
        // set nothing is skipped, so controls on panels that start hidden are mirrored once as
        // well.
        if (m.panel && m.panel->isHidden() && placed_) i += m.contents;
    }
    placed_ = true;
}

void FormView::buildWindowControls(Form& f, QImageCanvas& canvas, QWidget& window) {
    // Made first, so the field lies beneath everything else in the window.
    field_ = &add<FieldWidget>(f.cg, window, canvas);
    // The status column's ground first, so that its labels lie on it.
    for (Label* l : {&f.Label1, &f.score_l, &f.hi_l, &f.Label3}) add<LabelWidget>(*l, window);
    add<GaugeWidget>(f.sp_l2, window);
    add<LabelWidget>(f.Label4, window);
    add<GaugeWidget>(f.bar_l, window);
    for (Label* l : {&f.Label7, &f.score_l2, &f.Label2, &f.combo_l, &f.Label5, &f.my_l, &f.time_l,
                     &f.name_l, &f.stage_l, &f.corse_l, &f.name_l2, &f.my_clear_l}) {
        add<LabelWidget>(*l, window);
    }

    // A list takes its place in the stack where addList is called: list2 lies above Button7 and
    // beneath start.
    auto addList = [&](const LineList& lines, const ListPlace& place) {
        auto* widget = new LineListWidget(lines, place, &window);
        mirrors_.push_back({widget});
        widgets_[&lines] = widget;
    };
    add<ButtonWidget>(f.Button4, window);
    add<ButtonWidget>(f.Button7, window);
    addList(f.list2, kList2Place);
    add<ButtonWidget>(f.start, window);
    add<ButtonWidget>(f.next_b, window);
    addList(f.my_list_2, kMyList2Place);
    addPanel(f.end_box, window, [&](PanelWidget& box) { buildResult(f, box); });
    addPanel(f.select_box, window, [&](PanelWidget& box) { buildSelection(f, box); });
    addPanel(f.own_box, window, [&](PanelWidget& box) { buildOwnCourses(f, box); });
    // Made after end_box, select_box and own_box, so these buttons stay above those panels, while
    // the panels made further down can cover them.
    for (Button* b : {&f.Button6, &f.Button8, &f.Button9, &f.Button1})
        add<ButtonWidget>(*b, window);
    add<MediaPlayerWidget>(f.mid, window);
    add<ButtonWidget>(f.music_b, window);
    add<ButtonWidget>(f.sound_b, window);
    addPanel(f.grade_box, window, [&](PanelWidget& box) { buildGrade(f, box); });
    addList(f.my_list, kMyListPlace);
    addPanel(f.my_box, window, [&](PanelWidget& box) { buildAbout(f, box); });
    addPanel(f.m_box, window, [&](PanelWidget& box) { buildMusicLibrary(f, box); });
}

void FormView::buildSelection(Form& f, PanelWidget& box) {
    add<PictureWidget>(f.cg_title, box);
    for (Label* l : {&f.select_stripe, &f.select_back, &f.select_l, &f.c_l, &f.lv_l, &f.howto_l,
                     &f.credit_l, &f.c1_s, &f.c2_s, &f.c3_s, &f.c4_s, &f.c5_s, &f.c6_s, &f.c7_s,
                     &f.c8_s, &f.my_s, &f.grade_s, &f.c9_s}) {
        add<LabelWidget>(*l, box);
    }
    // The order is that of the stack, not of the numbers. Qt also takes its default tab order from
    // the order of creation, so moving an entry changes both.
    for (Button* b : {&f.c9_b, &f.select2_b, &f.c1_b, &f.c6_b, &f.c2_b, &f.c7_b, &f.c3_b, &f.c8_b,
                      &f.c4_b, &f.my_b, &f.c5_b, &f.grade_b, &f.own_b}) {
        add<ButtonWidget>(*b, box);
    }
    // Nested within select_box, so hiding the outer panel skips this page and its controls too.
    addPanel(f.select_box2, box, [&](PanelWidget& page) { buildSecondPage(f, page); });
}

void FormView::buildSecondPage(Form& f, PanelWidget& box) {
    for (Label* l : {&f.cc1_s, &f.cc2_s, &f.cc3_s, &f.cc4_s, &f.cc5_s, &f.cc6_s, &f.ccc1_s,
                     &f.ccc2_s, &f.ccc3_s, &f.m_s}) {
        add<LabelWidget>(*l, box);
    }
    for (Button* b : {&f.cc1_b, &f.cc6_b, &f.cc2_b, &f.ccc1_b, &f.cc3_b, &f.ccc2_b, &f.cc4_b,
                      &f.ccc3_b, &f.cc5_b, &f.m_b}) {
        add<ButtonWidget>(*b, box);
    }
}

// The picture lies beneath the rank and its caption, which stand on it.
void FormView::buildResult(Form& f, PanelWidget& box) {
    add<PictureWidget>(f.Image2, box);
    for (Label* l : {&f.end_corse_l, &f.end_clear_l, &f.end_get_hiscore, &f.end_score_l,
                     &f.end_hi_l, &f.end_rank_l, &f.Label6}) {
        add<LabelWidget>(*l, box);
    }
    add<ButtonWidget>(f.Button5, box);
}

void FormView::buildGrade(Form& f, PanelWidget& box) {
    add<LabelWidget>(f.Label8, box);
    add<MemoWidget>(f.grade_l, box, true);
    add<ButtonWidget>(f.Button11, box);
}

void FormView::buildAbout(Form& f, PanelWidget& box) {
    add<LabelWidget>(f.Label9, box);
    add<MemoWidget>(f.Memo1, box, false);
    add<ButtonWidget>(f.Button2, box);
}

void FormView::buildMusicLibrary(Form& f, PanelWidget& box) {
    add<LabelWidget>(f.Label10, box);
    add<ListBoxWidget>(f.m_list, box, 16);
    add<ButtonWidget>(f.Button10, box);
    add<ButtonWidget>(f.Button3, box);
}

void FormView::buildOwnCourses(Form& f, PanelWidget& box) {
    add<LabelWidget>(f.own_l, box);
    add<ListBoxWidget>(f.own_list, box, 16);
    add<ButtonWidget>(f.own_play_b, box);
    add<ButtonWidget>(f.own_back_b, box);
}
