/*
 * Checks path quoting, splitting at commas outside quotes, and joining, with a table for the split
 * cases.
 */
#include "plugins/compiler/options/cc_text.h"

#include <gtest/gtest.h>

namespace q3v::ccq3v0p {
namespace {

TEST(CCText, QuotingAndQuotedSplits) {
    EXPECT_EQ(QuotePathIfBlank("my inc"), "\"my inc\"");
    EXPECT_EQ(QuotePathIfBlank("inc"), "inc");
    EXPECT_EQ(QuotePathIfBlank("\"a b\""), "\"\"a b\"\""); // quotes already there are kept
    struct Case {
        const char* text;
        plugin::StringList pieces;
    };
    // An empty piece between commas is kept, but a comma at the end adds none, so "," gives one
    // empty piece and "" gives none. An unclosed quote runs to the end of the text.
    const Case cases[] = {
        {"A,\"B,C\",D", {"A", "\"B,C\"", "D"}},
        {"A,,B", {"A", "", "B"}},
        {"A,B,", {"A", "B"}},
        {",", {""}},
        {"", {}},
        {"\"open,end", {"\"open,end"}},
        {"表,示", {"表", "示"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitQuoted(c.text, ','), c.pieces) << c.text;
    EXPECT_EQ(JoinQuoted({"inc", "my inc"}, ","), "inc,\"my inc\"");
}

} // namespace
} // namespace q3v::ccq3v0p
