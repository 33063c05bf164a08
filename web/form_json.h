#pragma once

#include <string>
#include <vector>

struct Form;

// The form as JSON, for the page's mirror: the size inside the window's frame, and the controls
// that changed since the JSON of `shown` (the controls as last sent, in the window's stacking
// order), each with its name, kind, parent panel and the fields of its model. `shown` is brought
// up to date; an empty one sends every control.
std::string formChangesJson(Form& f, std::vector<std::string>& shown);
