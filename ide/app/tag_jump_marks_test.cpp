// The marks of a tag-jump format: both needed, either case, the last of each, and no mark
// made of a "$" before a character of more than one byte.
#include "ide/app/quillo_app.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

TEST(FindTagJumpMarks, PositionsOfTheLastMarks) {
    struct Case {
        const char* format;
        bool found;
        int file, line;
    } cases[] = {
        {"-g $F:$L", true, 3, 6},
        {"$f +$l", true, 0, 4},     // lower case
        {"+$L $F +$L", true, 4, 8}, // two line marks: the later one
        {"$F$F $L", true, 2, 5},
        {"$F only", false, -1, -1}, // no line mark: the file mark is not sought
        {"$L only", false, -1, 0},
        {"$Ｌ $F", false, -1, -1},     // full-width Ｌ is no mark
        {"ｴﾃﾞｨﾀ $F:$L", true, 16, 19}, // positions are bytes of the text
        {"$", false, -1, -1},
        {"$$L$F", true, 3, 1},
    };
    for (const Case& c : cases) {
        int file = 99, line = 99;
        EXPECT_EQ(CQuilloApp::FindTagJumpMarks(c.format, file, line), c.found) << c.format;
        EXPECT_EQ(file, c.file) << c.format;
        EXPECT_EQ(line, c.line) << c.format;
    }
}

TEST(FindTagJumpMarks, AnEmptyFormatLeavesThePositionsAlone) {
    int file = 7, line = 8;
    EXPECT_FALSE(CQuilloApp::FindTagJumpMarks("", file, line));
    EXPECT_EQ(file, 7);
    EXPECT_EQ(line, 8);
}

TEST(FindTagJumpMarks, ABrokenCharacterDoesNotSwallowTheMarksAfterIt) {
    // A lead byte without its continuation bytes counts as one character of its own.
    struct Case {
        std::string format;
        int file, line;
    } cases[] = {
        {"\xE3$L$F", 3, 1},
        {"\xF0\x9F$F$L", 2, 4},
        {"\xE3\x80\x80$L$F", 5, 3}, // a whole ideographic blank first
    };
    for (const Case& c : cases) {
        int file = 0, line = 0;
        EXPECT_TRUE(CQuilloApp::FindTagJumpMarks(c.format, file, line)) << c.format;
        EXPECT_EQ(file, c.file) << c.format;
        EXPECT_EQ(line, c.line) << c.format;
    }
}

} // namespace
} // namespace q3v::ide::app
