/*
 * Shows the play field as a picture and turns mouse drags into edits. Two copies of the blocks
 * drive it: the one last given by setBlocks, which a drag leaves alone, and the one on show, which
 * a drag redraws with its preview. The press notes the start cell and the code to draw, moves
 * rebuild the preview, and the release hands the finished result to onEdit. Selecting takes the
 * same path but changes no blocks. The optional drag code doubles as the mark that a drag is
 * running.
 */
#include "editor/field_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/translation.h"

namespace {

constexpr int kW = StagePicture::kCellWidth;
constexpr int kH = StagePicture::kCellHeight;

// The name of a stroke in the Edit menu's "Undo …".
std::string strokeName(Tool tool) {
    switch (tool) {
        case Tool::Paint:
            return translate("edits", "paint");
        case Tool::Rectangle:
            return translate("edits", "rectangle");
        case Tool::Line:
            return translate("edits", "line");
        case Tool::Fill:
            return translate("edits", "fill");
        case Tool::Select:
            break;
    }
    return translate("edits", "select");
}

}  // namespace

FieldView::FieldView(StagePicture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refreshPicture();
}

void FieldView::setBlocks(const Blocks& blocks) {
    blocks_ = blocks;
    // Replaces a preview left on show by the last drag, so the picture matches the blocks again.
    shown_ = blocks;
    refreshPicture();
}

void FieldView::setFlagged(std::vector<Cell> cells) {
    flagged_ = std::move(cells);
    update();
}

void FieldView::setZoom(int zoom) {
    zoom_ = std::clamp(zoom, 1, 3);
    // sizeHint reads zoom_, so the new zoom must be stored first.
    setFixedSize(sizeHint());
    updateGeometry();
    update();
}

QSize FieldView::sizeHint() const {
    return {QImageCanvas::kSize * zoom_, QImageCanvas::kSize * zoom_};
}

std::optional<Cell> FieldView::cellAt(QPoint point) const {
    const int x = point.x() / zoom_;
    const int y = point.y() / zoom_;
    if (x < 0 || y < 0) return std::nullopt;
    // Play cells count from 1, so the first cell's pixels 0 to kW - 1 give column 1. At zoom 2 a
    // point at 2 * kW is divided down to kW, which gives column 2.
    const Cell cell{x / kW + 1, y / kH + 1};
    if (!isPlayCell(cell.column, cell.row)) return std::nullopt;
    return cell;
}

void FieldView::refreshPicture() {
    image_ = picture_.field(shown_);
    update();
}

void FieldView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.scale(zoom_, zoom_);
    painter.drawImage(0, 0, image_);
    const auto outline = [&](Cell a, Cell b, QColor colour, Qt::PenStyle style) {
        // The painter is already scaled, so dividing by the zoom keeps the outline two widget
        // pixels wide at 1, 2 and 3 times.
        QPen pen(colour, 2.0 / zoom_, style);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The corners may come in either order, as a drag can go up or left. Columns 5 and 3 give
        // left 2 and right 5: three cells, drawn one pixel inside their edges.
        const int left = std::min(a.column, b.column) - 1;
        const int top = std::min(a.row, b.row) - 1;
        const int right = std::max(a.column, b.column);
        const int bottom = std::max(a.row, b.row);
        painter.drawRect(
            QRectF(left * kW + 1, top * kH + 1, (right - left) * kW - 2, (bottom - top) * kH - 2));
    };
    for (const Cell cell : flagged_) outline(cell, cell, Qt::red, Qt::SolidLine);
    if (selection_) outline(selection_->first, selection_->second, Qt::yellow, Qt::DashLine);
}

Blocks FieldView::preview(Cell to) const {
    // Starting from the untouched blocks each time keeps a rectangle or line from leaving traces
    // of its earlier shapes as the mouse moves.
    Blocks blocks = blocks_;
    const int code = drawing_code_.value_or(code_);
    switch (tool_) {
        case Tool::Paint:
            for (const Cell cell : stroke_) paintCell(blocks, cell, code);
            break;
        case Tool::Rectangle:
            fillRectangle(blocks, press_, to, code);
            break;
        case Tool::Line:
            drawLine(blocks, press_, to, code);
            break;
        case Tool::Fill:
            floodFill(blocks, press_, code);
            break;
        case Tool::Select:
            break;
    }
    return blocks;
}

void FieldView::mousePressEvent(QMouseEvent* event) {
    const auto cell = cellAt(event->position().toPoint());
    // A second button pressed during a drag is ignored, so it can't change the code or the start
    // cell halfway.
    if (!cell || drawing_code_) return;
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    press_ = *cell;
    if (tool_ == Tool::Select) {
        selection_ = {{*cell, *cell}};
        // Selecting draws nothing; the value only marks the drag as running for the move and
        // release handlers.
        drawing_code_ = 0;
        update();
        return;
    }
    drawing_code_ = event->button() == Qt::LeftButton ? code_ : 0;
    stroke_ = {*cell};
    shown_ = preview(*cell);
    refreshPicture();
}

void FieldView::mouseMoveEvent(QMouseEvent* event) {
    if (!drawing_code_) return;
    const auto cell = cellAt(event->position().toPoint());
    if (!cell) return;
    if (tool_ == Tool::Select) {
        selection_->second = *cell;
        update();
        return;
    }
    if (std::find(stroke_.begin(), stroke_.end(), *cell) == stroke_.end()) stroke_.push_back(*cell);
    shown_ = preview(*cell);
    refreshPicture();
}

void FieldView::mouseReleaseEvent(QMouseEvent* event) {
    if (!drawing_code_) return;
    const Cell to =
        cellAt(event->position().toPoint()).value_or(stroke_.empty() ? press_ : stroke_.back());
    if (tool_ == Tool::Select) {
        drawing_code_.reset();
        return;
    }
    // Must come before the reset: without the drag's code, preview falls back to the chosen block,
    // and a right-button erase would draw instead.
    const Blocks after = preview(to);
    drawing_code_.reset();
    stroke_.clear();
    if (onEdit) onEdit(strokeName(tool_), [after](Blocks& blocks) { blocks = after; });
}
