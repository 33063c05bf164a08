#include "app/widgets/list_box_widget.h"

#include <QPalette>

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
    if (first_ || m.colour != shown_.colour || m.font.colour != shown_.font.colour) {
        QPalette p = palette();
        p.setColor(QPalette::Base, toQColor(m.colour));
        p.setColor(QPalette::Text, toQColor(m.font.colour));
        setPalette(p);
    }
    if (first_ || m.font.size != shown_.font.size || m.font.bold != shown_.font.bold ||
        m.font.italic != shown_.font.italic) {
        setFont(gameFont(m.font));
    }
    if (first_ || m.items != shown_.items) {
        QSignalBlocker quiet(this);
        clear();
        for (const auto& item : m.items) addItem(toQString(item));
    }
    if (currentRow() != m.item_index) {
        QSignalBlocker quiet(this);
        setCurrentRow(m.item_index);
    }
    shown_ = m;
    first_ = false;
}
