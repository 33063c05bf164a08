#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// Decimal digits with an optional minus sign and nothing else, as the stage files write numbers;
// nothing for anything else.
inline std::optional<int> plainNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}
