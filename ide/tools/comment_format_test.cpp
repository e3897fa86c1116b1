/*
 * Runs the count and the expansion over one table, with a text that itself holds a percent sign.
 */
#include "ide/tools/comment_format.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

TEST(CommentFormat, PlaceholdersAndExpansion) {
    // "%s%s" counts 2 but has only its first placeholder replaced; in "100% %s" the percent before
    // the space is passed over.
    struct Case {
        const char* format;
        int count;
        const char* expanded; // with "a%d.c"
    } cases[] = {
        {"/* %s */", 1, "/* a%d.c */"},
        {"; %S", 1, "; a%d.c"},
        {"%s%s", 2, "a%d.c%s"},
        {"100% %s", 1, "100% a%d.c"},
        {"none", 0, "none"},
        {"%", 0, "%"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountCommentPlaceholders(c.format), c.count) << c.format;
        EXPECT_EQ(ExpandCommentFormat(c.format, "a%d.c"), c.expanded) << c.format;
    }
}

} // namespace
} // namespace q3v::ide
