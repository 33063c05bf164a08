#pragma once

#include <QPushButton>
#include <functional>

#include "app/widgets/mirror.h"

// A push button. Only a button with a tab stop takes the keyboard focus; Enter and Space press
// the focused one.
class ButtonWidget : public QPushButton, public Mirror {
  public:
    ButtonWidget(const Button& model, QWidget* parent);
    void mirror() override;

    MouseRoutes routes;  // only `move` is used: clicks go to onClick
    std::function<void()> onClick;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    const Button& model_;
    PlaceMirror place_;
    Button shown_;
    bool first_ = true;
};
