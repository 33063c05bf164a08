// The browser build's Shift-JIS tables against the iconv they were taken from: every text must
// come out the same, including the bytes that do not decode and the characters with no code.
#include "platform/table_converter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "platform/iconv_converter.h"

namespace {

// The encoded text, or nothing when the converter refuses it.
template <class Converter>
std::optional<std::string> encoded(std::string_view utf8) {
    try {
        return encodeSjisWith<Converter>(utf8);
    } catch (const GameError&) {
        return std::nullopt;
    }
}

void expectSameDecoding(const std::string& sjis) {
    ASSERT_EQ(decodeSjisWith<TableConverter>(sjis), decodeSjisWith<IconvConverter>(sjis))
        << testing::PrintToString(sjis);
}

void expectSameEncoding(const std::string& utf8) {
    ASSERT_EQ(encoded<TableConverter>(utf8), encoded<IconvConverter>(utf8))
        << testing::PrintToString(utf8);
}

std::string utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

TEST(TableConverter, DecodesEveryOneAndTwoByteTextAsIconv) {
    for (int first = 0; first < 256; ++first) {
        expectSameDecoding(std::string(1, static_cast<char>(first)));
        for (int second = 0; second < 256; ++second) {
            expectSameDecoding({static_cast<char>(first), static_cast<char>(second)});
        }
    }
}

TEST(TableConverter, EncodesEveryCharacterAsIconv) {
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        expectSameEncoding(utf8Of(c));
    }
    expectSameEncoding(utf8Of(0x1F600));  // beyond the BMP: no code
}

// Malformed UTF-8 is refused, as iconv refuses it.
TEST(TableConverter, RefusesMalformedUtf8AsIconv) {
    for (const std::string text : {
             "\xC0\x81",          // overlong 'A'
             "\xE0\x80\x81",      // overlong
             "\xED\xA0\x80",      // a surrogate
             "\xF4\x90\x80\x80",  // past U+10FFFF
             "\xE3\x81",          // cut off
             "\x80",              // a trail byte alone
             "ok\xFF",
         }) {
        expectSameEncoding(text);
    }
}

// Longer texts of codes, stray lead bytes and ASCII mixed at random.
TEST(TableConverter, MixedTextsComeOutAsWithIconv) {
    std::mt19937 random(26);
    const auto anyByte = [&] { return static_cast<char>(random() % 256); };
    for (int n = 0; n < 20000; ++n) {
        std::string sjis;
        const int length = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i) sjis += anyByte();
        expectSameDecoding(sjis);
        // Whatever decoded is text a player may write back.
        const std::string utf8 = decodeSjisWith<IconvConverter>(sjis);
        expectSameEncoding(utf8);
    }
}

}  // namespace
