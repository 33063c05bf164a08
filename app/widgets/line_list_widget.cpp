/*
 * Shows a LineList as rows that can't be edited. mirror() hands the list to Rows::show(), which
 * keeps a copy of the lines and resets the view when they differ; the view then fetches rows
 * through rowCount() and data().
 */
#include "app/widgets/line_list_widget.h"

#include <QPalette>

#include "app/qt_look.h"
#include "app/widgets/fixed_height_delegate.h"
#include "platform/text_codec.h"

// The list is flat: a valid parent is itself a row and has no rows beneath it.
int LineListWidget::Rows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant LineListWidget::Rows::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return toQString(sjisToUtf8(lines_[static_cast<std::size_t>(index.row())]));
}

// The lines are looked at only when their list says they changed.
void LineListWidget::Rows::show(const LineList& lines) {
    // shown_ lets the first call through even if the list's revision equals the initial 0.
    if (shown_ && lines.revision() == revision_) return;
    shown_ = true;
    revision_ = lines.revision();
    // A new revision may hold equal lines; a reset would then drop the view's selection for
    // nothing.
    if (lines.lines() == lines_) return;
    beginResetModel();
    lines_ = lines.lines();
    endResetModel();
}

LineListWidget::LineListWidget(const LineList& model, const ListPlace& place, QWidget* parent)
    : QListView(parent), model_(model) {
    setGeometry(place.left, place.top, place.width, place.height);
    setFrameShape(place.bordered ? QFrame::StyledPanel : QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // The view may measure one row for all, which holds because the delegate gives them one
    // height.
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(place.item_height, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFont(gameFont(12, !place.bordered, false));
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(place.colour));
    p.setColor(QPalette::Text, toQColor(place.font_colour));
    setPalette(p);
    setModel(&rows_);
}

void LineListWidget::mirror() {
    rows_.show(model_);
}
