#pragma once

#include <string>

class QWidget;

// The box that shows an error that left a handler: the error icon, the application's title as
// its caption and the error's own message. It waits for the player.
void showErrorBox(QWidget* parent, const std::string& message);
