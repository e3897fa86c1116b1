/*
 * Checks the lexer against token pools written by hand. The token tests fill the pool through the
 * fixture, call yylex() directly or through codes(), and compare the codes and the globals it
 * leaves behind, such as yytext, real_string_length and the nesting counters. Messages are read
 * from captured stdout. Because that state is global, several table-driven tests also run SetUp
 * and TearDown around each case, on top of the framework's own pair, so both must bear being
 * repeated.
 */
#include "compiler/front/lexer.h"

#include "compiler/core/helpers.h"
#include "compiler/front/front_test_env.h"
#include "compiler/front/parser.h"
#include "compiler/front/pending.h"
#include "compiler/front/preprocessor.h"
#include "compiler/front/samain.h"

#include <functional>
#include <string>
#include <vector>

namespace q3v::front::testing {
namespace {

using namespace core;

// A token of a hand-made pool: a code, and a text for the text tokens.
struct PoolTok {
    std::int32_t code;
    // For a newline token this is the line number in decimal; a code that carries no text ignores
    // it.
    std::string text = {};
};

class LexerTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        lexinit();
        // Set after lexinit, so a test that wants the flag clear has to change it after SetUp.
        type_spec_flag() = 1;
    }
    void TearDown() override {
        type_spec_flag() = 1;
        paradclflg = 0;
        FrontTest::TearDown();
    }
    // Fills the pool; the unit ends after the tokens.
    void pool(const std::vector<PoolTok>& toks) {
        cpp_idx = 0;
        for (const PoolTok& t : toks) {
            putdata(t.code);
            // A text token is laid out as code, length, then one pool entry per character: "ab"
            // takes four entries. A newline is its code and one number, with no length.
            if ((t.code >= kTokIdent && t.code <= kTokString) || t.code == kTokNewline) {
                if (t.code == kTokNewline) {
                    putdata(std::stoi(t.text));
                    continue;
                }
                putdata(static_cast<std::int32_t>(t.text.size()));
                for (char c : t.text)
                    putdata(static_cast<unsigned char>(c));
            }
        }
        putdata(kTokEof);
    }
    // Every code up to the end, with the messages raised on the way.
    std::vector<int> codes(std::string* messages = nullptr) {
        // The closing negative code is not kept, so when no tokens are skipped or joined, out[i]
        // belongs to the i-th token of the pool.
        std::vector<int> out;
        ::testing::internal::CaptureStdout();
        for (int c; (c = yylex()) >= 0;)
            out.push_back(c);
        std::string m = ::testing::internal::GetCapturedStdout();
        if (messages != nullptr) *messages = m;
        return out;
    }
    std::string escape_messages(std::string& text) {
        ::testing::internal::CaptureStdout();
        std::uint32_t n = expandEscapes(text.data());
        // Cut to the returned length rather than at a terminator, because an expanded string may
        // hold a zero byte, as "\101\0" does.
        text.resize(n);
        return ::testing::internal::GetCapturedStdout();
    }
};

// The newline, white and comment tokens between the literals do not end the join: "ab", "c\x64"
// expanded to "cd", and "e" give five characters. The marker still moves yylineno to 5, and the
// next token, which is no string, puts real_string_length back to 0.
TEST_F(LexerTest, AdjacentStringsJoinAcrossLineMarkers) {
    pool({{kTokString, "ab"},
          {kTokNewline, "5"},
          {kTokWhite},
          {kTokString, "c\\x64"},
          {kTokComment},
          {kTokString, "e"},
          {342}});
    EXPECT_EQ(yylex(), kTokString);
    EXPECT_STREQ(yytext, "abcde");
    EXPECT_EQ(real_string_length, 5u);
    EXPECT_EQ(yylineno, 5u);
    EXPECT_EQ(yylex(), 342);
    EXPECT_EQ(real_string_length, 0u);
    EXPECT_EQ(yylex(), -1);
}

// 500 + 20 characters pass the limit of 509, so the first 9 of the second literal are kept and the
// rest dropped with a message.
TEST_F(LexerTest, JoinedStringsStopAtTheLimit) {
    pool({{kTokString, std::string(500, 'a')}, {kTokString, std::string(20, 'b')}});
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(yylex(), kTokString);
    std::string m = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(real_string_length, 509u);
    EXPECT_EQ(std::string(yytext), std::string(500, 'a') + std::string(9, 'b'));
    EXPECT_NE(m.find("E0321"), std::string::npos) << m;
}

// An escape too large for a byte keeps its low eight bits and is reported: \x141 is 321 and leaves
// 0x41, 'A'; octal \400 is 256 and leaves 0. Leading zeros alone, as in \x0041, raise nothing.
TEST_F(LexerTest, EscapeSequences) {
    struct Case {
        std::string in, out, message;
    } cases[] = {
        {"\\x41", "A", ""},
        {"\\x0041", "A", ""},
        {"\\x141", "A", "E0314"},
        {"\\xab", "\xab", ""},
        {"\\x", "x", "E0327"},
        {"\\400", std::string(1, '\0'), "E0314"},
        {"\\101\\0", std::string("A") + '\0', ""},
        {"\\q", "q", "E0328"},
        {"\\n\\r\\t\\v\\f\\a\\b\\\\\\\"\\'\\?", "\n\r\t\v\f\a\b\\\"'?", ""},
        {"plain", "plain", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        std::string m = escape_messages(text);
        EXPECT_EQ(text, c.out) << c.in;
        // An empty message column demands that nothing at all was printed, not merely that no
        // known code appears.
        if (c.message.empty())
            EXPECT_EQ(m, "") << c.in;
        else
            EXPECT_NE(m.find(c.message), std::string::npos) << c.in << ": " << m;
    }
}

// The second byte of the pair 95 5C has the value of a backslash. With kanji_code 2 the two are
// one character, so the n after them must not be taken as part of \n.
TEST_F(LexerTest, KanjiPairsAreNotEscapes) {
    commdata.kanji_code = 2;
    initq3vkanji();
    std::string text = "\x95\\n";
    EXPECT_EQ(escape_messages(text), "");
    EXPECT_EQ(text, "\x95\\n");
    // The setting outlives the test; it is put back and initq3vkanji run again, so that later
    // tests do not scan in this mode.
    commdata.kanji_code = 1;
    initq3vkanji();
}

TEST_F(LexerTest, IdentifiersAreCutAt249Characters) {
    // Both lengths come back as 249 characters, but only the name of 250 lost one and is reported.
    for (std::size_t n : {249u, 250u}) {
        SetUp();
        pool({{kTokIdent, std::string(n, 'i')}});
        std::string m;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(yylex(), kTokIdent);
        m = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::string(yytext).size(), 249u);
        EXPECT_EQ(m.find("E0304") != std::string::npos, n == 250) << m;
        TearDown();
    }
}

TEST_F(LexerTest, BracesIfsAndLoops) {
    struct Case {
        std::vector<PoolTok> toks;
        std::vector<std::string> messages;
    } cases[] = {
        {{{296}}, {"E0202"}}, {{{296}, {297}}, {}}, {{{297}}, {"E0324", "E0202"}},
        {{{273}}, {"E0611"}}, {{{279}, {273}}, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        pool(c.toks);
        std::string m;
        codes(&m);
        // The search resumes where the last message was found, so the order of the expected
        // messages counts; the error count below rules out extra ones.
        std::size_t at = 0;
        for (const std::string& want : c.messages) {
            at = m.find(want, at);
            EXPECT_NE(at, std::string::npos) << want << " in " << m;
        }
        EXPECT_EQ(commdata.error_count, c.messages.size()) << m;
        TearDown();
    }
    // Three of these codes (271, 277 and 295, which is while) raise loopStk and 279 raises
    // ifCount; both are read after the whole pool has been lexed.
    SetUp();
    pool({{271}, {277}, {295}, {279}});
    codes();
    EXPECT_EQ(loopStk, 3);
    EXPECT_EQ(ifCount, 1);
}

// With no override 30 errors are still accepted and the 31st stops the parse. The second 342
// arrives after the throw, so stopping loses no token, and the environment variable is seen
// without a new lexinit.
TEST_F(LexerTest, TooManyErrorsEndTheParse) {
    pool({{342}, {342}});
    commdata.error_count = 30;
    EXPECT_EQ(yylex(), 342);
    commdata.error_count = 31;
    EXPECT_THROW(yylex(), ParseStop);
    ::setenv("CCQ3V_ERRNUM", "40", 1);
    EXPECT_EQ(yylex(), 342);
    ::unsetenv("CCQ3V_ERRNUM");
}

TEST_F(LexerTest, TypedefNames) {
    // T names a typedef of int; each case lexes its tokens and looks at T's code.
    const PoolTok T{kTokIdent, "T"}, x{kTokIdent, "x"}, f{kTokIdent, "f"};
    struct Case {
        const char* what;
        std::vector<PoolTok> toks;
        // Starting values of type_spec_flag() and paradclflg, set before the first token is read.
        std::uint32_t flag, params;
        int want;
    } cases[] = {
        {"T x;", {T, x, {342}}, 1, 0, kTokTypeName},
        {"T *p", {T, {308}, x}, 1, 0, kTokTypeName},
        {"int T;", {{280}, T, {342}}, 1, 0, kTokIdent},
        {"int T; flag clear", {{280}, T, {342}}, 0, 0, kTokIdent},
        {"T x; flag clear", {T, x, {342}}, 0, 0, kTokIdent},
        {"in a parameter list", {{280}, T, {342}}, 1, 1, kTokTypeName},
        {"T ( at the start", {T, {300}}, 1, 0, kTokTypeName},
        {"T : at the start", {T, {328}}, 1, 0, kTokTypeName},
        {"int T (", {{280}, T, {300}}, 1, 0, kTokIdent},
        {"struct s T (", {{288}, {kTokIdent, "s"}, T, {300}}, 1, 0, kTokIdent},
        {"( T ,", {f, f, {300}, T, {340}}, 1, 0, kTokTypeName},
        {"f ( T )", {f, {300}, T, {301}}, 1, 0, kTokIdent},
        {"f ( T ) in a parameter list", {f, {300}, T, {301}}, 1, 1, kTokTypeName},
        {"typedef T", {{290}, T, {342}}, 1, 0, kTokTypeName},
        {"sizeof ( T", {{286}, {300}, T, {301}}, 0, 0, kTokTypeName},
        {"= ( T", {{329}, {300}, T, {301}}, 0, 0, kTokTypeName},
        {"const T", {{268}, T, {342}}, 0, 0, kTokTypeName},
        {"static T", {{287}, T, {342}}, 0, 0, kTokTypeName},
        {"struct T", {{288}, T, {296}}, 1, 1, kTokIdent},
        {"enum T", {{274}, T, {342}}, 1, 1, kTokIdent},
    };
    for (const Case& c : cases) {
        SetUp();
        std::uint32_t type = make_type(kTyInt);
        // Has to follow SetUp, whose lexinit sets up the symbol hash table.
        addsym(make_sym("T", kClsTypedef, kStNone, 0, type));
        type_spec_flag() = c.flag;
        paradclflg = c.params;
        pool(c.toks);
        // Taking T's code by its pool index needs one code per token, so the cases hold no white
        // space, markers or adjacent strings. In "( T ," T is token 3 and got.at(3) is compared.
        std::vector<int> got = codes();
        int t_code = 0;
        for (std::size_t i = 0; i < c.toks.size(); ++i)
            if (c.toks[i].code == kTokIdent && c.toks[i].text == "T") t_code = got.at(i);
        EXPECT_EQ(t_code, c.want) << c.what;
        TearDown();
    }
}

// The flag is 1 from SetUp and must be 0 once a struct with one int member has been lexed through
// its closing semicolon.
TEST_F(LexerTest, StructBodyClearsTheTypeSpecifierFlag) {
    pool({{288}, {296}, {280}, {kTokIdent, "m"}, {342}, {297}, {342}});
    codes();
    EXPECT_EQ(type_spec_flag(), 0u);
}

// 442 means that the word is not reserved in that mode: callt is 343 by default and 442 when
// strict, while __callt stays 343.
TEST_F(LexerTest, ReservedWordsByMode) {
    struct Case {
        const char* word;
        std::uint8_t strict, oldbank;
        std::int32_t want;
    } cases[] = {
        {"callt", 0, 0, 343},    {"callt", 1, 0, 442},     {"__callt", 1, 0, 343},
        {"noauto", 0, 0, 345},   {"noauto", 1, 0, 442},    {"#asm", 1, 0, 442},
        {"__banked", 0, 0, 378}, {"__banked3", 0, 0, 442}, {"__banked3", 0, 1, 358},
        {"__banked", 0, 1, 442}, {"while", 1, 1, 295},     {">>=", 0, 0, 336},
        {"defined", 0, 0, 435},  {"#pragma", 0, 0, 434},   {"name", 0, 0, 442},
    };
    for (const Case& c : cases) {
        SetUp();
        commdata.portability = c.strict;
        commdata.old_bank_spec = c.oldbank;
        // SetUp ran lexinit before the two mode fields were set, so it is run again to enter the
        // words of this case's mode.
        lexinit();
        EXPECT_EQ(tokenid(c.word), c.want) << c.word << " strict " << +c.strict;
        TearDown();
    }
}

} // namespace
} // namespace q3v::front::testing
