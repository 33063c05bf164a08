#pragma once

class Dispatcher;
class GameWindow;
struct Form;

// Binds every control's events to their handlers, each call going through the dispatcher.
void routeEvents(GameWindow& window, Form& form, Dispatcher& dispatcher);
