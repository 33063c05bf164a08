/*
 * Converts between code page 932 and UTF-8 by table lookup, one character at a time. Either
 * direction takes a character off the front of the input only once its bytes are in the output, so
 * on Invalid or Incomplete the input still begins with the character that stopped it.
 * decodeSjisWith and encodeSjisWith rely on that to skip a byte or to name the character.
 */
#include "platform/table_converter.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace {

#include "sjis_tables.inc"

// U+3042 takes the last branch and becomes E3 81 82. Sixteen bits never need a four-byte form.
void appendUtf8(std::uint16_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

ConversionStop decode(std::string_view& in, std::string& out) {
    while (!in.empty()) {
        const auto lead = static_cast<unsigned char>(in[0]);
        if (kSingleByte[lead] != kNoCharacter) {
            appendUtf8(kSingleByte[lead], out);
            in.remove_prefix(1);
            continue;
        }
        const std::uint16_t row = kRowOfLead[lead];
        if (row == kNoCharacter) return ConversionStop::Invalid;
        // Checked only for a byte that opens a pair, and before in[1] is read.
        if (in.size() < 2) return ConversionStop::Incomplete;
        const auto trail = static_cast<unsigned char>(in[1]);
        // A row holds 256 entries, one for each trail byte.
        const std::uint16_t c = kTwoBytes[row * 256 + trail];
        if (c == kNoCharacter) return ConversionStop::Invalid;
        appendUtf8(c, out);
        in.remove_prefix(2);
    }
    return ConversionStop::Done;
}

// One character of well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF)
// from the front of `in`: its code point and length, Invalid or Incomplete.
struct Utf8Char {
    ConversionStop stop;
    char32_t c = 0;
    std::size_t length = 0;
};

// `in` must not be empty. For E3 81 82, c goes from 0x3 to 0xC1 to 0x3042, and the length is 3.
Utf8Char nextUtf8(std::string_view in) {
    const auto first = static_cast<unsigned char>(in[0]);
    if (first < 0x80) return {ConversionStop::Done, first, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    // C0 and C1 could only begin overlong forms, and F5 and above only values past U+10FFFF.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2, c = first & 0x1F, smallest = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, c = first & 0x0F, smallest = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, c = first & 0x07, smallest = 0x10000;
    } else {
        return {ConversionStop::Invalid};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= in.size()) return {ConversionStop::Incomplete};
        const auto next = static_cast<unsigned char>(in[i]);
        if ((next & 0xC0) != 0x80) return {ConversionStop::Invalid};
        c = (c << 6) | (next & 0x3F);
    }
    // E0 80 80 comes out as 0, under the 0x800 that three bytes must reach, so it is refused as
    // overlong.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return {ConversionStop::Invalid};
    }
    return {ConversionStop::Done, c, length};
}

std::optional<std::uint16_t> sjisCodeOf(char32_t c) {
    if (c >= kNoCharacter) return std::nullopt;
    const auto* end = std::end(kEncodedCharacters);
    // The search needs kEncodedCharacters in ascending order, with the code for each at the same
    // index in kEncodedCodes.
    const auto* found = std::lower_bound(std::begin(kEncodedCharacters), end, c);
    if (found == end || *found != c) return std::nullopt;
    return kEncodedCodes[found - std::begin(kEncodedCharacters)];
}

ConversionStop encode(std::string_view& in, std::string& out) {
    while (!in.empty()) {
        const Utf8Char next = nextUtf8(in);
        if (next.stop != ConversionStop::Done) return next.stop;
        const std::optional<std::uint16_t> code = sjisCodeOf(next.c);
        if (!code) return ConversionStop::Invalid;
        // A two-byte code goes out high byte first: 0x82A0 as 82 A0.
        if (*code > 0xFF) out += static_cast<char>(*code >> 8);
        out += static_cast<char>(*code & 0xFF);
        in.remove_prefix(next.length);
    }
    return ConversionStop::Done;
}

}  // namespace

ConversionStop TableConverter::convert(std::string_view& in, std::string& out) {
    return direction_ == Conversion::SjisToUtf8 ? decode(in, out) : encode(in, out);
}
