#include "stages/stage_text.h"

#include "platform/error.h"
#include "platform/text_codec.h"
#include "platform/translation.h"

namespace {

// The name a person knows a control character by, in the player's language.
std::string controlName(unsigned char c) {
    switch (c) {
        case 0x00:
            return translate("stage-checks", "a NUL");
        case '\r':
            return translate("stage-checks", "a CR");
        case '\n':
            return translate("stage-checks", "an LF");
        case '\t':
            return translate("stage-checks", "a tab");
        default:
            return translate("stage-checks", "a control character");
    }
}

// The text's label in the player's language; a label the checks do not know stays as given.
std::string labelName(std::string_view label) {
    if (label == "title") return translate("stage-checks", "title");
    if (label == "author") return translate("stage-checks", "author");
    if (label == "course") return translate("stage-checks", "course");
    return std::string(label);
}

}  // namespace

std::optional<std::string> stageTextProblem(std::string_view text, std::string_view label) {
    const std::string name = labelName(label);
    if (text.empty()) return fillPlaces(translate("stage-checks", "%1 is empty"), {name});
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            return fillPlaces(
                translate("stage-checks", "%1 holds %2 at byte %3; a map line cannot carry it"),
                {name, controlName(c), std::to_string(i + 1)});
        }
    }
    try {
        utf8ToSjis(text);
    } catch (const GameError& error) {
        // The codec's own message, already in the player's language, after the label.
        return fillPlaces(translate("stage-checks", "%1: %2"), {name, error.what()});
    }
    return std::nullopt;
}
