#pragma once

#include <QWidget>
#include <functional>

#include "engine/input.h"
#include "platform/controls.h"

// A widget that shows one control model. mirror() copies what changed since the last call.
class Mirror {
  public:
    virtual ~Mirror() = default;
    virtual void mirror() = 0;
};

// Where a widget's mouse events go. x is in the widget's own pixels: the field, the line under
// it and the window all start at the window's left edge, so for them it is the field's x.
struct MouseRoutes {
    std::function<void(int x)> move;
    std::function<void(MouseButton, int x)> down;
    std::function<void(MouseButton)> up;
};

// The control's place and visibility, applied only when they changed.
class PlaceMirror {
  public:
    void apply(QWidget& widget, const Control& control);

  private:
    Control shown_{-1, -1, -1, -1, false, {}};
    bool applied_ = false;
};

// Qt's button as the game names it; none for buttons the game does not know.
bool toMouseButton(Qt::MouseButton qt, MouseButton& out);

class QMouseEvent;

// Hand a mouse event to its route, if any, and keep it from reaching the widgets beneath: a
// control without a handler for the event simply takes it, as on the game's first platform.
void routeMove(const MouseRoutes& routes, QMouseEvent* event);
void routePress(const MouseRoutes& routes, QMouseEvent* event);
void routeRelease(const MouseRoutes& routes, QMouseEvent* event);
