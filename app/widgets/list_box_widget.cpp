/*
 * Keeps a list and its ListBox model in step both ways: currentRowChanged writes the player's
 * selection into item_index, and mirror() brings the model's place, look, items and index to the
 * widget.
 */
#include "app/widgets/list_box_widget.h"

#include "app/qt_look.h"
#include "app/widgets/fixed_height_delegate.h"

ListBoxWidget::ListBoxWidget(ListBox& model, int item_height, QWidget* parent)
    : QListWidget(parent), model_(model) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(item_height, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.item_index = row;
        shown_.item_index = row;
    });
}

void ListBoxWidget::mirror() {
    const ListBox& m = model_;
    place_.apply(*this, m);
    mirrorTextLook(*this, m.colour, m.font, shown_.colour, shown_.font, first_);
    if (first_ || m.items != shown_.items) {
        // clear() takes the current row away; unblocked, that change would overwrite item_index,
        // which is needed below to restore the row.
        QSignalBlocker quiet(this);
        clear();
        for (const auto& item : m.items) addItem(toQString(item));
        shown_.items = m.items;
    }
    // Compared with the widget and not with shown_, since a refill loses the row even when
    // item_index stayed the same.
    if (currentRow() != m.item_index) {
        QSignalBlocker quiet(this);
        setCurrentRow(m.item_index);
    }
    // The items are copied only when they changed.
    shown_.item_index = m.item_index;
    shown_.colour = m.colour;
    shown_.font = m.font;
    first_ = false;
}
