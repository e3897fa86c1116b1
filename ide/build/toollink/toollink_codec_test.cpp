// The argument texts: reading arguments, numbers and keywords, writing them, and the cuts
// that keep a text inside its buffer.
#include "ide/build/toollink/toollink_codec.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3v::ide::toollink {
namespace {

// Collects what Next() returns until it returns nullopt, so these tests also check that a reader
// comes to an end.
std::vector<std::string> All(std::string_view text) {
    ArgReader in(text);
    std::vector<std::string> out;
    // The loop tests the optional, not the string: "a," yields "a", then an empty argument that
    // still counts, and only then nullopt.
    while (std::optional<std::string> a = in.Next())
        out.push_back(*a);
    return out;
}

using Args = std::vector<std::string>;

// Commas outside quotes separate, so "a," gives two arguments and the empty text gives one. Blanks
// inside quotes stay, and text after a closing quote joins the same argument: "a"b reads as ab.
TEST(ToolLinkArgs, ReadsArgumentsByTheirRules) {
    const struct {
        const char* text;
        Args args;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a,b", {"a", "b"}},
        {"a,", {"a", ""}},
        {",b", {"", "b"}},
        {" \t\v\fa  ,  b \t", {"a", "b"}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\" a \" ,c", {" a ", "c"}},
        {"\"open", {"open"}},
        {"x y,z", {"x y", "z"}},
        {"\"a\"b,c", {"ab", "c"}},
        {"ｶﾀｶﾅ,日本語", {"ｶﾀｶﾅ", "日本語"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(All(c.text), c.args) << c.text;
}

TEST(ToolLinkArgs, LongArgumentsAreCutAtACharacter) {
    const std::string ascii(300, 'a');
    // Bytes past the limit are dropped, not handed out as another argument, so "b" is still the
    // second one.
    EXPECT_EQ(All(ascii + ",b"), (Args{std::string(255, 'a'), "b"}));
    // After "a", 84 three-byte characters end at byte 253; the 85th would end past 255.
    std::string wide = "a";
    // The leading "a" matters: 255 is 85 times 3, so without it the limit would fall on a
    // character boundary and the cut would not be tested.
    for (int i = 0; i < 100; ++i)
        wide += "日";
    const Args got = All(wide);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), 253u);
    EXPECT_EQ(got[0], wide.substr(0, 253));
    // A whole-text argument is cut the same way.
    const std::string quoted = "\"" + ascii + "\"";
    // The reader keeps only a view, so the quoted text has to be a named string that outlives it.
    ArgReader in(quoted);
    EXPECT_EQ(in.Whole(), std::string(255, 'a'));
}

TEST(ToolLinkArgs, WholeTextEndsBeforeTheNextQuote) {
    const struct {
        const char* text;
        const char* whole;
    } cases[] = {
        {"\"/w/a,b.prw\"", "/w/a,b.prw"},
        {"/w/a,b.prw", "/w/a,b.prw"},
        {"  \"/w/x.prw\",rest", "/w/x.prw"},
        {"", ""},
    };
    for (const auto& c : cases) {
        ArgReader in(c.text);
        EXPECT_EQ(in.Whole(), c.whole) << c.text;
        // This holds for the empty text too, where a fresh reader would still give one empty
        // argument.
        EXPECT_FALSE(in.Next()) << "nothing is left after the whole text";
    }
    // Keyword() takes "RUN" and its comma, so Whole() starts at the blank before the quote.
    ArgReader tgt("RUN, \"/w/main.c\"");
    EXPECT_EQ(tgt.Keyword({"RUN", "BREAK"}), 0);
    EXPECT_EQ(tgt.Whole(), "/w/main.c");
}

// "017" is 1 * 8 + 7 = 15, while "019" stops at the 9, which is no octal digit, and gives 1.
TEST(ToolLinkArgs, NumbersTakeBasePrefixesAndTheStar) {
    const struct {
        const char* arg;
        std::optional<uint32_t> value;
    } cases[] = {
        {"", 0u},
        {"0", 0u},
        {"42", 42u},
        {"0x1F", 0x1Fu},
        {"0X1f", 0x1Fu},
        {"017", 15u},
        {"019", 1u},
        {"12ab", 12u},
        {"0x", 0u},
        {"*", 0xFFFFFFFFu},
        {"4294967295", 0xFFFFFFFFu},
        {"99999999999", 0xFFFFFFFFu},
        {"abc", std::nullopt},
        {"-1", std::nullopt},
        {"**", std::nullopt},
        {"x1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumber(c.arg), c.value) << c.arg;
}

TEST(ToolLinkArgs, KeywordsWithoutCaseAndUnknownIsTheFirst) {
    EXPECT_EQ(FindKeyword("quit", {"SAVE", "QUIT"}), 1);
    EXPECT_EQ(FindKeyword("Menu_Off", {"MSG_ON", "MSG_OFF", "MENU_ON", "MENU_OFF"}), 3);
    // Index 0 means either the first word or no match, so callers cannot tell the two apart.
    EXPECT_EQ(FindKeyword("CLOSE", {"SAVE", "QUIT"}), 0);
    EXPECT_EQ(FindKeyword("", {"SAVE", "QUIT"}), 0);
    EXPECT_EQ(FindKeyword("QUITS", {"SAVE", "QUIT"}), 0);
}

TEST(ToolLinkArgs, WritesNumbersTextsAndQuotedTexts) {
    EXPECT_EQ(ArgWriter().Number(1).Text("OPEN").Str(), "0x1,OPEN");
    EXPECT_EQ(ArgWriter().Number(0xABCDEF).Str(), "0xabcdef");
    EXPECT_EQ(ArgWriter().Text("\"a\"b").Str(), "a");
    EXPECT_EQ(ArgWriter().Quoted("/w/a,b.prj").Number(3).Str(), "\"/w/a,b.prj\",0x3");
    EXPECT_EQ(ArgWriter().Quoted("x\"y").Str(), "\"x\"");
    EXPECT_EQ(ArgWriter().Text("").Text("b").Str(), "b") << "an empty first text leaves no comma";
}

TEST(ToolLinkArgs, WritingStopsAtTheCapacity) {
    EXPECT_EQ(ArgWriter(8).Text("ABCDEFGHIJ").Str(), "ABCDEFG");
    // Five bytes may be used: "ab" and the comma take three, which leaves two for "cd".
    EXPECT_EQ(ArgWriter(6).Text("ab").Text("cdef").Str(), "ab,cd");
    // A quoted text keeps its closing quote, so a reader never runs past it.
    EXPECT_EQ(ArgWriter(6).Quoted("abcdef").Str(), "\"abc\"");
    // One usable byte cannot hold both quotes, so nothing is written.
    EXPECT_EQ(ArgWriter(2).Quoted("abc").Str(), "");
    // Not half a character.
    EXPECT_EQ(ArgWriter(6).Text("日本").Str(), "日");
    // A long path through the 1000-byte text and back keeps its first 255 bytes.
    const std::string path = "/" + std::string(1200, 'p');
    const std::string text = ArgWriter().Quoted(path).Str();
    // Two quotes and 997 bytes of the path make 999, one less than the default capacity.
    EXPECT_EQ(text.size(), 999u);
    EXPECT_EQ(text.back(), '"');
    EXPECT_EQ(All(text), (Args{path.substr(0, 255)}));
}

TEST(ToolLinkArgs, RepliesAreCutToTheirBuffer) {
    // The buffer is filled with 'x' so that a missing NUL would show up in the comparison.
    char buf[5] = {'x', 'x', 'x', 'x', 'x'};
    WriteReply(buf, sizeof buf, "NORMAL");
    EXPECT_STREQ(buf, "NORM");
    WriteReply(buf, sizeof buf, "日本");
    EXPECT_STREQ(buf, "日");
    WriteReply(nullptr, 10, "x"); // no buffer: nothing written
    WriteReply(buf, 0, "x");
    EXPECT_STREQ(buf, "日");
}

} // namespace
} // namespace q3v::ide::toollink
