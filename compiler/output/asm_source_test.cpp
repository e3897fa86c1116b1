/*
 * Checks the header directives and the NAME line as exact text, so a changed tab, digit count or
 * line break fails. The first test runs a table of settings, and the second calls name_line
 * directly.
 */
#include "compiler/output/asm_source.h"

#include <gtest/gtest.h>

namespace q3v::lo::test {
namespace {

TEST(AsmSource, HeaderDirectivesFollowDebugKanjiAndCounters) {
    struct Case {
        // Only debug value 1 gives $DEBUG here: 0 has bit 0 clear, and 2 and 3 have bit 1 set.
        // Kanji values 0 and 3 print no line.
        std::uint8_t debug, kanji;
        bool errors, warnings;
        const char* debug_line;
        const char* kanji_line;
        // Errors count 1 and warnings 2, so both together give 3, printed as 03H.
        unsigned state;
    } cases[] = {
        {0, 1, false, false, "$NODEBUG\n", "$KANJICODE NONE\n", 0},
        {1, 2, true, false, "$DEBUG\n", "$KANJICODE SJIS\n", 1},
        {2, 4, false, true, "$NODEBUG\n", "$KANJICODE EUC\n", 2},
        {3, 3, true, true, "$NODEBUG\n", "", 3},
        {0, 0, false, false, "$NODEBUG\n", "", 0},
    };
    for (const Case& c : cases) {
        AsmHeader h{"q3v0b48", c.debug, c.kanji, 0x0370, 0x12, 0x1000, c.errors, c.warnings};
        char tol[96];
        std::snprintf(tol, sizeof tol, "$TOL_INF\t03FH, 0370H, 0%XH, 012H, 01000H\n", c.state);
        EXPECT_EQ(header_directives(h), std::string("$PROCESSOR(q3v0b48)\n") + c.debug_line +
                                            "$NODEBUGA\n" + c.kanji_line + tol)
            << int(c.debug) << "/" << int(c.kanji);
    }
}

TEST(AsmSource, NameLineOnlyWhenTheModuleNameDiffers) {
    EXPECT_EQ(name_line("src/unit.c", "unit", false), "\n");
    EXPECT_EQ(name_line("src/unit.c", "UNIT", false), "\n\tNAME\tUNIT\n");
    EXPECT_EQ(name_line("src/unit.c", "other", false), "\n\tNAME\tother\n");
    EXPECT_EQ(name_line("src/unit.c", "other", true), "\n");
}

} // namespace
} // namespace q3v::lo::test
