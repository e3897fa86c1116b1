/*
 * Checks the operand rewriting with its counters, the define table and the line writer. The table
 * test joins all three parts: a counter above zero picks its row, the row's format makes the text
 * and WriteLine ends it.
 */
#include "panel/compilers/cc/usage.h"

#include <gtest/gtest.h>

#include <sstream>

#include "panel/compilers/cc/write_line.h"

namespace q3v::panel::cc {
namespace {

TEST(AdjustOperand, KeysSwitchesAndPortCasts) {
    struct Case {
        const char* text;
        const char* adjusted;
        int keys, switches;
    };
    const Case cases[] = {
        {"KEY1", "BUTTON1", 1, 0},
        {"KEY1,KEY2", "BUTTON1,BUTTON2", 1, 0}, // counted once per call
        {"SW3", "SWITCH3", 0, 1},
        {"KEY1,SW2", "BUTTON1,SWITCH2", 1, 1},
        {"P3.2", "(UCHAR)P3.2", 0, 0},
        {"F0001", "F0001", 0, 0},
        {"", "", 0, 0},
        {"SWKEY", "SWITCHBUTTON", 1, 1},
        {"pKEY", "pBUTTON", 1, 0}, // only a capital P is a port
    };
    for (const auto& c : cases) {
        // New counters per case, so the expected counts are those of a single call.
        UsageCounters usage;
        EXPECT_EQ(AdjustOperand(c.text, usage), c.adjusted) << c.text;
        EXPECT_EQ(usage.m_nKeyUses, c.keys) << c.text;
        EXPECT_EQ(usage.m_nSwitchUses, c.switches) << c.text;
    }
}

TEST(UsageCounters, DoNotWrapPastAByte) {
    UsageCounters usage;
    // 300 is past 255; a counter of one byte would end at 44.
    for (int i = 0; i < 300; ++i)
        AdjustOperand("KEY", usage);
    EXPECT_EQ(usage.m_nKeyUses, 300);
}

TEST(UsageCounters, DefinesFormatEachCounter) {
    UsageCounters usage;
    usage.m_nSegUses = 200;
    usage.m_nWebOutUses = 1;
    std::ostringstream out;
    // The output follows the table, not the order of assignment: WEBOUT_USED comes before
    // SEG_4_USED, and counters at zero leave no line.
    for (const auto& row : kCounterRows)
        if (usage.*row.counter > 0) {
            char line[64];
            std::snprintf(line, sizeof line, row.define, usage.*row.counter);
            WriteLine(out, line);
        }
    EXPECT_EQ(out.str(), "#define\tWEBOUT_USED\t\t(1)\r\n#define\tSEG_4_USED\t\t(200)\r\n");
    // One row for each field of UsageCounters; a new counter needs a row and a new number here.
    EXPECT_EQ(kCounterRows.size(), 13u);
}

TEST(WriteLine, EmptyTextsAndLineEnds) {
    struct Case {
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"", ""},
        {"\r\n", "\r\n"},
        {"{", "{\r\n"},
        {"\tA;\r\n\tB;", "\tA;\r\n\tB;\r\n"},
        {"100% \"%s\"", "100% \"%s\"\r\n"},
        {std::string(3000, 'x'), std::string(3000, 'x') + "\r\n"}, // no length limit
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        EXPECT_TRUE(WriteLine(out, c.text));
        EXPECT_EQ(out.str(), c.written);
    }
    std::ostringstream failed;
    // A stream that has already failed must be reported, even though the text itself is fine.
    failed.setstate(std::ios::badbit);
    EXPECT_FALSE(WriteLine(failed, "x"));
}

} // namespace
} // namespace q3v::panel::cc
