// The clipboard text form: line splitting, markers and the side table's block.
#include "ide/editor/clip_text.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

// Brackets make empty lines visible, and a cut line is marked after its bracket.
std::string Joined(std::string_view text, size_t max = 5119) {
    std::string s;
    for (const ClipLine& l : SplitClipLines(text, max)) s += "[" + l.text + (l.cut ? "]cut" : "]");
    return s;
}

TEST(ClipText, LineEndsAndTheZeroByte) {
    struct Case {
        std::string text;
        std::string lines;
    } cases[] = {
        {"a\r\nb\r\n", "[a][b]"},
        {"a\rb\r", "[a][b]"},
        {"a\nb", "[a][b]"},
        {"a\r\rb", "[a][][b]"},
        {"a\n\r\nb", "[a][][b]"},
        {std::string("a\r\n\0b", 5), "[a]"},
        {std::string("\0", 1), ""},
        {"", ""},
        {"\r\n", "[]"},
    };
    for (const auto& c : cases) EXPECT_EQ(Joined(c.text), c.lines) << c.text;
    // A double-byte character that would pass the limit goes whole.
    EXPECT_EQ(Joined("ab\x82\xA0z", 3), "[ab]cut");
    // Three single bytes fit in 4, but the character after them would end at 5, so both of its
    // bytes are dropped.
    EXPECT_EQ(Joined("abc\x82\xA0", 4), "[abc]cut");
}

TEST(ClipText, BreaksMarkersAndBalance) {
    EXPECT_TRUE(HasLineBreak("a\rb"));
    EXPECT_FALSE(HasLineBreak(std::string("a\0\nb", 4)));
    EXPECT_EQ(MarkerOf(";~{"), 1);
    EXPECT_EQ(MarkerOf(";~}x"), -1);
    EXPECT_EQ(MarkerOf(";~"), 0);
    EXPECT_EQ(OpenLayerBalance("t\r\n;~{\r\n;~{\r\nx\r\n;~}\r\n"), 1);
    EXPECT_EQ(OpenLayerBalance(";~}\r\n"), -1);
    // Bytes count as signed: 0xFF is -1 and cancels the 1.
    EXPECT_EQ(ByteSum("\xFF\x01"), 0);
    EXPECT_EQ(ByteSum("\x80"), uint16_t(-128));
}

TEST(ClipText, SideTableRoundTripAndDamagedBlocks) {
    ClipSideTable t;
    t.plain = false;
    // The second record's flags need more than 16 bits and its name is empty, so the upper half of
    // the field and a zero length are tried too.
    t.records = {{0x3, 5, 500, "main.c"}, {0x10000, 0, 0, ""}};
    const std::string block = EncodeSideTable(t);
    ClipSideTable back;
    ASSERT_TRUE(DecodeSideTable(block, back));
    EXPECT_EQ(back, t);
    // Each shorter block ends inside the header or a record, or where the count still promises a
    // record, and has to be refused.
    for (size_t cut = 0; cut < block.size(); ++cut)
        EXPECT_FALSE(DecodeSideTable(block.substr(0, cut), back)) << cut;
    EXPECT_FALSE(DecodeSideTable(block + "x", back));
    // The literal converts up to its first zero byte, so five bytes arrive: enough for the length
    // test, then refused for the tag.
    EXPECT_FALSE(DecodeSideTable("XXXX\x01\0\0\0\0", back));
}

} // namespace
} // namespace q3v::ide
