#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "app/form_view.h"

struct Form;
class QImageCanvas;

// The main window: a fixed frame around the form's controls. Its size and caption follow the
// form's Window model; its own background passes mouse movement on like the field does.
class GameWindow : public QWidget {
  public:
    GameWindow(Form& form, QImageCanvas& canvas);

    // Brings the window and every control up to date with the models.
    void mirror();

    FormView& view() { return *view_; }

    std::function<void(int x)> onBackgroundMove;
    std::function<void()> onClose;
    // The player went away from the game: the window was minimised, or another program's
    // window took the focus (a box of the game's own does not count).
    std::function<void()> onAway;
    std::function<void()> onFirstPaint;  // once, when the window first paints itself

    // The client area that an outer size leaves inside the frame.
    static QSize clientSizeFor(int outer_width, int outer_height);

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void focusFirstControl();

    Form& form_;
    std::unique_ptr<FormView> view_;
    QSize shown_size_;
    std::string shown_caption_;
    bool placed_ = false;
    bool activated_once_ = false;
};
