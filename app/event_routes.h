#pragma once

#include <QString>
#include <functional>

class Dispatcher;
class GameWindow;
struct Form;

// Binds every control's events to their handlers, each call going through the dispatcher. A
// command that cannot be undone runs only when `ask` answers its question with yes.
void routeEvents(GameWindow& window, Form& form, Dispatcher& dispatcher,
                 std::function<bool(const QString& question)> ask);
