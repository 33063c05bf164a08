#include "app/widgets/field_widget.h"

#include <QPainter>

#include "app/widgets/field_scale.h"
#include "platform/qimage_canvas.h"

FieldWidget::FieldWidget(const Control& model, QImageCanvas& canvas, QWidget* parent)
    : QWidget(parent), model_(model), canvas_(canvas) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Whatever a handler drew shows at the next paint; repaintNow shows it at once.
    canvas_.setRepaintHook([this] { repaint(); });
}

FieldWidget::~FieldWidget() {
    canvas_.setRepaintHook({});
}

// Any handler may have drawn; the paint that follows is cheap, one picture copied.
void FieldWidget::mirror() {
    place_.apply(*this, model_);
    update();
}

void FieldWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    field_scale::paint(painter, canvas_.image(), devicePixelRatioF());
}
