/*
 * Checks how a line splits into fields, how a file's header, line ends and encoding are handled,
 * and where long fields are cut.
 */
#include "ide/project/keyword_file.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

TEST(KeywordFile, LinesSplitAsTheEditorReadsThem) {
    struct Case {
        const char* line;
        bool any;
        const char* name;
        const char* shortText;
        const char* longText;
        std::vector<std::string> more;
    } cases[] = {
        {"TM0, sfr , 8-bit timer // comment", true, "TM0", "sfr ", "8-bit timer ", {}},
        {",,X,,Y", true, "X", "Y", "", {}},
        {"NAME", true, "NAME", "", "", {}},
        {"   \t ", false, "", "", "", {}},
        {"   ,X", false, "", "", "", {}},
        {"// only a comment", false, "", "", "", {}},
        {"K,abcdefghij,long,four,five", true, "K", "abcdefg", "long", {"four", "five"}},
        // A double-byte character is not split by the cut to 7 bytes.
        {"K,abcdef\x95\x5c", true, "K", "abcdef", "", {}},
    };
    // The cases show that blanks are dropped before a field but kept behind it ("sfr "), and that
    // a blank first field means no record even when more fields follow.
    for (const auto& c : cases) {
        KeywordRecord r;
        ASSERT_EQ(ParseKeywordLine(c.line, r), c.any) << c.line;
        if (!c.any)
            continue;
        EXPECT_EQ(r.name, c.name) << c.line;
        EXPECT_EQ(r.shortText, c.shortText) << c.line;
        EXPECT_EQ(r.longText, c.longText) << c.line;
        EXPECT_EQ(r.moreTexts, c.more) << c.line;
        EXPECT_EQ(r.sourceFile, nullptr);
        EXPECT_EQ(r.line, 0);
    }
}

TEST(KeywordFile, TheHeaderMustBeExactAndTextsBecomeCp932) {
    std::vector<KeywordRecord> out;
    // The header differs only in the small "w" of "Keyword", which is enough to refuse the whole
    // text.
    ParseKeywordText("//KAV Tools Keyword File\r\nA,b\r\n", out);
    EXPECT_TRUE(out.empty());
    // UTF-8 file, mixed line ends (CR LF, LF CR, lone LF, zero byte).
    const char mixed[] = "//KAV Tools KeyWord File\r\nA,表示\n\rB\nC\0D";
    // The explicit length carries the zero byte inside the text along and leaves out the
    // terminator.
    ParseKeywordText(std::string(mixed, sizeof mixed - 1), out);
    ASSERT_EQ(out.size(), 4u);
    // Two characters of three UTF-8 bytes each have become two of two bytes.
    EXPECT_EQ(out[0].shortText, "\x95\x5c\x8e\xa6");
    EXPECT_EQ(out[1].name, "B");
    EXPECT_EQ(out[3].name, "D");
    // A file that is not UTF-8 is CP932 already.
    out.clear();
    ParseKeywordText("//KAV Tools KeyWord File\r\n\x95\x5c,x\r\n", out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].name, "\x95\x5c");
}

TEST(KeywordFile, LongFieldsAreCut) {
    KeywordRecord r;
    // These 6,003 bytes go straight to the line parser, so the line limit of ParseKeywordText
    // plays no part and the field limits alone bring 3,000 down to 1,999.
    std::string line = std::string(3000, 'n') + ",s," + std::string(3000, 'l');
    ASSERT_TRUE(ParseKeywordLine(line, r));
    EXPECT_EQ(r.name.size(), kKeywordNameMax);
    EXPECT_EQ(r.longText.size(), kKeywordLongMax);
}

} // namespace
} // namespace q3v::ide
