#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"

namespace {

struct Pair {
    const char* what;
    std::string sjis;
    std::string utf8;
};

// Texts that go both ways unchanged.
const Pair kRoundTrips[] = {
    {"plain ASCII", "START 123", "START 123"},
    {"empty", "", ""},
    {"kanji", "\x8E\x9E\x93\xC5", "時毒"},
    {"symbols", "\x81\x9D\x81\x7E\x81\x9A", "◎×★"},
    // 0x5C as the second byte must not be taken for a backslash.
    {"second byte 0x5C", "\x83\x5C\x95\x5C\x94\x5C", "ソ表能"},
    {"backslash and tilde stay ASCII", "dat\\my.dat~", "dat\\my.dat~"},
    {"half-width katakana", "\xB1\xB2\xB3\xDF", "ｱｲｳﾟ"},
    {"mixed", "map1-0 \x90\xAC\x90\xD1", "map1-0 成績"},
    {"ideographic space", "\x81\x40", "\xE3\x80\x80"},
};

class RoundTrip : public testing::TestWithParam<Pair> {};

TEST_P(RoundTrip, DecodesAndEncodesBack) {
    const Pair& p = GetParam();
    EXPECT_EQ(sjisToUtf8(p.sjis), p.utf8);
    EXPECT_EQ(utf8ToSjis(p.utf8), p.sjis);
}

INSTANTIATE_TEST_SUITE_P(TextCodec, RoundTrip, testing::ValuesIn(kRoundTrips));

// Bytes that do not decode become U+FFFD and the rest of the text still decodes.
const Pair kUndecodable[] = {
    {"lone lead byte at the end", "ab\x82", "ab\xEF\xBF\xBD"},
    {"byte that starts nothing", "a\x80z",
     "a\xEF\xBF\xBD"
     "z"},
    {"bad trail byte keeps the next character", "\x82\x20x", "\xEF\xBF\xBD x"},
    {"two bad bytes", "\xFF\xFF\x8E\x9E", "\xEF\xBF\xBD\xEF\xBF\xBD時"},
};

class Undecodable : public testing::TestWithParam<Pair> {};

TEST_P(Undecodable, BecomesReplacementCharacter) {
    EXPECT_EQ(sjisToUtf8(GetParam().sjis), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(TextCodec, Undecodable, testing::ValuesIn(kUndecodable));

// The refusal names the text, the first character Shift-JIS has no code for and its column,
// counted in characters.
TEST(TextCodec, UnencodableCharacterNamesTheTextTheCharacterAndItsColumn) {
    struct Case {
        std::string text;
        std::string told;
    };
    for (const Case& c :
         {Case{"score 한글", "\"한\" in column 7"}, Case{"ゲーム😀!", "\"😀\" in column 4"},
          Case{"bad \xC3 byte", "\"\xC3\" in column 5"}}) {
        try {
            utf8ToSjis(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const GameError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("\"" + c.text + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(c.told), std::string::npos) << message;
        }
    }
}

}  // namespace
