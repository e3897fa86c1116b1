#include "ide/util/ascii_case.h"

#include <gtest/gtest.h>

#include <clocale>

namespace q3v::ide {
namespace {

// Names meet across case, bytes above 0x7F are never letters (in any locale the process runs
// under), and lengths must agree.
TEST(AsciiCase, FoldsOnlyTheAsciiLetters) {
    std::setlocale(LC_ALL, "C.UTF-8");
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"Main.C", "main.c", true},     {"", "", true},
        {"abc", "abcd", false},         {"\xC0x", "\xE0X", false}, // Latin-1 A-grave is no letter here
        {"[Z]", "[z]", true},           {"@", "`", false},         // the bytes around A-Z and a-z
        {"\x83\x41", "\x83\x61", true}, // the fold is by byte: a CP932 trail byte is a byte too
    };
    for (const Case& c : cases) EXPECT_EQ(EqualNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(LowerAscii("ABC\xC0z[@"), "abc\xC0z[@");
    EXPECT_EQ(UpperAscii("abc\xE0Z`{"), "ABC\xE0Z`{");
    EXPECT_TRUE(EndsWithNoCase("one.QLW", ".qlw"));
    EXPECT_FALSE(EndsWithNoCase("qlw", ".qlw"));
    EXPECT_TRUE(EndsWithNoCase("x", ""));
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace q3v::ide
