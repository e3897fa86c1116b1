/*
 * Checks format_checked against a table of texts with their arguments and expected results, then
 * against one argument much longer than the rest.
 */
#include "compiler/core/msg_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3v::core {
namespace {

// Good rows come first: -1 under %u gives 4294967295, so a signed argument is accepted and read as
// 32 bits. In the damaged rows the failing conversion must come out letter for letter.
TEST(FormatChecked, MatchedAndDamagedConversions) {
    struct Case {
        const char* fmt;
        std::vector<MsgArg> args;
        const char* want;
    } cases[] = {
        {"plain 100%%", {}, "plain 100%"},
        {"'%s' at %d", {"x", 12}, "'x' at 12"},
        {"%5d|%-4s|%04x|%X|%c", {-3, "ab", 255, 255u, 'Q'}, "   -3|ab  |00ff|FF|Q"},
        {"%lu %ld %hd", {7u, -7, 3}, "7 -7 3"},
        {"%u", {-1}, "4294967295"},
        {"%s", {nullptr}, "(null)"},
        {"%.2s", {"abcdef"}, "ab"},
        // Damaged texts: wrong kinds, missing arguments, unknown or unsafe conversions.
        {"%d %s", {"abc", 5}, "%d %s"},
        {"%s %s %s %s", {"a", "b", "c"}, "a b c %s"},
        {"%n%p%f", {1, 2, 3}, "%n%p%f"},
        {"%*d", {5, 6}, "%*d"},
        {"%9999d", {1}, "%9999d"},
        {"%.5000s", {"x"}, "%.5000s"},
        {"end %", {}, "end %"},
        {"%l", {1}, "%l"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_checked(c.fmt, c.args), c.want) << c.fmt;
}

TEST(FormatChecked, LongTextIsNotCut) {
    std::string big(2000, 'z');
    // MsgArg keeps just the pointer, so big has to outlive a.
    MsgArg a[] = {big.c_str()};
    EXPECT_EQ(format_checked("<%s>", a), "<" + big + ">");
}

} // namespace
} // namespace q3v::core
