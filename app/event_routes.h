#pragma once

#include <QString>
#include <functional>
#include <span>

#include "events/dispatcher.h"

class GameWindow;
struct Form;

// Turns every control's Qt events into game events for the dispatcher. A command that cannot be
// undone is sent only when `ask` answers its question with yes.
void routeEvents(GameWindow& window, Form& form, Dispatcher& dispatcher,
                 std::function<bool(const QString& question)> ask);
