#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/translation.h"

// The two directions of the game's text conversion, and the rules both platforms keep around
// their converter: what an undecodable byte becomes, and when a text cannot be written. The
// desktop converts with iconv (platform/iconv_converter.h), the browser build with tables taken
// from it (platform/table_converter.h).
//
// A converter is made for one direction and converts as much of `in` as it can, appending to
// `out` and leaving in `in` what it did not convert:
//
//   explicit Converter(Conversion direction);
//   ConversionStop convert(std::string_view& in, std::string& out);

enum class Conversion { SjisToUtf8, Utf8ToSjis };
enum class ConversionStop { Done, Invalid, Incomplete };

// Shift-JIS bytes to UTF-8; bytes that do not decode become U+FFFD.
template <class Converter>
std::string decodeSjisWith(std::string_view sjis) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
    Converter converter(Conversion::SjisToUtf8);
    std::string utf8;
    utf8.reserve(sjis.size() * 3 / 2);
    while (!sjis.empty()) {
        switch (converter.convert(sjis, utf8)) {
            case ConversionStop::Done:
                break;
            case ConversionStop::Invalid:
                // Skip only the offending byte: a bad trail byte may still start a character.
                utf8 += kReplacement;
                sjis.remove_prefix(1);
                break;
            case ConversionStop::Incomplete:
                // A lead byte cut off by the end of the text.
                utf8 += kReplacement;
                sjis = {};
                break;
        }
    }
    return utf8;
}

// Whether a UTF-8 byte continues a character rather than starting one.
inline bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// UTF-8 to Shift-JIS. Throws GameError naming the text, the first character with no Shift-JIS
// form and its column, counted in characters.
template <class Converter>
std::string encodeSjisWith(std::string_view utf8) {
    Converter converter(Conversion::Utf8ToSjis);
    std::string sjis;
    sjis.reserve(utf8.size());
    std::string_view rest = utf8;
    if (converter.convert(rest, sjis) != ConversionStop::Done) {
        // The character the conversion stopped at, and its column counted in characters.
        const std::string_view before = utf8.substr(0, utf8.size() - rest.size());
        const auto column = 1 + std::count_if(before.begin(), before.end(),
                                              [](char c) { return !continuesCharacter(c); });
        size_t length = 1;
        while (length < rest.size() && continuesCharacter(rest[length])) ++length;
        throw GameError(fillPlaces(
            translate("messages",
                      "cannot write \"%1\" in Shift-JIS: Shift-JIS has no code for \"%2\" in "
                      "column %3"),
            {utf8, rest.substr(0, length), std::to_string(column)}));
    }
    return sjis;
}
