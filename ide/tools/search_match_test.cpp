/*
 * Runs the matching layer on single lines, with neither a document nor a host. Each table row sets
 * the checks of a new engine, takes them as options, prepares the pattern, loads the line and
 * compares the match; that order is required, because each step reads what the one before it left.
 * The other tests cover the column map, the escapes, the pattern limit and patterns made of
 * anchors alone. Texts are written in UTF-8 and converted to cp932 wherever bytes are counted.
 */
#include "ide/tools/search_engine.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace q3v::ide {
namespace {

// Expected columns and lengths count cp932 bytes: two for a full-width character, one for
// half-width katakana.
std::string Sj(std::string_view utf8) { return platform::utf8_to_cp932(utf8).value(); }

// The same number as the whole-line start column, but used in the `column` field for rows that
// must not match.
constexpr int kNone = -1;

// A missing letter selects the opposite: without w widths stay distinct, without i case counts,
// without u the search goes down.
struct Row {
    const char* flags;    // r regex, w width folded, i case folded, W whole word, u up
    const char* pattern;  // UTF-8
    const char* line;     // UTF-8
    int startColumn;      // -1: the whole line
    int column;           // kNone, kMatchNothingToSearch, or the document column
    int length;           // in document columns
};

// An example with the map is "wu" with ｶﾞ over ガガ: the line folds to four bytes with the map 0, 0,
// 2, 2, 4. The last hit covers bytes 2 to 4, hence column 2 and length 2.
const Row kRows[] = {
    // case folding
    {"i", "abc", "xABC", -1, 1, 3},
    {"", "abc", "ABC", -1, kNone, 0},
    {"i", "@", "`", -1, kNone, 0},
    {"i", "`", "@", -1, kNone, 0},
    {"i", "ｂ", "ｂ", -1, 0, 2},  // double-byte letters are never case-folded
    {"i", "ｂ", "Ｂ", -1, kNone, 0},
    // width folding
    {"w", "ABC", "ＡＢＣ", -1, 0, 6},
    {"wi", "ab", "ＡＢ", -1, 0, 4},
    {"w", "ｶﾞ", "xガ", -1, 1, 2},
    {"w", "ガ", "ｶﾞ", -1, 0, 2},
    {"w", "ｶ", "ガ", -1, kNone, 0},
    {"w", "ｶ", "カ", -1, 0, 2},
    {"", "ｶ", "カ", -1, kNone, 0},
    {"w", "ｶ", "か", -1, kNone, 0},  // hiragana fold only for keyword grouping
    {"wu", "ｶﾞ", "ガガ", -1, 2, 2},
    {"w", "b", "ａb", -1, 2, 1},
    {"w", "\\", "￥", -1, 0, 2},
    {"w", "\\", "＼", -1, kNone, 0},
    {"w", "\"\"", "“”", -1, 0, 4},
    // whole words
    {"W", "ab", "x ab;", -1, 2, 2},
    {"W", "ab", "漢ab", -1, 2, 2},
    {"W", "ab", "abc", -1, kNone, 0},
    {"W", "ab", "_ab", -1, kNone, 0},
    {"W", "漢字", "漢字です", -1, 0, 4},
    {"W", "漢字", "漢字語", -1, kNone, 0},
    {"W", "ab", "xab", 1, 1, 2},    // the text starts at the start column
    {"Wu", "ab", "abx", 2, 0, 2},   // ... and ends there going up
    {"rW", "ab", "abc", -1, 0, 2},  // no whole-word rule for regular expressions
    // escapes
    {"", "\\t", "a\\tb", -1, 1, 2},
    {"r", "\\t", "a\tb", -1, 1, 1},
    {"r", "a\\q", "xa", -1, 1, 1},
    {"r", "\\$", "a$b", -1, 1, 1},
    {"r", "\\$", "$$", -1, 0, 1},
    {"r", "abc$", "abcabc", -1, 3, 3},
    {"r", "abc$", "abcx", -1, kNone, 0},
    {"r", "表$", "表表", -1, 2, 2},
    {"r", "ソ$", "ソソ", -1, 2, 2},
    {"r", "\\\\$", "a\\", -1, 1, 1},
    {"r", "\\\\$", "\\$", -1, kNone, 0},
    {"r", "\\(a\\)", "(a)", -1, 0, 3},
    // full-width operators when width is folded
    {"rw", "a＊", "baaa", -1, 1, 3},
    {"r", "a＊", "xa＊", -1, 1, 3},
    {"rw", "（a｜b）＋", "xabba", -1, 1, 4},
    // anchors
    {"r", "^", "abc", -1, 0, 0},
    {"r", "$", "abc", -1, 3, 0},
    {"r", "^$", "", -1, 0, 0},
    {"r", "^$", "a", -1, kNone, 0},
    {"r", "^", "abc", 1, kNone, 0},
    {"r", "^a", "ba", -1, kNone, 0},
    {"r", "^a", "ab", -1, 0, 1},
    {"ru", "^b", "ba", -1, 0, 1},
    {"r", "a", "", -1, kMatchNothingToSearch, 0},
    {"r", "a|b", "xxb", 1, 2, 1},
    // start-column limits
    {"", "a", "abca", 1, 3, 1},
    {"u", "a", "abca", 3, 0, 1},
    {"u", "a", "abca", 0, kNone, 0},
    {"u", "ca", "abca", 3, kNone, 0},
    {"ru", "ab*$", "abbxab", 3, kNone, 0},
    {"ru", "c$", "abc", 3, 2, 1},
    {"r", "b$", "abb", 2, 2, 1},
    // double-byte text
    {"", "\\", "表", -1, kNone, 0},
    {"", "表", "a表", -1, 1, 2},
    {"r", "ポ", "ポ", -1, 0, 2},
    {"r", "\\|", "ポ", -1, kNone, 0},
};

bool Has(const char* flags, char c) { return std::string_view(flags).find(c) != std::string_view::npos; }

TEST(SearchMatch, Table) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(std::string("[") + r.flags + "] /" + r.pattern + "/ over \"" + r.line +
                     "\" from " + std::to_string(r.startColumn));
        // A new engine for each row keeps anchors, map and options from reaching the next one.
        CSearchEngine e;
        e.m_Special = Has(r.flags, 'r');
        e.m_Double = !Has(r.flags, 'w');
        e.m_MatchCase = !Has(r.flags, 'i');
        e.m_WholeWord = Has(r.flags, 'W');
        e.m_Direction = !Has(r.flags, 'u');
        // The matching code reads the copies made here, not the checks set above.
        e.TakeOptions();
        ASSERT_TRUE(e.PreparePattern(Sj(r.pattern)));
        const std::string line = Sj(r.line);
        int start = r.startColumn;
        // MatchInLine refuses ^ going down unless the start is exactly 0, so -1 cannot be passed
        // on. Going up it stays -1, which LoadText takes as the line's end.
        if (start < 0 && e.m_wDirection) start = 0;
        const int n = e.LoadText(line, start);
        // -99 is no possible column, so a failure message shows whether one was stored.
        int column = -99, rx = 0;
        const int rc = e.MatchInLine(&column, &rx, n, start);
        if (r.column == kNone) {
            EXPECT_EQ(rc, kMatchNone) << column;
        } else if (r.column == kMatchNothingToSearch) {
            EXPECT_EQ(rc, kMatchNothingToSearch);
        } else {
            ASSERT_EQ(rc, kMatchFound);
            EXPECT_EQ(column, r.column);
            // rx is not compared here; it counts normalised bytes and differs from the column
            // length when widths fold.
            EXPECT_EQ(e.MatchLength(), r.length);
        }
    }
}

TEST(SearchMatch, NormalizeKeepsAColumnMapAndStopsAtALoneFirstByte) {
    CSearchEngine e;
    e.m_Double = 0;
    e.m_MatchCase = 0;
    e.TakeOptions();
    std::string out;
    std::vector<uint16_t> map;
    // 0x83 is a first byte with nothing after it.
    const std::string in = Sj("ガaｶ") + "\x83";
    EXPECT_EQ(e.NormalizeText(out, in, 1, 100, &map, 10), 4);
    EXPECT_EQ(out, Sj("ｶﾞAｶ"));
    // With base 10, ガ gives two bytes at 10, a is at 12 and ｶ at 13. The lone first byte at 14
    // ends the copy, and 14 becomes the closing entry.
    EXPECT_EQ(map, (std::vector<uint16_t>{10, 10, 12, 13, 14}));
    // Kind 2 (hiragana) only when the limit allows it.
    EXPECT_EQ(e.NormalizeText(out, Sj("かa"), 1, 100), 3);
    // With limit 1 か keeps its two bytes, which makes three with the A; with limit 2 it folds to
    // one, which makes two.
    EXPECT_EQ(e.NormalizeText(out, Sj("かa"), 2, 100), 2);
    EXPECT_EQ(out, Sj("ｶA"));
}

TEST(SearchMatch, EscapesInBothModes) {
    struct Case {
        const char* in;
        bool regex;
        const char* out;
    };
    // The last case is one double-byte character whose second byte equals a backslash. The n after
    // it must stay a letter and not become a line break.
    const Case cases[] = {
        {"a\\\\b\\n\\tc", false, "a\\b\n\tc"}, {"a\\$\\(\\)\\*\\+\\\\\\^\\|", true, "a\\$\\(\\)\\*\\+\\\\\\^\\|"},
        {"a\\tb", true, "a\tb"},           {"a\\nb", true, "a"},
        {"a\\qb", false, "a"},             {"ab\\", false, "ab"},
        {"\x95\x5C" "n", false, "\x95\x5C" "n"},
    };
    for (const Case& c : cases) {
        std::string t = c.in;
        CSearchEngine::ProcessEscapes(t, c.regex);
        EXPECT_EQ(t, c.out) << c.in;
    }
}

TEST(SearchMatch, PatternPreparation) {
    CSearchEngine e;
    e.m_Special = 1;
    e.TakeOptions();
    for (const char* bad : {"a**", "*a", "(ab", "ab)", "a|*"}) EXPECT_FALSE(e.PreparePattern(bad)) << bad;
    // 200 bytes at most; a first byte at byte 199 is left out.
    const std::string cut = std::string(199, 'a') + "\x95\x5C";
    // The text is 201 bytes long and byte 199 is a first byte, so the character is dropped whole.
    EXPECT_EQ(CSearchEngine::CutToBuffer(cut).size(), 199u);
    EXPECT_EQ(CSearchEngine::CutToBuffer(std::string(250, 'a')).size(), 200u);
    // The explicit length keeps the NUL inside the string; without it the literal would already
    // end there.
    EXPECT_EQ(CSearchEngine::CutToBuffer(std::string("ab\0cd", 5)), "ab");
    // The search buffer is the pattern when none is given, and becomes the search string.
    e.m_wSpecial = 0;
    e.SetSearchBuffer("xyz");
    ASSERT_TRUE(e.PreparePattern());
    EXPECT_EQ(e.Pattern(), "xyz");
    EXPECT_EQ(e.m_searchString, "xyz");
    // Anchors only.
    e.m_wSpecial = 1;
    // Both anchors are taken off and nothing is left to compile, which still counts as a usable
    // pattern.
    ASSERT_TRUE(e.PreparePattern("^$"));
    EXPECT_TRUE(e.StartAnchor());
    EXPECT_TRUE(e.EndAnchor());
    EXPECT_TRUE(e.Pattern().empty());
}

} // namespace
} // namespace q3v::ide
