/*
 * Writes the form as JSON text. formChangesJson() visits the controls and builds each as a
 * separate object, with the common fields from place() and the rest from the fields() overload for
 * its type. That text is compared with the one remembered at the same position in the caller's
 * list, and only a differing control is added to the answer and remembered anew.
 */
#include "web/form_json.h"

#include <cstdio>
#include <string_view>
#include <type_traits>

#include "app/form_tree.h"
#include "app/layout.h"

namespace {

// One flag decides on the commas, so an instance writes a single object: open() first, then the
// fields, then close(). Nested objects are built in an instance of their own and joined through
// text().
class Json {
  public:
    // The name is written without escaping, so it must hold no quote, backslash or control
    // character; the callers here pass plain literals.
    void key(std::string_view name) {
        out_ += first_ ? "\"" : ",\"";
        out_ += name;
        out_ += "\":";
        first_ = false;
    }
    void field(std::string_view name, int value) {
        key(name);
        out_ += std::to_string(value);
    }
    // Named apart from field(): a string literal would take the bool overload.
    void flag(std::string_view name, bool value) {
        key(name);
        out_ += value ? "true" : "false";
    }
    void field(std::string_view name, std::string_view text) {
        key(name);
        string(text);
    }
    void strings(std::string_view name, const std::vector<std::string>& texts) {
        key(name);
        out_ += '[';
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) out_ += ',';
            string(texts[i]);
        }
        out_ += ']';
    }
    void open() {
        out_ += '{';
        first_ = true;
    }
    void close() { out_ += '}'; }
    std::string& text() { return out_; }

  private:
    void string(std::string_view text) {
        out_ += '"';
        for (const char c : text) {
            // JSON does not allow a bare quote, backslash or control character inside a string.
            // The cast in the next test keeps UTF-8 bytes of 0x80 and above from counting as
            // negative where char is signed, so they pass through unchanged.
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }

    std::string out_;
    bool first_ = true;
};

void place(Json& j, const Control& c) {
    j.field("left", c.left);
    j.field("top", c.top);
    j.field("width", c.width);
    j.field("height", c.height);
    j.flag("visible", c.visible);
    j.field("hint", c.hint);
}

void font(Json& j, const Font& f) {
    j.field("fontColour", static_cast<int>(f.colour));
    j.field("fontSize", f.size);
    j.flag("bold", f.bold);
    j.flag("italic", f.italic);
}

void fields(Json& j, const Label& l) {
    j.field("kind", "label");
    j.field("caption", l.caption);
    font(j, l.font);
    j.field("colour", static_cast<int>(l.colour));
    j.flag("transparent", l.transparent);
    j.flag("wordWrap", l.word_wrap);
    j.field("align", l.align == Align::Left     ? "left"
                     : l.align == Align::Centre ? "center"
                                                : "right");
}
void fields(Json& j, const Button& b) {
    j.field("kind", "button");
    j.field("caption", b.caption);
    j.flag("enabled", b.enabled);
}
void fields(Json& j, const Panel& p) {
    j.field("kind", "panel");
    j.field("colour", static_cast<int>(p.colour));
}
void fields(Json& j, const Gauge& g) {
    j.field("kind", "gauge");
    j.field("value", g.value);
    j.field("max", g.max);
    j.field("barColour", static_cast<int>(g.bar_colour));
}
void fields(Json& j, const ListBox& l) {
    j.field("kind", "list");
    j.strings("items", l.items);
    j.field("itemIndex", l.item_index);
    font(j, l.font);
    j.field("colour", static_cast<int>(l.colour));
}
void fields(Json& j, const Memo& m) {
    j.field("kind", "memo");
    j.strings("lines", m.lines);
    font(j, m.font);
    j.field("colour", static_cast<int>(m.colour));
}
void fields(Json& j, const Image& i) {
    j.field("kind", "image");
    // The picture itself is asked for by the control's name when it changes.
    j.field("picture",
            i.picture ? static_cast<int>(reinterpret_cast<std::uintptr_t>(i.picture.get())) : 0);
}

}  // namespace

std::string formChangesJson(Form& f, std::vector<std::string>& shown) {
    Json j;
    // The area inside the window's frame, then the controls that changed.
    j.open();
    j.field("width", f.window.outer_width - kFrameWidth);
    j.field("height", f.window.outer_height - kFrameHeight);
    j.key("controls");
    // The array is written by hand, as the writer has no call for an array of objects.
    j.text() += '[';
    // Tracks the controls sent, not those visited, so skipped ones leave no stray comma.
    bool first = true;
    std::size_t index = 0;
    std::vector<const Panel*> panels;
    std::vector<std::string_view> panelNames;
    visitForm(f, [&](const FormNode& node) {
        Json c;
        c.open();
        c.field("name", node.name);
        // Stays empty unless the parent is a panel already visited, so a panel has to come before
        // the controls on it.
        std::string_view parent;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            if (panels[i] == node.parent) parent = panelNames[i];
        }
        c.field("parent", parent);
        std::visit(
            [&](auto* control) {
                place(c, *control);
                fields(c, *control);
                // The lambda is compiled for every control type, and only a Panel pointer fits the
                // list, hence the compile-time test.
                if constexpr (std::is_same_v<decltype(control), Panel*>) {
                    panels.push_back(control);
                    panelNames.push_back(node.name);
                }
            },
            node.control);
        c.close();
        // A new position starts as an empty string, which no object's text equals, so a control
        // there is always sent.
        if (shown.size() <= index) shown.resize(index + 1);
        if (shown[index] != c.text()) {
            if (!first) j.text() += ',';
            first = false;
            j.text() += c.text();
            // Moved only after the text has been added to the answer, as the move leaves c's text
            // unspecified.
            shown[index] = std::move(c.text());
        }
        // Counts unchanged controls too. Positions match the remembered texts only while the
        // visiting order stays the same between calls; a shifted control would be compared with
        // another one's text and sent again.
        ++index;
    });
    j.text() += ']';
    j.close();
    return std::move(j.text());
}
