#pragma once

#include <span>

#include "events/dispatcher.h"

// Every button of the window that is not a course button, with its handlers and, for what cannot
// be undone, the question asked first: one table for the desktop window and the web page alike.
std::span<const ButtonRoute> windowButtons();
