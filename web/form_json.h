#pragma once

#include <string>

struct Form;

// The form as JSON, for the page's mirror: the size inside the window's frame, and every control
// in the window's stacking order with its name, kind, parent panel and the fields of its model.
std::string formJson(Form& f);
