/*
 * Converts decimal text to 32-bit integers and back. integerOf reports bad text as an empty
 * result, and parseInteger turns that into a GameError quoting the text.
 */
#include "platform/integer.h"

#include <limits>

#include "platform/error.h"
#include "platform/translation.h"

std::optional<std::int32_t> integerOf(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    // Refuses both empty text and a lone minus sign.
    if (pos == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = pos; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
        // Checked at each digit so that long input cannot overflow the 64-bit value. One above the
        // maximum passes here because "-2147483648" is valid; without the minus, the range check
        // below refuses it.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t parseInteger(std::string_view text, std::string_view where) {
    if (const auto value = integerOf(text)) return *value;
    const std::string quoted = "'" + std::string(text) + "'";
    if (where.empty())
        throw GameError(fillPlaces(translate("messages", "%1 is not a whole number"), {quoted}));
    throw GameError(
        fillPlaces(translate("messages", "%1 is not a whole number: %2"), {where, quoted}));
}

std::string decimal(std::int32_t value) {
    return std::to_string(value);
}
