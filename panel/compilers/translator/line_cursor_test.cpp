/*
 * Checks the cursor by what each call returns and by what it leaves unread. The second test makes
 * many calls on one cursor, so each expectation depends on the position left by the calls before
 * it.
 */
#include "panel/compilers/translator/line_cursor.h"

#include <gtest/gtest.h>

namespace q3v::panel::translator {
namespace {

// The rest matters as much as the value: 1.50S loses its fraction but leaves only S, while the
// refused 99999999999 stays unread.
TEST(LineCursor, NumbersKeepTheirIntegerPartAndRefuseWhatIsNoNumber) {
    struct Case {
        const char* text;
        std::optional<int> value;
        const char* rest;
    } cases[] = {
        {"12,3", 12, ",3"},       {"  -7x", -7, "x"},        {"1.50S", 1, "S"},
        {"-", 0, ""},              {"x1", std::nullopt, "x1"}, {"99999999999", std::nullopt, "99999999999"},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        LineCursor cur(c.text);
        EXPECT_EQ(cur.number(), c.value) << c.text;
        EXPECT_EQ(cur.rest(), c.rest) << c.text;
    }
}

TEST(LineCursor, PortsTagsTextsAndTheEnd) {
    LineCursor c(" P12.3,SW_1 text more;c");
    const auto p = c.port();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text, "P12.3");
    EXPECT_EQ(p->major, 12);
    EXPECT_EQ(p->minor, 3);
    EXPECT_TRUE(p->dotted);
    EXPECT_TRUE(c.accept(","));
    EXPECT_EQ(c.tag(), "SW_1");
    EXPECT_TRUE(c.blank());
    EXPECT_FALSE(c.blank()) << "one run of blanks";
    EXPECT_EQ(c.text_to_end(), "text");
    // This call also skips the blank after "text", so the uncut rest begins at "more".
    EXPECT_FALSE(c.at_end());
    EXPECT_EQ(c.whole_rest(), "more;c");
    EXPECT_TRUE(c.at_end());

    LineCursor q("Q1 P 1 ;x");
    EXPECT_FALSE(q.port());
    EXPECT_EQ(q.next_char(), 'Q');
    EXPECT_EQ(q.number(), 1);
    // The failed call has passed the blank but put the P back.
    EXPECT_FALSE(q.port()) << "'P' must be followed directly by the number";
    EXPECT_EQ(q.rest(), "P 1 ;x");
    LineCursor e("  ;comment");
    EXPECT_TRUE(e.at_end());
    EXPECT_EQ(e.text_to_end(), "");
}

} // namespace
} // namespace q3v::panel::translator
