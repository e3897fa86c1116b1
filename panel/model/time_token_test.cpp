#include "panel/model/time_token.h"

#include <gtest/gtest.h>

#include <climits>

namespace q3v::panel {
namespace {

TEST(TimeToken, ReadsExactDecimalHundredths) {
    struct Case {
        const char* token;
        int units;
    } cases[] = {
        // Values a binary double times 100 would truncate one short.
        {"0.29S", 29}, {"1.15", 115}, {"0.57S", 57}, {"4.35S", 435}, {"1.13", 113},
        {"1.5", 150}, {".5", 50}, {"0.50S", 50}, {"1.00S", 100}, {"423.35S", 42335},
        {"7", 700}, {"7S", 700}, {"7.", 700}, {"0", 0}, {"0.00S", 0},
        // Digits past the hundredths are dropped, not rounded.
        {"1.239", 123}, {"0.999S", 99},
        {"  2.5S", 250}, {"+1.5", 150}, {"-1.5", -150},
        // No digits, or text after the number.
        {"", 0}, {"S", 0}, {"abc", 0}, {".", 0}, {"-", 0}, {"1.5.7", 150}, {"1.5 S", 150},
        {"1e2", 100}, {"1,5", 100},
        // The int range saturates instead of wrapping.
        {"21474836.47", INT_MAX}, {"21474836.48S", INT_MAX}, {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999.99", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadTimeToken(c.token), c.units) << '"' << c.token << '"';
}

TEST(TimeToken, FormatsSecondsAndHundredthsAndReadsBack) {
    struct Case {
        int seconds, hundredths;
        const char* text;
    } cases[] = {{0, 50, "0.50S"}, {423, 35, "423.35S"}, {0, 5, "0.05S"}, {3600, 0, "3600.00S"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTimeToken(c.seconds, c.hundredths), c.text);
        EXPECT_EQ(ReadTimeToken(c.text), c.seconds * 100 + c.hundredths) << c.text;
    }
}

} // namespace
} // namespace q3v::panel
