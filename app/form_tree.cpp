/*
 * Walks the form's controls in a fixed order and hands each to the visitor with its name and
 * enclosing panel. visitForm makes a short-lived Tree, whose window() goes through the top level
 * and descends into each panel as it meets it. The current panel is kept in parent_, so the rows
 * of controls need not name it. The order of the rows is the stacking order, which FormView
 * follows too, so a control added or moved here belongs at the same place there.
 */
#include "app/form_tree.h"

#include <initializer_list>
#include <utility>

namespace {

// Lives only for one visitForm call, which is why it can hold the form and the visitor by
// reference.
class Tree {
  public:
    Tree(Form& f, const std::function<void(const FormNode&)>& visit) : f_(f), visit_(visit) {}

    void window();

  private:
    template <class C>
    void add(std::initializer_list<std::pair<std::string_view, C*>> controls) {
        // The name views a string literal and the control belongs to the form, so a visitor may
        // keep both after the walk.
        for (const auto& [name, control] : controls) visit_({name, control, parent_});
    }
    // A panel, then what sits in it.
    template <class Fill>
    void panel(std::string_view name, Panel& p, Fill fill) {
        visit_({name, &p, parent_});
        // The outer panel is put back after fill, which lets panels nest. For select_box2, parent_
        // goes from null to select_box to select_box2, then back to select_box and to null.
        const Panel* outer = std::exchange(parent_, &p);
        fill();
        parent_ = outer;
    }

    void selection();
    void secondPage();

    Form& f_;
    const std::function<void(const FormNode&)>& visit_;
    const Panel* parent_ = nullptr;
};

// Takes the name from the member's own spelling, so ZB_NAMED(score_l) gives "score_l" with the
// address of f_.score_l. Renaming a member of the form therefore renames the control for every
// visitor. It uses f_, so it works only inside Tree's members.
#define ZB_NAMED(control) std::pair<std::string_view, decltype(&f_.control)>(#control, &f_.control)

void Tree::window() {
    add<Label>({ZB_NAMED(Label1), ZB_NAMED(score_l), ZB_NAMED(hi_l), ZB_NAMED(Label3)});
    add<Gauge>({ZB_NAMED(sp_l2)});
    add<Label>({ZB_NAMED(Label4)});
    add<Gauge>({ZB_NAMED(bar_l)});
    add<Label>({ZB_NAMED(Label7), ZB_NAMED(score_l2), ZB_NAMED(Label2), ZB_NAMED(combo_l),
                ZB_NAMED(Label5), ZB_NAMED(my_l), ZB_NAMED(time_l), ZB_NAMED(name_l),
                ZB_NAMED(stage_l), ZB_NAMED(corse_l), ZB_NAMED(name_l2), ZB_NAMED(my_clear_l)});
    add<Button>({ZB_NAMED(Button4), ZB_NAMED(Button7), ZB_NAMED(start), ZB_NAMED(next_b)});
    panel("end_box", f_.end_box, [this] {
        add<Image>({ZB_NAMED(Image2)});
        add<Label>({ZB_NAMED(end_corse_l), ZB_NAMED(end_clear_l), ZB_NAMED(end_get_hiscore),
                    ZB_NAMED(end_score_l), ZB_NAMED(end_hi_l), ZB_NAMED(end_rank_l),
                    ZB_NAMED(Label6)});
        add<Button>({ZB_NAMED(Button5)});
    });
    // The visitor gets select_box itself first, then everything selection() adds, the second page
    // included, before own_box follows.
    panel("select_box", f_.select_box, [this] { selection(); });
    panel("own_box", f_.own_box, [this] {
        add<Label>({ZB_NAMED(own_l)});
        add<ListBox>({ZB_NAMED(own_list)});
        add<Button>({ZB_NAMED(own_play_b), ZB_NAMED(own_back_b)});
    });
    // These come after three of the panels and before the other three, so they lie above end_box,
    // select_box and own_box but beneath grade_box, my_box and m_box.
    add<Button>({ZB_NAMED(Button6), ZB_NAMED(Button8), ZB_NAMED(Button9), ZB_NAMED(Button1),
                 ZB_NAMED(music_b), ZB_NAMED(sound_b)});
    panel("grade_box", f_.grade_box, [this] {
        add<Label>({ZB_NAMED(Label8)});
        add<Memo>({ZB_NAMED(grade_l)});
        add<Button>({ZB_NAMED(Button11)});
    });
    panel("my_box", f_.my_box, [this] {
        add<Label>({ZB_NAMED(Label9)});
        add<Memo>({ZB_NAMED(Memo1)});
        add<Button>({ZB_NAMED(Button2)});
    });
    panel("m_box", f_.m_box, [this] {
        add<Label>({ZB_NAMED(Label10)});
        add<ListBox>({ZB_NAMED(m_list)});
        add<Button>({ZB_NAMED(Button10), ZB_NAMED(Button3)});
    });
}

void Tree::selection() {
    add<Image>({ZB_NAMED(cg_title)});
    add<Label>({ZB_NAMED(select_stripe), ZB_NAMED(select_back), ZB_NAMED(select_l), ZB_NAMED(c_l),
                ZB_NAMED(lv_l), ZB_NAMED(howto_l), ZB_NAMED(credit_l), ZB_NAMED(c1_s),
                ZB_NAMED(c2_s), ZB_NAMED(c3_s), ZB_NAMED(c4_s), ZB_NAMED(c5_s), ZB_NAMED(c6_s),
                ZB_NAMED(c7_s), ZB_NAMED(c8_s), ZB_NAMED(my_s), ZB_NAMED(grade_s), ZB_NAMED(c9_s)});
    add<Button>({ZB_NAMED(c9_b), ZB_NAMED(select2_b), ZB_NAMED(c1_b), ZB_NAMED(c6_b),
                 ZB_NAMED(c2_b), ZB_NAMED(c7_b), ZB_NAMED(c3_b), ZB_NAMED(c8_b), ZB_NAMED(c4_b),
                 ZB_NAMED(my_b), ZB_NAMED(c5_b), ZB_NAMED(grade_b), ZB_NAMED(own_b)});
    // Last among its siblings, so the second page lies over the first page's labels and buttons
    // wherever they overlap.
    panel("select_box2", f_.select_box2, [this] { secondPage(); });
}

void Tree::secondPage() {
    add<Label>({ZB_NAMED(cc1_s), ZB_NAMED(cc2_s), ZB_NAMED(cc3_s), ZB_NAMED(cc4_s), ZB_NAMED(cc5_s),
                ZB_NAMED(cc6_s), ZB_NAMED(ccc1_s), ZB_NAMED(ccc2_s), ZB_NAMED(ccc3_s),
                ZB_NAMED(m_s)});
    add<Button>({ZB_NAMED(cc1_b), ZB_NAMED(cc6_b), ZB_NAMED(cc2_b), ZB_NAMED(ccc1_b),
                 ZB_NAMED(cc3_b), ZB_NAMED(ccc2_b), ZB_NAMED(cc4_b), ZB_NAMED(ccc3_b),
                 ZB_NAMED(cc5_b), ZB_NAMED(m_b)});
}

#undef ZB_NAMED

}  // namespace

void visitForm(Form& f, const std::function<void(const FormNode&)>& visit) {
    Tree(f, visit).window();
}
