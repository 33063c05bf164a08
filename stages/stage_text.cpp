#include "stages/stage_text.h"

#include "platform/error.h"
#include "platform/text_codec.h"

namespace {

// The name a person knows a control character by.
std::string controlName(unsigned char c) {
    switch (c) {
        case 0x00:
            return "a NUL";
        case '\r':
            return "a CR";
        case '\n':
            return "an LF";
        case '\t':
            return "a tab";
        default:
            return "a control character";
    }
}

}  // namespace

std::optional<std::string> stageTextProblem(std::string_view text, std::string_view label) {
    const std::string name(label);
    if (text.empty()) return name + " is empty";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            return name + " holds " + controlName(c) + " at byte " + std::to_string(i + 1) +
                   "; a map line cannot carry it";
        }
    }
    try {
        utf8ToSjis(text);
    } catch (const GameError& error) {
        return name + ": " + error.what();
    }
    return std::nullopt;
}
