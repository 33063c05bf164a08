#include "app/game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>
#include <utility>

#include "app/layout.h"
#include "app/qt_look.h"
#include "engine/form.h"

GameWindow::GameWindow(Form& form, QImageCanvas& canvas)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      form_(form) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setFont(gameFont(12, true, false));  // the window's font, for every button
    view_ = std::make_unique<FormView>(form, canvas, *this);
    mirror();
}

QSize GameWindow::clientSizeFor(int outer_width, int outer_height) {
    return QSize(std::max(outer_width - kFrameWidth, 1), std::max(outer_height - kFrameHeight, 1));
}

void GameWindow::mirror() {
    view_->mirror();
    QSize size = clientSizeFor(form_.window.outer_width, form_.window.outer_height);
    if (size != shown_size_) {
        setFixedSize(size);
        shown_size_ = size;
    }
    if (form_.window.caption != shown_caption_) {
        setWindowTitle(toQString(form_.window.caption));
        shown_caption_ = form_.window.caption;
    }
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
    if (onBackgroundMove) onBackgroundMove(static_cast<int>(event->position().x()));
    event->accept();
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

// The records are saved on every close; the window closes even when saving failed, once the
// error has been shown.
void GameWindow::closeEvent(QCloseEvent* event) {
    if (onClose) onClose();
    event->accept();
}

// Centred on the screen when first shown, at whatever size start-up left.
void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    placed_ = true;
    if (QScreen* screen = this->screen()) {
        QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
    focusFirstControl();
}

bool GameWindow::event(QEvent* event) {
    if (event->type() == QEvent::Paint && onFirstPaint) std::exchange(onFirstPaint, {})();
    if (event->type() == QEvent::WindowActivate && !activated_once_) {
        activated_once_ = true;
        focusFirstControl();
    }
    // Qt names the window that took the activation before it tells this one it lost it.
    const bool focusLeftTheGame =
        event->type() == QEvent::WindowDeactivate && QApplication::activeWindow() == nullptr;
    const bool minimised = event->type() == QEvent::WindowStateChange && isMinimized();
    if ((focusLeftTheGame || minimised) && onAway) onAway();
    return QWidget::event(event);
}

// The first control in the tab order, DEBUG MODE ON, holds the focus from the start, even
// while it lies below the visible area.
void GameWindow::focusFirstControl() {
    if (focusWidget() != nullptr) return;
    view_->widgetOf(form_.Button8).setFocus(Qt::ActiveWindowFocusReason);
}
