/*
 * Pins down how text becomes a 32-bit integer and back. One table drives both parsers, which must
 * agree on what is valid: parseInteger throws a GameError on bad text, where integerOf returns
 * nullopt. The last two tests cover the error's wording and the way back to text.
 */
#include "platform/integer.h"

#include <gtest/gtest.h>

#include "platform/error.h"

struct IntegerCase {
    const char* text;
    // When false, value is not looked at.
    bool valid;
    std::int32_t value;
};

class IntegerParsing : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerParsing, AcceptsOnlyPlainDecimalWithin32Bits) {
    const auto& c = GetParam();
    if (c.valid) {
        EXPECT_EQ(parseInteger(c.text), c.value);
        EXPECT_EQ(integerOf(c.text), c.value);
    } else {
        EXPECT_THROW(parseInteger(c.text), GameError);
        EXPECT_EQ(integerOf(c.text), std::nullopt);
    }
}

// The limits are tried from both sides: 2147483647 passes and 2147483648 does not. The lowest
// value is written as -2147483647 - 1 because 2147483648 does not fit an int before the minus
// applies.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerParsing,
    testing::Values(IntegerCase{"0", true, 0}, IntegerCase{"12", true, 12},
                    IntegerCase{"-7", true, -7}, IntegerCase{"007", true, 7},
                    IntegerCase{"-0", true, 0}, IntegerCase{"2147483647", true, 2147483647},
                    IntegerCase{"-2147483648", true, -2147483647 - 1},
                    IntegerCase{"2147483648", false, 0}, IntegerCase{"-2147483649", false, 0},
                    IntegerCase{"99999999999999999999", false, 0}, IntegerCase{"", false, 0},
                    IntegerCase{"-", false, 0}, IntegerCase{"+5", false, 0},
                    IntegerCase{" 5", false, 0}, IntegerCase{"5 ", false, 0},
                    IntegerCase{"12a", false, 0}, IntegerCase{"1.0", false, 0},
                    IntegerCase{"--1", false, 0}));

TEST(IntegerParsing, MessageNamesTheTextAndWhereItCameFrom) {
    try {
        parseInteger("12a", "line 7 of \"my.dat\"");
        FAIL() << "no error";
    } catch (const GameError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("'12a'"), std::string::npos) << message;
        EXPECT_NE(message.find("line 7 of \"my.dat\""), std::string::npos) << message;
    }
}

TEST(Decimal, PlainSignedDecimal) {
    EXPECT_EQ(decimal(0), "0");
    EXPECT_EQ(decimal(-2), "-2");
    EXPECT_EQ(decimal(1234567), "1234567");
    // The lowest value has no positive counterpart in 32 bits, so negating it first would
    // overflow.
    EXPECT_EQ(decimal(-2147483647 - 1), "-2147483648");
}
