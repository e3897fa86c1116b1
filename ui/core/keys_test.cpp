#include "ui/core/keys.h"

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

struct NameCase {
    unsigned vk;
    bool named;
    const char* name; // KeyName's answer
    unsigned becomes;
};

// Every key the table names, the keys whose code changes, and neighbours that are not named.
constexpr NameCase kNameCases[] = {
    {8, true, "", 8},       {9, true, "", 9},       {16, true, "", 16},
    {17, true, "", 17},     {18, true, "", 18},     {19, true, "", 19},
    {20, true, "", 20},     {21, true, "", 21},     {27, true, "", 27},
    {32, true, "", 32},     {41, true, "", 41},     {43, true, "", 43},
    {45, true, "", 45},     {46, true, "", 46},     {47, true, "", 47},
    {33, true, "Page Up", 33},      {34, true, "Page Down", 34},
    {35, true, "End", 35},          {36, true, "Home", 36},
    {37, true, "Left Arrow", 37},   {38, true, "Up Arrow", 38},
    {39, true, "Right Arrow", 39},  {40, true, "Down Arrow", 40},
    {106, true, "*", 106},  {107, true, "+", 107},
    {109, true, "-", 109},  {189, true, "-", 109},
    {110, true, ".", 110},  {190, true, ".", 110},
    {111, true, "/", 111},  {191, true, "/", 111},
    {112, true, "", 0},
    {113, true, "F2", 113}, {117, true, "F6", 117}, {122, true, "F11", 122},
    {123, true, "F12", 123},
    {187, true, ";", 187},  {219, true, "[", 219},  {221, true, "]", 221},
    {220, false, "\\", 92},
    // Not named: the name is the character of the code, empty when it is none.
    {0, false, "", 0},      {12, false, "", 12},    {13, false, "", 13},
    {42, false, "*", 42},   {44, false, ",", 44},   {48, false, "0", 48},
    {57, false, "9", 57},   {61, false, "=", 61},   {91, false, "[", 91},
    {93, false, "]", 93},   {108, false, "l", 108}, {124, false, "|", 124},
    {135, false, "", 135},  {186, false, "", 186},  {188, false, "", 188},
    {192, false, "", 192},  {222, false, "", 222},  {255, false, "", 255},
};

TEST(KeyNames, TableOfNamedAndChangedKeys) {
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.vk);
        KeyLookup k = LookUpKey(c.vk);
        EXPECT_EQ(k.named, c.named);
        EXPECT_EQ(k.vk, c.becomes);
        EXPECT_EQ(KeyName(c.vk), c.name);
        if (c.named) EXPECT_EQ(k.name, c.name);
        else EXPECT_EQ(k.name, "");
    }
}

TEST(KeyNames, LettersDigitsAndNumberPad) {
    for (unsigned vk = kVkA; vk <= kVkZ; ++vk) {
        EXPECT_FALSE(LookUpKey(vk).named);
        EXPECT_EQ(KeyName(vk), std::string(1, char('A' + (vk - kVkA))));
    }
    for (unsigned d = 0; d < 10; ++d) {
        EXPECT_EQ(KeyName(kVk0 + d), std::string(1, char('0' + d)));
        KeyLookup pad = LookUpKey(kVkNumpad0 + d);
        EXPECT_FALSE(pad.named);
        EXPECT_EQ(pad.vk, kVk0 + d);
        EXPECT_EQ(KeyName(kVkNumpad0 + d), std::string(1, char('0' + d)));
    }
    EXPECT_FALSE(LookUpKey(kVkF1 + 12).named); // F13 and beyond are not named
}

TEST(KeyNames, ModifierPrefixOrderIsCtrlAltShift) {
    const char* expected[8] = {"",           "Ctrl+",     "Shift+",      "Ctrl+Shift+",
                               "Alt+",       "Ctrl+Alt+", "Alt+Shift+", "Ctrl+Alt+Shift+"};
    for (unsigned char m = 0; m < 8; ++m) EXPECT_EQ(ModifierPrefix(m), expected[m]) << int(m);
}

} // namespace
} // namespace q3v::ui
