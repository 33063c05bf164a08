#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Decimal text to a 32-bit integer: an optional "-" then decimal digits (leading zeros allowed)
// within the 32-bit range. Nothing for anything else (empty, "+", a space, "12a", out of range).
std::optional<std::int32_t> integerOf(std::string_view text);

// The same reading, for text that must be a number: anything else throws GameError; its message
// names the text and, when given, where it came from
// ("dat/my.dat: line 3 is not a whole number: 'abc'").
std::int32_t parseInteger(std::string_view text, std::string_view where = {});

// Plain decimal: a minus sign for negatives, no leading zeros, no grouping.
std::string decimal(std::int32_t value);
