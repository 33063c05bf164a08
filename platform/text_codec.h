#pragma once

#include <string>
#include <string_view>

// The game's files are Shift-JIS (code page 932); the program works in UTF-8.

// Shift-JIS bytes to UTF-8. Bytes that do not decode become U+FFFD.
std::string sjisToUtf8(std::string_view sjis);

// UTF-8 to Shift-JIS. Throws GameError naming the text when a character has no Shift-JIS form.
std::string utf8ToSjis(std::string_view utf8);
