#include "panel/compilers/cc/fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3v::panel::cc {
namespace {

TEST(TakeFields, SuccessiveTakesAndTheRest) {
    struct Case {
        std::string operands;
        std::vector<int> takes;
        std::vector<std::string> taken;
        std::string rest;
    };
    const Case cases[] = {
        {"a,b,c,d", {1, 1}, {"a", "b"}, "c,d"},
        {"a,b,c,d", {2}, {"a,b"}, "c,d"},
        {"a,b,c,d", {4}, {"a,b,c,d"}, ""}, // fewer commas than asked: all of it
        {"a,b", {0}, {"a,b"}, ""},         // 0 takes all as well
        {"a,b", {-1}, {"a,b"}, ""},
        {" a , b,", {1, 1}, {" a ", " b"}, ""}, // not trimmed; a trailing comma leaves ""
        {"", {1, 3}, {"", ""}, ""},
        {",,x", {1, 1}, {"", ""}, "x"},
    };
    for (const auto& c : cases) {
        std::string text = c.operands;
        std::vector<std::string> taken;
        for (int n : c.takes)
            taken.push_back(TakeFields(text, n));
        EXPECT_EQ(taken, c.taken) << c.operands;
        EXPECT_EQ(text, c.rest) << c.operands;
    }
}

TEST(PortNumberText, DigitsReadAsOneNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"P7.0", "70"}, {"P0.2", "2"},         {"P00.0", "0"},   {"PX", "0"},
        {"", "0"},      {"P14.3,PU1", "1431"}, {"P12.7", "127"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(PortNumberText(text), expected) << text;
    EXPECT_EQ(DigitsOf("P0.2"), "02");
    EXPECT_EQ(DigitsOf("PX"), "");
}

TEST(DecimalValue, UsualRule) {
    const std::pair<const char*, int> cases[] = {
        {"12", 12},
        {"  -7x", -7},
        {"+3", 3},
        {"x1", 0},
        {"", 0},
        {"050", 50},
        {"\t9 9", 9},
        {"99999999999999", 2147483647},
        {"-99999999999999", -2147483647 - 1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DecimalValue(text), expected) << text;
}

TEST(FirstToken, EndsAtTabOrBlankWhicheverFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"DGIN 0 0 P0.0", "DGIN"}, {"  \tANDF\tF1,F2", "ANDF"},
        {"A\tB C", "A"},           {"A B\tC", "A"},
        {"NOBLANK", ""},           {"", ""},
    };
    for (const auto& [line, name] : cases)
        EXPECT_EQ(FirstToken(line), name) << line;
}

TEST(SplitPartLine, KindCountsAndOperands) {
    struct Case {
        const char* line;
        const char* kind;
        int first, second;
        const char* operands;
    };
    const Case cases[] = {
        {"\tCOMP 8 0 a,b,c", "COMP", 8, 0, "a,b,c"},
        {"URX6  3 2 x y", "URX6", 3, 2, "x y"},
        {"TIM 1 P0.0,1", "TIM", 1, 0, "P0.0,1"}, // second count without a blank: 0, keeps text
        {"DLY x", "DLY", 0, 0, "x"},
        {"K -2 +4 r", "K", -2, 4, "r"},
    };
    for (const auto& c : cases) {
        const PartLine part = SplitPartLine(c.line);
        EXPECT_EQ(part.kind, c.kind) << c.line;
        EXPECT_EQ(part.first, c.first) << c.line;
        EXPECT_EQ(part.second, c.second) << c.line;
        EXPECT_EQ(part.operands, c.operands) << c.line;
    }
}

} // namespace
} // namespace q3v::panel::cc
