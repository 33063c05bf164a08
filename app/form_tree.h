#pragma once

#include <functional>
#include <string_view>
#include <variant>

#include "engine/form.h"

// The window's controls as a tree: each control with its name and the panel it sits in (none
// for the window itself), visited parents first and, among siblings, from the lowest in the
// stack to the highest. A front end builds its mirror from it.
using ControlRef = std::variant<Label*, Button*, Panel*, Gauge*, ListBox*, Memo*, Image*>;

struct FormNode {
    std::string_view name;
    ControlRef control;
    const Panel* parent;  // null: the window
};

void visitForm(Form& f, const std::function<void(const FormNode&)>& visit);
