/*
 * Checks how titles are cleaned and cut, and how local names count up in hexadecimal, with a
 * separate counter for each prefix.
 */
#include "asm/assembler/include.h"
#include "asm/assembler/list_file.h"
#include "asm/assembler/macros.h"

#include <gtest/gtest.h>

namespace q3v::asm_ {
namespace {

TEST(ListTitle, ControlCharactersAndLimit) {
    EXPECT_EQ(clean_title("a\tb\rc\x01"
                          "d\x7F",
                          72),
              "a bc!d!");
    EXPECT_EQ(clean_title("abcdef", 3), "abc");
}

TEST(LocalNames, CountsInHexAndWraps) {
    LocalNames n;
    bool wrapped = false;
    EXPECT_EQ(n.next(false, wrapped), "??RA0000");
    for (int i = 1; i < 10; ++i)
        n.next(false, wrapped);
    EXPECT_EQ(n.next(false, wrapped), "??RA000A");
    EXPECT_EQ(n.next(true, wrapped), "?LRA0000"); // its own counter
    // Numbers 0 to 10 are used by now, so this loop hands out 000B to FFFE. The next call gives
    // FFFF, which is the one that reports the wrap.
    for (int i = 11; i < 0xFFFF; ++i)
        n.next(false, wrapped);
    EXPECT_FALSE(wrapped);
    EXPECT_EQ(n.next(false, wrapped), "??RAFFFF");
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(n.next(false, wrapped), "??RA0000");
    n.reset();
    EXPECT_EQ(n.next(true, wrapped), "?LRA0000");
}

} // namespace
} // namespace q3v::asm_
