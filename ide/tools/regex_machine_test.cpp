/*
 * Checks the pattern machine against a hand-written table, its state and memory limits, and the C
 * library's extended regular expressions. The generated tests use fixed seeds, so a failure
 * repeats on the next run. They also count how many cases were really compared, because a test
 * that skipped nearly everything would otherwise pass. The two filters that let a caller skip
 * text, the required bytes and the one-pass scan, are judged by the matches MatchPattern finds.
 */
#include "ide/tools/regex_machine.h"

#include <gtest/gtest.h>
#include <regex.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>

namespace q3v::ide {
namespace {

using namespace std::string_view_literals;

constexpr int kFails = -2;  // the pattern does not compile
constexpr int kNone = -1;   // compiles, no match

// The views let a row hold a zero byte: with the sv suffix a literal keeps its full length, while
// a plain literal would be cut at the first zero.
struct Row {
    std::string_view pattern;
    std::string_view text;
    bool down;
    bool startAnchor;
    bool endAnchor;
    bool lineEnd;
    int start;  // kFails, kNone or the match start
    // Read only when start is a real position.
    int length;
};

// CP932: 表 = 95 5C, ポ = 83 7C, ソ = 83 5C.
const Row kRows[] = {
    {"ab|cd", "xxcd", true, false, false, true, 2, 2},
    {"ab|cd", "abcd", false, false, false, true, 2, 2},
    {"(ab)+", "ababab", true, false, false, true, 0, 6},
    {"(ab)+", "ababab", false, false, false, true, 4, 2},
    {"a(b|)c", "ac", true, false, false, true, 0, 2},
    {"a(b|)c", "xabc", true, false, false, true, 1, 3},
    {"()", "abc", true, false, false, true, kNone, 0},
    {"()", "abc", false, false, false, true, 2, 0},
    {"a*", "baaa", true, false, false, true, 1, 3},
    // Up feeds every start to the end of the text: the last start (3) with its longest end.
    {"a*", "baaa", false, false, false, true, 3, 1},
    {"a*", "bbbb", false, false, false, true, 3, 0},
    {"abc", "abcxabc", true, false, false, true, 0, 3},
    {"abc", "abcxabc", false, false, false, true, 4, 3},
    {"b", "abab", true, true, false, true, kNone, 0},
    {"a", "abab", false, true, false, true, 0, 1},
    {"b", "abab", true, false, true, true, 3, 1},
    // Up with the end anchor: the match that ends the line, not the later-starting one.
    {"aab|a", "aab", false, false, true, true, 0, 3},
    {"aab|a", "aab", false, false, false, true, 1, 1},
    {"ab*", "abbxab", false, false, true, true, 4, 2},
    {"ab*", "abbxab", false, false, true, false, kNone, 0},
    {"a+", "", true, false, false, true, kNone, 0},
    {"a*", "", false, false, false, true, kNone, 0},
    {"\\*", "a*b", true, false, false, true, 1, 1},
    {"\\|\\(\\)", "x|()", true, false, false, true, 1, 3},
    {"a\\", "ba", true, false, false, true, 1, 1},
    {"a|", "xa", true, false, false, true, 1, 1},
    {"|", "xa", true, false, false, true, kNone, 0},
    {"a**", "a", true, false, false, true, kFails, 0},
    {"a*+", "a", true, false, false, true, kFails, 0},
    {"*a", "a", true, false, false, true, kFails, 0},
    {"+a", "a", true, false, false, true, kFails, 0},
    {"(ab", "ab", true, false, false, true, kFails, 0},
    {"ab)", "ab", true, false, false, true, kFails, 0},
    {"a|*", "a", true, false, false, true, kFails, 0},
    {"(*)", "a", true, false, false, true, kFails, 0},
    // Double-byte characters: the trail byte is literal, a match never starts or ends inside one.
    {"\x95\x5C", "a\x95\x5C", true, false, false, true, 1, 2},
    {"\x83\x7C", "\x83\x7C", false, false, false, true, 0, 2},
    {"\\\\", "\x95\x5C", true, false, false, true, kNone, 0},
    {"\\\\", "\x95\x5C", false, false, false, true, kNone, 0},
    {"\\|", "\x83\x7C", true, false, false, true, kNone, 0},
    {"\\|", "\x83\x7C|", true, false, false, true, 2, 1},
    // The star after 表 repeats its second byte.
    {"\x95\x5C*", "\x95\x5C\x5C\x5C", true, false, false, true, 0, 4},
    {"\x95\x5C*", "\x95\x5C\x5C\x5C", false, false, false, true, 0, 4},
    {"\x83\x5C+", "\x83\x5C", true, false, false, true, 0, 2},
    {"\x83\x5C", "\x83\x83\x5C", true, false, false, true, kNone, 0},
    {"\x83", "x\x83", true, false, false, true, kNone, 0},
    {"\xFF", "a\xFF", true, false, false, true, 1, 1},
    {"a\xFF" "b", "ab", true, false, false, true, kNone, 0},
    {"a\0b"sv, "ab", true, false, false, true, kNone, 0},
    {"a\0b"sv, "xa\0b"sv, true, false, false, true, 1, 3},
};

TEST(RegexMachine, Table) {
    // One machine serves all the rows, so each compile also has to clear away the automaton or the
    // failure left by the row before.
    RegexMachine m;
    for (const Row& r : kRows) {
        SCOPED_TRACE("pattern " + std::string(r.pattern) + " text " + std::string(r.text) +
                     (r.down ? " down" : " up"));
        const bool ok = m.CompilePattern(r.pattern);
        if (r.start == kFails) {
            EXPECT_FALSE(ok);
            EXPECT_FALSE(m.IsCompiled());
            continue;
        }
        ASSERT_TRUE(ok) << m.ErrorNumber();
        const MatchSpan s = m.MatchPattern(r.text, {r.down, r.startAnchor, r.endAnchor, r.lineEnd});
        if (r.start == kNone) {
            EXPECT_FALSE(s.found) << s.start << "," << s.end;
        } else {
            ASSERT_TRUE(s.found);
            EXPECT_EQ(s.start, r.start);
            EXPECT_EQ(s.end - s.start, r.length);
        }
    }
}

// A row of n plain characters needs n - 1 joints plus the start and accepting states: 198
// characters take all 199 numbers, and 199 characters need one too many.
TEST(RegexMachine, StateLimits) {
    RegexMachine m;
    struct Case {
        std::string pattern;
        bool compiles;
        int error;
    };
    // Matches an a followed by a fixed number of further letters. With six letters after it the
    // DFA must remember which of the last seven were a, giving 2^7 = 128 sets plus the start, 129
    // in all. One more letter would need 257 and goes past the limit of 200.
    std::string tail5 = "(a|b)*a(a|b)";
    for (int i = 0; i < 5; ++i) tail5 += "(a|b)";
    const Case cases[] = {
        {std::string(198, 'x'), true, 0},
        {std::string(199, 'x'), false, 1},
        {std::string(200, 'x'), false, 1},
        {tail5, true, 0},
        {tail5 + "(a|b)", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(m.CompilePattern(c.pattern), c.compiles);
        if (!c.compiles) {
            EXPECT_EQ(m.ErrorNumber(), c.error);
        }
    }
    ASSERT_TRUE(m.CompilePattern(std::string(198, 'x')));
    EXPECT_EQ(m.NfaStateCount(), 199);
    ASSERT_TRUE(m.CompilePattern(tail5));
    EXPECT_EQ(m.DfaStateCount(), 129);
    // The a stands at offset 8 with six letters after it, so the longest match from 0 covers all
    // 15 bytes.
    const std::string text = "bbbbbbbbabbbbbb";
    const MatchSpan s = m.MatchPattern(text, {true, false, false, true});
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.start, 0);
    EXPECT_EQ(s.end, 15);
}

// 150 characters make 150 leaves and 149 joints in the tree, more than one 1024-byte block can
// hold.
TEST(RegexMachine, PoolIsReleasedAtEveryCompileAndItsExhaustionFails) {
    RegexMachine m;
    ASSERT_TRUE(m.CompilePattern(std::string(150, 'x')));
    const size_t blocks = m.Pool().BlockCount();
    EXPECT_GT(blocks, 1u);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(m.CompilePattern(std::string(150, 'x')));
    // The count would grow with every round if a compile kept the blocks of the one before.
    EXPECT_EQ(m.Pool().BlockCount(), blocks);
    ASSERT_TRUE(m.CompilePattern("a"));
    EXPECT_EQ(m.Pool().BlockCount(), 1u);

    m.Pool().SetBlockLimit(1);
    // The pool is emptied when the compile starts, so the limit leaves it exactly one block, which
    // is too little for this tree.
    EXPECT_FALSE(m.CompilePattern(std::string(150, 'x')));
    EXPECT_EQ(m.ErrorNumber(), RegexMachine::kErrorMemory);
    // After a failed compile the matcher finds nothing rather than using the automaton of the
    // earlier pattern.
    EXPECT_FALSE(m.MatchPattern("xxx", {}).found);
    m.Pool().SetBlockLimit(0);
    EXPECT_TRUE(m.CompilePattern(std::string(150, 'x')));
}

// ---- cross-check against the C library's extended regular expressions ----

struct Answer {
    bool found = false;
    int start = 0, end = 0;
    // Compares the positions too, so a result without a match must leave both at 0 to equal the
    // other side's.
    bool operator==(const Answer&) const = default;
};

// Answers the same question with regexec by trying the starts one by one, in the order
// MatchPattern uses for the direction. An empty text has no start to try and gives no match, as in
// the machine.
Answer Reference(const std::string& pattern, const std::string& text, bool down, bool endAnchor) {
    // The group makes the anchors apply to the whole pattern; without it ^a|b would tie only the a
    // to the start.
    const std::string full = "^(" + pattern + ")" + (endAnchor ? "$" : "");
    regex_t re;
    // The odd positions equal no answer of the machine, so a pattern refused by the library shows
    // up as a disagreement.
    if (regcomp(&re, full.c_str(), REG_EXTENDED) != 0) return {false, -9, -9};
    Answer a;
    const int n = int(text.size());
    for (int k = 0; k < n; ++k) {
        const int s = down ? k : n - 1 - k;
        regmatch_t m[1];
        // Passing the text from s onward makes ^ match at s, and the reported end is then the
        // length of the match.
        if (regexec(&re, text.c_str() + s, 1, m, 0) != 0) continue;
        // Searching down passes over empty matches, and searching up accepts them, just as
        // MatchPattern does.
        if (down && m[0].rm_eo == 0) continue;
        a = {true, s, s + int(m[0].rm_eo)};
        break;
    }
    regfree(&re);
    return a;
}

// Random patterns over {a, b, c} with groups, alternation, star and plus; never two
// operators in a row, so both machines accept the syntax.
std::string RandomPattern(std::mt19937& rng, int depth) {
    // A pick of 0 to 9 serves as a chance in tenths: two in ten items get a star and one in ten a
    // plus.
    std::uniform_int_distribution<int> pick(0, 9);
    std::string out;
    const int items = 1 + int(rng() % 3);
    for (int i = 0; i < items; ++i) {
        const int k = pick(rng);
        // Groups stop below depth 1, which keeps most patterns within the state limits.
        if (k < 6 || depth > 1) out += char('a' + rng() % 3);
        else out += "(" + RandomPattern(rng, depth + 1) + ")";
        const int op = pick(rng);
        if (op < 2) out += '*';
        else if (op < 3) out += '+';
    }
    // The extra branch is not bound by the depth, but it is added with a chance of two in ten, so
    // the recursion dies out.
    if (pick(rng) < 2) out += "|" + RandomPattern(rng, depth + 1);
    return out;
}

TEST(RegexMachine, AgreesWithTheCLibraryOnGeneratedCases) {
    std::mt19937 rng(20261229);
    RegexMachine m;
    int disagreements = 0;
    int tooLarge = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string pattern = RandomPattern(rng, 0);
        // Texts have 0 to 8 letters, so the empty text is covered as well.
        std::string text(rng() % 9, 'a');
        for (char& c : text) c = char('a' + rng() % 3);
        const bool down = rng() % 2;
        const bool endAnchor = rng() % 4 == 0;
        if (!m.CompilePattern(pattern)) {
            // Only the state limits may refuse a generated pattern.
            ASSERT_EQ(m.ErrorNumber(), 1) << pattern;
            ++tooLarge;
            continue;
        }
        // The text is passed as reaching its line end, which is how the library's $ sees the end
        // of the string.
        const MatchSpan s = m.MatchPattern(text, {down, false, endAnchor, true});
        // A miss is turned into a default Answer, so both sides express it in the same way.
        const Answer ours = s.found ? Answer{true, s.start, s.end} : Answer{};
        const Answer ref = Reference(pattern, text, down, endAnchor);
        if (!(ours == ref)) {
            // The first 20 disagreements are printed in full; the others are only counted.
            if (++disagreements <= 20)
                std::printf("disagreement: /%s/ over \"%s\" %s%s: ours %d %d,%d libc %d %d,%d\n",
                            pattern.c_str(), text.c_str(), down ? "down" : "up",
                            endAnchor ? " $" : "", ours.found, ours.start, ours.end, ref.found,
                            ref.start, ref.end);
        }
    }
    std::printf("%d generated patterns exceeded the state limits\n", tooLarge);
    // Refused patterns are not compared, so they must stay below 200 of the 20000, or one percent.
    EXPECT_LT(tooLarge, 200);
    EXPECT_EQ(disagreements, 0);
}

// The bytes every match holds: a table of shapes, then random patterns whose every match
// (from every start, either way) must hold them.
TEST(RegexMachine, RequiredBytesAreInEveryMatch) {
    struct Case {
        std::string_view pattern, required;
    };
    // The expected run is the longest one that can be proved, the earlier one on a tie. In
    // "x(abc|abd)y" the branches share "ab", which joins the x in front, while the last letter
    // differs and cuts the run off from the y.
    const Case cases[] = {
        {"abc", "abc"},
        {"count(er|ing)_9+ = compute\\(x", " = compute(x"},
        {"ab*c", "a"},
        {"(ab)+", "ab"},
        {"x(abc|abd)y", "xab"},
        {"(cab|dab)z", "abz"},
        {"(foo|foo)", "foo"},
        {"a|b", ""},
        {"(xy)*", ""},
        {"a*", ""},
        {"()", ""},
        {"\x83\x5C+q", "\x83\x5C"},  // a trail byte that reads as a backslash stays a byte
    };
    RegexMachine m;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern));
        ASSERT_TRUE(m.CompilePattern(c.pattern));
        EXPECT_EQ(m.RequiredBytes(), c.required);
    }

    std::mt19937 rng(148);
    // The atoms are strung together blindly, so many patterns are invalid and get skipped. The
    // last atom is one double-byte character.
    const std::string_view atoms[] = {"a", "b", "ab", "(", ")", "|", "*", "+", "\\(", "\x82\xA0"};
    int checked = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string pattern;
        const int n = 1 + int(rng() % 9);
        for (int i = 0; i < n; ++i) pattern += atoms[rng() % std::size(atoms)];
        if (!m.CompilePattern(pattern)) continue;
        const std::string required = m.RequiredBytes();
        for (int k = 0; k < 6; ++k) {
            std::string text;
            const int len = int(rng() % 12);
            // Picks single bytes, so a text may also hold half of a double-byte character.
            for (int i = 0; i < len; ++i) text += "ab(\x82\xA0"[rng() % 5];
            for (const bool down : {true, false}) {
                const MatchSpan span = m.MatchPattern(text, {down, false, false, true});
                if (!span.found) continue;
                ++checked;
                const std::string_view hit = std::string_view(text).substr(
                    size_t(span.start), size_t(span.end - span.start));
                // An empty hit contains only an empty string, so this also proves that a pattern
                // able to match nothing requires no bytes.
                EXPECT_NE(hit.find(required), std::string_view::npos)
                    << "pattern " << pattern << " text " << text << " required " << required;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// The one-pass scan never says no to a text that holds a match (with or without case
// folding), and says no often enough to be worth its pass.
TEST(RegexMachine, TheScanPassesEveryTextThatHoldsAMatch) {
    static uint8_t fold[256];
    // Maps a to z onto A to Z and leaves the other bytes as they are.
    for (int i = 0; i < 256; ++i) fold[i] = uint8_t(i >= 'a' && i <= 'z' ? i - 32 : i);
    std::mt19937 rng(1481);
    const std::string_view atoms[] = {"a", "B", "ab", "(", ")", "|", "*", "+", "\\(", "\x82\xA0", "c"};
    RegexMachine m;
    int matches = 0, refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string pattern;
        const int n = 1 + int(rng() % 8);
        for (int i = 0; i < n; ++i) pattern += atoms[rng() % std::size(atoms)];
        const bool folding = rng() % 2;
        // The pattern is folded too, because the scanner adds the moves of a byte's folded image
        // and would not reach lower-case letters in the pattern from upper-case text.
        if (folding)
            for (char& c : pattern) c = char(fold[uint8_t(c)]);
        if (!m.CompilePattern(pattern)) continue;
        for (int k = 0; k < 6; ++k) {
            std::string text;
            const int len = int(rng() % 14);
            for (int i = 0; i < len; ++i) text += "aAbBc(\x82\xA0x"[rng() % 9];
            // MatchPattern knows no folding, so it gets a folded copy, while MayMatch gets the raw
            // text and the table.
            std::string matched = text;
            if (folding)
                for (size_t i = 0; i < matched.size(); ++i) {
                    // Steps over the byte after a lead byte, since changing a trail byte would
                    // turn the character into another one.
                    if (uint8_t(matched[i]) == 0x82 && i + 1 < matched.size()) ++i;
                    else matched[i] = char(fold[uint8_t(matched[i])]);
                }
            bool any = false;
            for (const bool down : {true, false})
                any |= m.MatchPattern(matched, {down, false, false, true}).found;
            const bool may = m.MayMatch(text, folding ? fold : nullptr);
            matches += any;
            refused += !may;
            // Works in one direction only: the scan may pass a text without a match, but must not
            // refuse one that has a match.
            EXPECT_TRUE(!any || may) << "pattern " << pattern << " text " << text;
        }
    }
    EXPECT_GT(matches, 1000);
    // A scan that passed everything would satisfy the check above, so it must also have refused a
    // fair number of texts.
    EXPECT_GT(refused, 1000);
}

// Syntax the two treat differently: the C library is more lenient.
TEST(RegexMachine, SyntaxTheCLibraryTreatsDifferently) {
    struct Case {
        const char* pattern;
        bool libc;
    };
    // The flag tells whether the C library accepts the pattern; the machine has to refuse all
    // four.
    const Case cases[] = {{"a**", true}, {"a*+", true}, {"ab)", true}, {"(ab", false}};
    RegexMachine m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_FALSE(m.CompilePattern(c.pattern));
        regex_t re;
        const bool libc = regcomp(&re, c.pattern, REG_EXTENDED) == 0;
        // regfree may be called only on an expression that regcomp has compiled.
        if (libc) regfree(&re);
        EXPECT_EQ(libc, c.libc);
    }
}

} // namespace
} // namespace q3v::ide
