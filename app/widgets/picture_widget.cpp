/*
 * Converts the model's picture to a QImage when it changes, and draws that image scaled to the
 * widget on each paint.
 */
#include "app/widgets/picture_widget.h"

#include <QPainter>

#include "platform/picture.h"

namespace {

QImage toQImage(const Picture& picture) {
    if (picture.empty()) return {};
    // Rows are packed, so the stride is given: at width 5 a row takes 15 bytes, where QImage would
    // otherwise assume 16.
    QImage rows(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                QImage::Format_RGB888);
    return rows.copy();  // the picture may go while the copy is shown
}

}  // namespace

PictureWidget::PictureWidget(const Image& model, QWidget* parent) : QWidget(parent), model_(model) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void PictureWidget::mirror() {
    place_.apply(*this, model_);
    // Pointers are compared, not pixels: changing a picture in place triggers no repaint.
    if (first_ || model_.picture != shown_) {
        shown_ = model_.picture;
        image_ = shown_ ? toQImage(*shown_) : QImage();
        update();
    }
    first_ = false;
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), image_);
}
