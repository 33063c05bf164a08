#include "platform/integer.h"

#include <charconv>
#include <limits>

#include "platform/error.h"
#include "platform/translation.h"

std::int32_t parseInteger(std::string_view text, std::string_view where) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    bool digits = pos < text.size();
    std::int64_t value = 0;
    for (std::size_t i = pos; i < text.size() && digits; ++i) {
        char ch = text[i];
        if (ch < '0' || ch > '9') {
            digits = false;
            break;
        }
        value = value * 10 + (ch - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) digits = false;
    }
    if (digits) {
        if (negative) value = -value;
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(value);
        }
    }
    const std::string quoted = "'" + std::string(text) + "'";
    if (where.empty())
        throw GameError(fillPlaces(translate("messages", "%1 is not a whole number"), {quoted}));
    throw GameError(
        fillPlaces(translate("messages", "%1 is not a whole number: %2"), {where, quoted}));
}

std::string decimal(std::int32_t value) {
    return std::to_string(value);
}
