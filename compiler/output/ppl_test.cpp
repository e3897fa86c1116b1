/*
 * Checks the preprocessor's source list: the text it holds under different flags, how it is split
 * into pages, and where the finished list goes. Table tests put settings into the shared block_,
 * pass a source to list, list_all or tokens, and compare the result with text written out in full.
 * list is compared with the body alone, while list_all also shows headers and the closing block.
 * PplOutput calls write_ppl instead and looks at the messages, files and block fields it leaves.
 * Settings in block_ last from row to row within a test, so a loop has to set or restore them for
 * the next row.
 */
#include "compiler/core/helpers.h"
#include "compiler/output/ppl_test_env.h"

#include <filesystem>

namespace q3v::lo::ppl::test {
namespace {

namespace fs = std::filesystem;

// What the list makes of a source under each flag set: the source reproduced, comments,
// definitions, conditionals and include text dropped or processed.
TEST_F(PplTest, ListsBySourceAndFlags) {
    // Both files must exist before the rows run, because the kFcInc rows read them. No nope.h is
    // written, and the missing-include rows rely on that.
    write("a.h", "in_a\n");
    write("b.h", "in_b"); // no line end at its end
    // A directive left out under its flag still gives an empty line: "#define N 10\nx = N;\n" with
    // kFcDef becomes "\nx = 10;\n". A skipped run up to the next directive that ends it counts as
    // one line, so "#if 0\na\nb\n#endif\nc\n" with kFcIf becomes "\nc\n".
    const struct {
        const char* what;
        const char* source;
        std::uint8_t flags;
        const char* list;
    } cases[] = {
        {"no flag: the source as it is", "int a; /* c */\n#define N 10\n\tx = N;\n", 0,
         "int a; /* c */\n#define N 10\n\tx = N;\n"},
        {"a joined line appears joined", "a \\\nb\nc\n", 0, "a b\nc\n"},
        {"a trigraph stays outside strict mode", "?\?=define T 1\nT\n", kFcDef,
         "?\?=define T 1\nT\n"},
        {"comments left out", "a /* c */ b\n/* x\ny */\n", kFcCom, "a  b\n\n"},
        {"#define listed as an empty line, the use expanded", "#define N 10\nx = N;\n", kFcDef,
         "\nx = 10;\n"},
        {"directive lines expanded", "#define N 10\n#if N > 5\nyes\n#endif\n", kFcDef,
         "\n#if 10 > 5\nyes\n#endif\n"},
        {"directive lines as written", "#define N 10\n#if N > 5\nyes\n#endif\n", 0,
         "#define N 10\n#if N > 5\nyes\n#endif\n"},
        {"#if 0 ... #endif becomes one empty line", "#if 0\na\nb\n#endif\nc\n", kFcIf, "\nc\n"},
        {"#if 1 keeps its text", "#if 1\na\n#endif\n", kFcIf, "\na\n\n"},
        {"a false branch is listed without the flag", "#if 0\na\n#else\nb\n#endif\n", 0,
         "#if 0\na\n#else\nb\n#endif\n"},
        {"#ifdef with #else: the #else branch is skipped",
         "#define X\n#ifdef X\nyes\n#else\nno\n#endif\n", kFcIf, "#define X\n\nyes\n\n"},
        {"#ifndef of a defined name", "#define X\n#ifndef X\nyes\n#endif\n", kFcIf | kFcDef,
         "\n\n"},
        {"#elif after a taken branch", "#if 1\na\n#elif 1\nb\n#else\nc\n#endif\n", kFcIf,
         "\na\n\n"},
        {"#elif taken", "#if 0\na\n#elif 2 > 1\nb\n#else\nc\n#endif\n", kFcIf, "\nb\n\n"},
        {"nested conditionals inside a skipped region",
         "#if 0\n#if 1\nx\n#else\ny\n#endif\n#else\nz\n#endif\n", kFcIf, "\nz\n\n"},
        {"include text in place of its directive", "#include \"a.h\"\nafter\n", kFcInc,
         "\nin_a\nafter\n"},
        {"the include line alone without the flag", "#include \"a.h\"\nafter\n", 0,
         "#include \"a.h\"\nafter\n"},
        {"an include file without a final line end gets one", "#include \"b.h\"\nz\n", kFcInc,
         "\nin_b\nz\n"},
        {"a missing include: no text", "#include \"nope.h\"\nx\n", kFcInc, "\nx\n"},
        {"a missing include listed once", "#include \"nope.h\"\nx\n", 0,
         "#include \"nope.h\"\nx\n"},
        {"#undef", "#define A 1\n#undef A\nA\n", kFcDef, "\n\nA\n"},
        {"#line listed without the flag", "#line 100 \"z.c\"\n__LINE__ __FILE__\n", kFcDef,
         "#line 100 \"z.c\"\n100 \"z.c\"\n"},
        {"#line left out with the flag", "#line 7\nx\n", kFcLn, "\nx\n"},
        {"#error and #pragma lines", "#define M 3\n#error M bad\n#pragma M\n", kFcDef,
         "\n#error 3 bad\n#pragma 3\n"},
        {"#error as written", "#define M 3\n#error M bad\n", 0, "#define M 3\n#error M bad\n"},
        {"an #asm block copied as it is", "#asm\n  mov a,#1 ; /* c */\n#endasm\nx\n", kFcCom,
         "#asm\n  mov a,#1 ; /* c */\n#endasm\nx\n"},
        {"# before a name that is no directive", "# foo\n#\n", 0, "# foo\n#\n"},
        {"#  define is listed without its blanks", "#  define X 1\n", 0, "#define X 1\n"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message. EXPECT_EQ does not stop the loop, so one run reports
        // every row that differs.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(list(c.source, c.flags), c.list);
    }
}

TEST_F(PplTest, StrictModeReadsTrigraphs) {
    block_.portability = 1;
    EXPECT_EQ(list("?\?=define T 1\nT ?\?( ?\?)\n", 0), "#define T 1\nT [ ]\n");
    EXPECT_EQ(list("?\?=define T 1\nT\n", kFcDef), "\n1\n");
    // Three question marks form no trigraph, so none of them may be dropped or replaced.
    EXPECT_EQ(list("a ??? b\n", 0), "a ??? b\n");
}

using Toks = std::vector<std::pair<int, std::string>>;

// Blanks, comments and line ends arrive as tokens too, so a row accounts for the whole source. The
// text of a finished string or character constant comes without its quotes, while a character
// constant cut off by the line end keeps its opening one: 'ab gives "'ab".
TEST_F(PplTest, Tokens) {
    const struct {
        const char* what;
        const char* source;
        std::uint8_t strict, lang_ext;
        // Maximal munch decides the splits: "a+++b" is a, ++, +, b. A leading 0 takes octal digits
        // alone, so "089" falls apart into 0 and 89.
        Toks tokens;
    } cases[] = {
        {"directive with blanks", "#  define X", 0, 0, {{430, "#define"}, {436, " "}, {257, "X"}}},
        {"# before a non-directive", "#foo", 0, 0, {{421, "#"}, {257, "foo"}}},
        {"shift-assign", "x<<=2", 0, 0, {{257, "x"}, {335, "<<="}, {259, "2"}}},
        {"longest operator first",
         "a+++b",
         0,
         0,
         {{257, "a"}, {305, "++"}, {309, "+"}, {257, "b"}}},
        {"nested comments on", "/* a /* b */ c */", 0, 2, {{441, "/* a /* b */ c */"}}},
        {"nested comments off",
         "/* a /* b */ c */",
         0,
         0,
         {{441, "/* a /* b */"}, {436, " "}, {257, "c"}, {436, " "}, {442, "*/"}}},
        {"hexadecimal with suffixes", "0x1Ful", 0, 0, {{259, "0x1Ful"}}},
        {"floating with exponent and suffix",
         "1.5e3f .5",
         0,
         0,
         {{258, "1.5e3f"}, {436, " "}, {258, ".5"}}},
        {"0 then decimal digits", "089", 0, 0, {{259, "0"}, {259, "89"}}},
        {"callt in default mode",
         "callt __callt",
         0,
         0,
         {{343, "callt"}, {436, " "}, {343, "__callt"}}},
        {"callt in strict mode",
         "callt __callt",
         1,
         0,
         {{257, "callt"}, {436, " "}, {343, "__callt"}}},
        {"#asm in strict mode is no directive", "#asm", 1, 0, {{421, "#"}, {257, "asm"}}},
        {"a control character is a token of its own",
         "q\001r",
         0,
         0,
         {{257, "q"}, {442, "\001"}, {257, "r"}}},
        {"a string ends with the stream", "\"abc", 0, 0, {{262, "abc"}}},
        {"a character constant ends with its line",
         "'ab\nc",
         0,
         0,
         {{442, "'ab"}, {438, "\n"}, {257, "c"}}},
        {"escaped quotes stay in literals",
         "\"a\\\"b\" '\\''",
         0,
         0,
         {{262, "a\\\"b"}, {436, " "}, {261, "\\'"}}},
        {"line comments with their option",
         "a // b\nc",
         0,
         1,
         {{257, "a"}, {436, " "}, {441, "// b"}, {438, "\n"}, {257, "c"}}},
        {"// without the option", "a//b", 0, 0, {{257, "a"}, {313, "/"}, {313, "/"}, {257, "b"}}},
        {"ellipsis and dots",
         "... ..x",
         0,
         0,
         {{303, "..."}, {436, " "}, {302, "."}, {302, "."}, {257, "x"}}},
        {"bank words without the old bank scheme",
         "__banked1 __banked",
         0,
         0,
         {{257, "__banked1"}, {436, " "}, {378, "__banked"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both fields are written for every row, zeros included, because block_ would otherwise
        // carry strict mode or a comment option over from the row before.
        block_.portability = c.strict;
        block_.lang_ext = c.lang_ext;
        EXPECT_EQ(tokens(c.source, block_), c.tokens);
    }
    block_.portability = 0;
    // The old scheme swaps which spelling is a keyword: __banked1 now gets a number of its own and
    // __banked becomes an ordinary name, the reverse of the last row in the table.
    block_.old_bank_spec = 1;
    EXPECT_EQ(tokens("__banked1 __banked", block_),
              (Toks{{356, "__banked1"}, {436, " "}, {257, "__banked"}}));
}

// A comment longer than one token's piece comes in pieces; line ends inside are counted.
TEST_F(PplTest, LongCommentsInPieces) {
    // The whole comment has 2 + 5000 + 1 + 2 = 5005 characters. At 2046 in a piece, two pieces
    // hold 4092 and a third takes the remaining 913, which with the x makes four tokens.
    const std::string body(5000, 'c');
    const Toks t = tokens("/*" + body + "\n*/x", block_);
    // Has to be an ASSERT: the lines below index t[0] to t[3], which would be out of range if
    // fewer tokens came back.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].second.size(), 2046u);
    std::string joined;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].first, 441);
        joined += t[i].second;
    }
    // Joining the pieces must give back the source exactly, so no character may be lost or doubled
    // where one piece ends and the next begins.
    EXPECT_EQ(joined, "/*" + body + "\n*/");
    EXPECT_EQ(t[3], (std::pair<int, std::string>{257, "x"}));
    EXPECT_EQ(list("/*" + body + "*/\nx\n"), "/*" + body + "*/\nx\n");
}

// Whether an #if takes its branch, as the compiler evaluates it.
TEST_F(PplTest, IfExpressions) {
    // Arithmetic to keep: 1 / 0 counts as 1, since 1 / 0 - 1 must be zero. 1 << 33 equals 2, as
    // the count wraps at 32 bits and shifts by 1. -1 < 0u is compared unsigned and is false. An
    // unknown name is 0, and an incomplete expression such as "1 +" does not take the branch.
    const struct {
        const char* expr;
        bool taken;
        // Rows without a third value get 0, which leaves plain char signed, so '\x80' is negative.
        // The value 0x4 makes it unsigned, and the same comparison turns false.
        std::uint32_t code_bits = 0;
    } cases[] = {
        {"-1", true},
        {"7 / 0", true},
        {"1 / 0 - 1", false},
        {"2 - 1 * 1 - 1", false},
        {"!~0", false},
        {"defined(X)", true},
        {"defined X", true},
        {"defined ( Y )", false},
        {"'\\x80' < 0", true},
        {"'\\200' < 0", true},
        {"'\\x80' < 0", false, 0x4},
        {"'ab' == 0x6162", true},
        {"1 ? 2 : 3", true},
        {"1 ? 0 : 3", false},
        {"(0 ? 2 : (1 ? 4 : 5)) == 4", true},
        {"0 ? 2 : 1 ? 0 : 5", false},
        {"0x10 == 16 && 010 == 8", true},
        {"-1 < 0u", false},
        {"(1 << 33) == 2", true},
        {"X + 1 == 2", true},
        {"UNDEFINED == 0", true},
        {"1 +", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expr);
        block_.code_bits = c.code_bits;
        // Listing T or F shows which branch was chosen, so a condition that is wrongly false
        // cannot pass as an empty result.
        const std::string src =
            std::string("#define X 1\n#if ") + c.expr + "\nT\n#else\nF\n#endif\n";
        // kFcDef is not set, so the #define line stays as written even though X already counts as
        // 1 inside the expression.
        EXPECT_EQ(list(src, kFcIf), c.taken ? "#define X 1\n\nT\n\n" : "#define X 1\n\nF\n\n");
    }
}

TEST_F(PplTest, Macros) {
    // Arguments are expanded before they replace a parameter, except beside ##: with x defined as
    // 7, I(x) gives [7] but J(x, x) gives xx. A macro's own name is not expanded again in its
    // result, so X defined as X+1 gives X+1 and stops.
    const struct {
        const char* what;
        // A function-like name without a parenthesis stays as it is, together with the blank or
        // line end after it. A call cut off by the end of the source is still expanded: "F(1, 2"
        // with one parameter lists 1 and drops the surplus argument.
        const char* source;
        std::uint8_t flags;
        const char* list;
    } cases[] = {
        {"F(1,2) expanded", "#define F(a,b) a+b\nF(1,2);\n", kFcDef, "\n1+2;\n"},
        {"F(1,2) as written", "#define F(a,b) a+b\nF(1, 2);\n", 0,
         "#define F(a,b) a+b\nF(1, 2);\n"},
        {"#x of a string", "#define S(x) #x\nS(\"a\\\"b\" c)\n", kFcDef,
         "\n\"\\\"a\\\\\\\"b\\\" c\"\n"},
        {"a##b takes the arguments as written", "#define J(a,b) a##b\n#define x 7\nJ(x, x)\n",
         kFcDef, "\n\nxx\n"},
        {"a ## b with blanks", "#define J(a,b) a ## b\nJ(1,2)\n", kFcDef, "\n12\n"},
        {"an argument is expanded before substitution", "#define I(a) [a]\n#define x 7\nI(x)\n",
         kFcDef, "\n\n[7]\n"},
        {"X X+1 keeps its inner X", "#define X X+1\nX\n", kFcDef, "\nX+1\n"},
        {"G() expands, G alone stays", "#define G() 5\nG() G x\n", kFcDef, "\n5 G x\n"},
        {"G before a line end stays with its line end", "#define G() 5\nG\ny\n", kFcDef,
         "\nG\ny\n"},
        {"a call over two lines", "#define F(a,b) a+b\nF(1,\n2)\n", 0,
         "#define F(a,b) a+b\nF(1,\n2)\n"},
        {"a comment in a call listed as written", "#define F(a) a\nF( 1 /* c */ )\n", 0,
         "#define F(a) a\nF( 1 /* c */ )\n"},
        {"a comment in a call left out", "#define F(a) a\nF( 1 /* c */ )\n", kFcCom,
         "#define F(a) a\nF( 1  )\n"},
        {"a name followed by another character", "#define A+ 3\nA+\n#ifdef A\ny\n#endif\n",
         kFcDef | kFcIf, "\nA+\n\n"},
        {"nested macros", "#define A B\n#define B 2\nA\n", kFcDef, "\n\n2\n"},
        {"commas of an expansion do not split arguments", "#define C 1,2\n#define F(a) <a>\nF(C)\n",
         kFcDef, "\n\n<1,2>\n"},
        {"a predefined macro cannot be redefined", "#define __V0__ 9\n__V0__\n", kFcDef, "\n1\n"},
        {"a predefined macro cannot be removed", "#undef __V0__\n__V0__\n", kFcDef, "\n1\n"},
        {"an unterminated call ends with the stream", "#define F(a) a\nF(1, 2", kFcDef, "\n1"},
        {"an unterminated call as written", "#define F(a) a\nF(1, 2", 0, "#define F(a) a\nF(1, 2"},
        {"macros inside a directive name list", "#define H \"a.h\"\n#include H\n", kFcDef,
         "\n#include \"a.h\"\n"},
        {"a parameter list not closed on its line", "#define F(a\nF\n", kFcDef, "\nF\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(list(c.source, c.flags), c.list);
    }
}

TEST_F(PplTest, CommandLineMacrosRemovedWhateverTheOrder) {
    // An entry without = removes the macro, and it wins whether it stands before or after A=1. A
    // therefore stays a plain name both times, while B still expands to its value, blank included.
    for (const auto& order : {std::pair{"A=1", "A"}, std::pair{"A", "A=1"}}) {
        // macro_count has to cover the three entries filled in below.
        block_.macro_count = 3;
        ASSERT_TRUE(core::set_field(block_.macros[0], order.first));
        ASSERT_TRUE(core::set_field(block_.macros[1], order.second));
        ASSERT_TRUE(core::set_field(block_.macros[2], "B=x y"));
        EXPECT_EQ(list("A B\n", kFcDef), "A x y\n");
    }
}

TEST_F(PplTest, PredefinedMacrosByField) {
    const struct {
        const char* name;
        // Changes the block so that the macro becomes defined. An empty function marks a macro
        // that needs no setting.
        std::function<void(core::CommData&)> set;
        const char* on;
    } cases[] = {
        {"__LINE__", [](core::CommData&) {}, "2"},
        {"__DATE__", [](core::CommData&) {}, "\"Jan  1 2026\""},
        {"__TIME__", [](core::CommData&) {}, "\"12:34:56\""},
        {"__STDC__", [](core::CommData& b) { b.portability = 1; }, "1"},
        {"__V0__", [](core::CommData&) {}, "1"},
        {"__DOUBLE_IS_32BITS__", [](core::CommData&) {}, ""},
        {"__MOBILE__", [](core::CommData& b) { b.code_bits = 0x10000; }, "1"},
        {"__CHAR_UNSIGNED__", [](core::CommData& b) { b.code_bits = 0x4; }, "1"},
        {"__STATIC_MODEL__", [](core::CommData& b) { b.mem_model = 2; }, "1"},
        {"__FROM_INT_TO_CHAR__", [](core::CommData& b) { b.promo_ext = 1; }, "1"},
        {"__FROM_LONG_TO_INT__", [](core::CommData& b) { b.promo_ext = 2; }, "1"},
        {"__q3v0a12",
         [](core::CommData& b) {
             // ASSERT_TRUE returns from this lambda alone; the test itself goes on to the
             // comparison after c.set.
             b.chip_known = 1;
             ASSERT_TRUE(core::set_field(b.chip_macro, "__q3v0a12"));
         },
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string src = std::string("\n") + c.name + "\n";
        const core::CommData saved = block_;
        // Without its field a conditional macro is an ordinary name.
        const std::string off = list(src, kFcDef);
        c.set(block_);
        EXPECT_EQ(list(src, kFcDef), std::string("\n") + c.on + "\n");
        // Rows whose value is "1" are the ones switched by a field, apart from __V0__, which is 1
        // from the start. For the others the list made before c.set must still show the bare name.
        if (std::string(c.on) == "1" && std::string(c.name) != "__V0__") {
            EXPECT_EQ(off, src);
        }
        // Undoes the row's setting; without it a field such as code_bits would still be set when
        // the next row takes its "off" list.
        block_ = saved;
        core::setcomdata(&block_);
    }
    EXPECT_EQ(list("__FILE__\n", kFcDef), pp::quoted_file_name(src().c_str()) + "\n");
}

// The list's include search: the file whose text the list shows, for each place it can be.
TEST_F(PplTest, IncludeSearchOrder) {
    // Writes a file whose only text is its own relative path, so the listed text tells which of
    // several files with the same name was picked.
    auto file = [&](const std::string& rel) {
        fs::create_directories(fs::path(dir_ + "/" + rel).parent_path());
        std::ofstream(dir_ + "/" + rel) << rel << "\n";
    };
    ::setenv("Q3V_REGISTRY", (dir_ + "/registry").c_str(), 1);
    fs::create_directories(dir_ + "/registry");
    std::ofstream(dir_ + "/registry/HKEY_LOCAL_MACHINE.ini")
        << "[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.CC]\nINC1=" << dir_ << "/reg\n";
    // The same name exists in several folders on purpose of the order: a.h is in i, e and e0, so
    // listing i/a.h proves that the -I folder came first. b.h is in e0 alone and c.h in reg alone.
    for (const char* f : {"q.h", "i/q.h", "i/a.h", "e/a.h", "e0/a.h", "e0/b.h", "reg/c.h", "d/x.h",
                          "i/d/x.h", "abs/z.h"})
        file(f);
    // Adds the one -I folder and counts it in the same step; 261 bounds the formatted path,
    // terminator included.
    std::snprintf(block_.include_dirs[block_.include_count++], 261, "%s/i", dir_.c_str());
    const struct {
        const char* what;
        std::string line;
        const char* incq3v;  // null: unset
        const char* incq3v0; // null: unset
        std::string shows;   // the text listed in place of the directive, empty: none
    } cases[] = {
        {"absolute: as written only", "#include \"" + dir_ + "/abs/z.h\"", nullptr, nullptr,
         "abs/z.h"},
        {"quoted: the source's folder first", "#include \"q.h\"", nullptr, nullptr, "q.h"},
        {"angle: -I first", "#include <q.h>", nullptr, nullptr, "i/q.h"},
        {"angle with a folder part: the source's folder first", "#include <d/x.h>", nullptr,
         nullptr, "d/x.h"},
        {"angle with a backslash folder part", "#include <d\\x.h>", nullptr, nullptr, "d/x.h"},
        {"-I before INCQ3V", "#include <a.h>", "e", nullptr, "i/a.h"},
        {"INCQ3V set", "#include <b.h>", "e:e0", nullptr, "e0/b.h"},
        {"INCQ3V set hides INCQ3V0", "#include <b.h>", "e", "e0", ""},
        {"INCQ3V unset: INCQ3V0", "#include <b.h>", nullptr, "e0", "e0/b.h"},
        {"the registered folder last", "#include <c.h>", nullptr, nullptr, "reg/c.h"},
        {"missing: no text", "#include <none.h>", nullptr, nullptr, ""},
        {"a bare name includes nothing", "#include q.h", nullptr, nullptr, ""},
        {"mismatched brackets include nothing", "#include <q.h\"", nullptr, nullptr, ""},
    };
    // Turns a short list into full paths: "e:e0" becomes the e and e0 folders under dir_, joined
    // by a colon again. Null removes the variable, so a value from the previous row cannot affect
    // this one.
    auto env = [&](const char* var, const char* v) {
        if (v == nullptr) {
            ::unsetenv(var);
            return;
        }
        std::string value;
        for (std::string rest = v; !rest.empty();) {
            const std::size_t c = rest.find(':');
            value += (value.empty() ? "" : ":") + dir_ + "/" + rest.substr(0, c);
            // The last name has no colon after it. c is then npos, substr above took all that was
            // left, and the empty rest ends the loop.
            rest = c == std::string::npos ? "" : rest.substr(c + 1);
        }
        ::setenv(var, value.c_str(), 1);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        env("INCQ3V", c.incq3v);
        env("INCQ3V0", c.incq3v0);
        // The directive itself gives the empty line. In the INCQ3V "e" row nothing follows it,
        // although e0 holds b.h: once INCQ3V is set, INCQ3V0 is not searched.
        EXPECT_EQ(list(c.line + "\n", kFcInc), c.shows.empty() ? "\n" : "\n" + c.shows + "\n");
    }
    ::unsetenv("INCQ3V");
    ::unsetenv("INCQ3V0");
    ::unsetenv("Q3V_REGISTRY");
}

// The paged list: numbered lines, tabs as spaces, continuation lines, page breaks.
TEST_F(PplTest, PagedNumberedList) {
    // The number and " : " take 8 columns, so 71 characters of text fill a line of 79. Of 100
    // characters, 71 go on the first line and 29 on a continuation line without a number. Tab
    // stops count from the start of the text: after 5 characters a tab gives 3 spaces, up to
    // column 8.
    const struct {
        const char* what;
        std::string source;
        std::uint8_t flags;
        std::string list;
    } cases[] = {
        {"a tab at column 5 becomes 3 spaces", "abcde\tx\n\ty\n", kFcPage,
         "    1 : abcde   x\n    2 :         y\n"},
        {"a long line continues", std::string(100, 'a') + "\nb\n", kFcPage,
         "    1 : " + std::string(71, 'a') + "\n      : " + std::string(29, 'a') + "\n    2 : b\n"},
        {"#line numbers the next line", "a\n#line 100 \"a.c\"\nb\n", kFcPage | kFcLn,
         "    1 : a\n    2 : \n  100 : b\n"},
        {"a last line without its line end", "a\nb", kFcPage, "    1 : a\n    2 : b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(list(c.source, c.flags), c.list);
    }
}

TEST_F(PplTest, DoubleByteCharacterNeverCut) {
    block_.kanji_code = 2;
    // Called after each change of kanji_code, here and at the end of the test. It takes no
    // argument, so what it sets up is shared and must be put back for tests that follow.
    core::initq3vkanji();
    // Kept apart from the text after it: written as one literal, the b characters would be read as
    // further digits of the \xa0 escape.
    const std::string pair = "\x82\xa0";
    const std::string src = std::string(70, 'a') + pair + "bb\n";
    // Only one of the 71 text columns is free after 70 characters. The pair is listed whole and
    // runs one column over, and the continuation line starts with bb.
    EXPECT_EQ(list(src, kFcPage), "    1 : " + std::string(70, 'a') + pair + "\n      : bb\n");
    block_.kanji_code = 1;
    core::initq3vkanji();
}

TEST_F(PplTest, PageBreaksAndFormFeed) {
    // With 20 lines to a page and 3 held back, a page may contain 17 line ends, header included.
    block_.page_length = 20;
    block_.form_feed = 1;
    std::string src;
    for (int i = 1; i <= 30; ++i)
        src += "line" + std::to_string(i) + "\n";
    const std::string all = list_all(src, kFcPage);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), '\f');
    // Each page holds at most the page length less 3 lines (a numbered line continued on
    // the next page included).
    std::size_t pages = 0, at = 0;
    while ((at = all.find('\f', at)) != std::string::npos) {
        const std::size_t next = all.find('\f', at + 1);
        // Runs from one form feed up to the next; npos as the length means up to the end of the
        // list.
        const std::string page = all.substr(at, next == std::string::npos ? next : next - at);
        // The form feed that closes the list has no text after it and is not counted as a page.
        if (next != std::string::npos || page.size() > 1) {
            ++pages;
            EXPECT_LE(std::count(page.begin(), page.end(), '\n'), 17) << page;
        }
        at = next;
        if (at == std::string::npos) break;
    }
    // Two pages of 17 lines could hold the 30 source lines by themselves, but the headers share
    // that room, so at least three pages are needed.
    EXPECT_GE(pages, 3u);
    EXPECT_NE(all.find("Page:   2\n*/\n\n"), std::string::npos) << all;
    EXPECT_NE(all.find("   30 : line30\n"), std::string::npos);
}

TEST_F(PplTest, BadInputKeepsTheListReadable) {
    // The empty line for a skipped region comes when the region ends, so "#if 0\na\n" without
    // #endif lists nothing at all. Directives that match no open #if, or lack their operands, are
    // listed or left out like well-formed ones, and the text after them goes on.
    const struct {
        const char* what;
        const char* source;
        std::uint8_t flags;
        const char* list;
    } cases[] = {
        {"an #if never closed", "#if 0\na\n", kFcIf, ""},
        {"an #endif never opened", "#endif\nb\n", kFcIf, "\nb\n"},
        {"#else never opened", "#else\nb\n", 0, "#else\nb\n"},
        {"a malformed #line", "#line x y z\nq\n", 0, "#line x y z\nq\n"},
        {"#line without operands", "#line\nq\n", kFcLn, "\nq\n"},
        {"#include without a name", "#include\nq\n", 0, "#include\nq\n"},
        {"an #asm block without #endasm", "#asm\nmov\n", 0, "#asm\nmov\n"},
        {"an unterminated comment", "a /* b", 0, "a /* b"},
        {"#define without a name", "#define\nq\n", kFcDef, "\nq\n"},
        {"defined without a name", "#if defined\nq\n#endif\n", kFcIf, "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(list(c.source, c.flags), c.list);
    }
    // Deep nesting and long texts have no fixed limit.
    std::string deep;
    // Each of the 600 #if and 600 #endif lines leaves one empty line, with x between them.
    for (int i = 0; i < 600; ++i)
        deep += "#if 1\n";
    deep += "x\n";
    for (int i = 0; i < 600; ++i)
        deep += "#endif\n";
    EXPECT_EQ(list(deep, kFcIf), std::string(600, '\n') + "x\n" + std::string(600, '\n'));
    std::string expr = "#if ";
    // Adds 1 at each of 300 nested levels around a 0, so the sum is 300 and the comparison is true
    // only if no level was lost.
    for (int i = 0; i < 300; ++i)
        expr += "(1+";
    expr += "0";
    for (int i = 0; i < 300; ++i)
        expr += ")";
    EXPECT_EQ(list(expr + " == 300\nT\n#endif\n", kFcIf), "\nT\n\n");
    // A macro that feeds its own calls through its arguments stops at the compiler's bound.
    const std::string feed =
        list("#define STR(x) x\n#define XSTR(x) STR(XSTR(x)\nXSTR(1))\n", kFcDef);
    // XSTR's body opens STR( without closing it, and the extra parenthesis after XSTR(1) supplies
    // the end. Expansion would feed itself forever; a call left unexpanded in the list shows that
    // it was cut short.
    EXPECT_NE(feed.find("XSTR(1)"), std::string::npos) << feed;
    // An include file that includes itself stops at the compiler's include depth.
    write("self.h", "s\n#include \"self.h\"\n");
    std::string nested = "\n";
    // The file is listed eight times, each giving s and the empty line of its own #include. The
    // eighth #include adds no more text. The first line end belongs to the directive in the
    // source.
    for (int i = 0; i < 8; ++i)
        nested += "s\n\n";
    EXPECT_EQ(list("#include \"self.h\"\n", kFcInc), nested);
    // Random C-like text with every flag: the list ends, whatever it holds.
    std::uint32_t seed = 12345;
    // Holds the characters and letters that directives, literals, comments and macro calls are
    // made of, plus a control character and a byte above 0x7F, so random text often forms broken
    // constructs.
    const std::string alphabet = "#(),\"'\\/*\n \tabAB_019?=<>:.+-!~%&|^ifdefineludcasm\x01\x82";
    for (int n = 0; n < 300; ++n) {
        std::string junk;
        for (int i = 0; i < 400; ++i) {
            // A linear congruential generator with a fixed seed, so a failing round can be
            // repeated. Unsigned overflow wraps by definition, and the index below uses the upper
            // bits because the low ones repeat in short cycles.
            seed = seed * 1103515245u + 12345u;
            junk += alphabet[(seed >> 16) % alphabet.size()];
        }
        SCOPED_TRACE(n);
        // The results are not compared; returning is the check. The prefix defines f with # and
        // ##, and g, which opens a call to f that the random text may never close.
        for (std::uint8_t flags : {std::uint8_t{0}, std::uint8_t{0x3F}, std::uint8_t{kFcDef}})
            list_all("#define f(a,b) a##b #a\n#define g f(\n" + junk, flags);
    }
    const std::string long_body(10000, 'v');
    // A macro body of 10000 characters must come back whole, with no cut at a buffer size.
    EXPECT_EQ(list("#define L " + long_body + "\nL\n", kFcDef), "\n" + long_body + "\n");
}

// An argument number below 1 is an internal fault: message 101 and the abort path.
TEST_F(PplTest, GetargBelowOneAborts) {
    const std::vector<std::string> chain = {"a"};
    testing::internal::CaptureStdout();
    // EXPECT_THROW catches the abort, so the capture started above is still ended on the next
    // line.
    EXPECT_THROW(getarg(chain, 0), core::PassAbort);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Illegal parameter."), std::string::npos) << out;
    // Arguments are counted from 1, so number 1 is the first element of the chain.
    EXPECT_EQ(getarg(chain, 1), "a");
}

// The closing block follows the list; the first header names the files.
TEST_F(PplTest, HeaderAndClosingBlock) {
    const std::string all = list_all("x\n", 0);
    const std::string want_head =
        "/*\nQ3V/0 Series C Compiler V3.70 Preprocess List      Date: 1 Jan 2026 Page:   1\n\n"
        "Command   : -cq3v0a12 -P t.c\nIn-file   : " +
        src() + "\nPPL-file  : t.ppl\nPara-file : \n*/\n\n";
    // Compares the entire output, so the blank lines between header, body and closing block are
    // fixed here as well.
    EXPECT_EQ(all, want_head + "x\n\n\n/*\n Target chip : q3v0a12\n Device file : V1.00\n*/\n");
}

} // namespace
} // namespace q3v::lo::ppl::test

namespace q3v::lo::ppl::test {
namespace {

// Runs write_ppl as a whole. A test changes block_, calls run, then looks at out_, the files under
// dir_ and the fields of block_.
class PplOutput : public PplTest {
  protected:
    void SetUp() override {
        PplTest::SetUp();
        // Opening for both reading and writing keeps the file's contents but fails if there is no
        // file, so PplTest::SetUp has to run first.
        std::fstream f(dir_ + "/home/ccq3v0.msg", std::ios::in | std::ios::out | std::ios::binary);
        // Messages sit in records of 128 bytes, found by number: F0902 starts at byte 902 * 128 =
        // 115456.
        f.seekp(902 * 128);
        f << "F0902: Cannot open or read '%s'\n";
        f.seekp(906 * 128);
        f << "F0906: Cannot create temp\n";
        write("t.c", "#define N 1\nx = N;\n");
        ASSERT_TRUE(core::set_field(block_.source_name, src()));
        ASSERT_TRUE(core::set_field(block_.pp_name, dir_ + "/t.ppl"));
        block_.pp_kind = core::kOutFile;
        block_.pp_bits = kFcDef;
        // Differs from the 79 and 80 columns that write_ppl uses for the list, so a test can tell
        // whether the caller's width was put back.
        block_.line_width = 100;
    }
    std::string read(const std::string& path) const {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // Returns 1 if write_ppl gave up with PassAbort and 0 if it came back normally. What was
    // printed is left in out_ in both cases, because the abort is caught before the capture ends.
    int run() {
        volatile std::uint32_t flag = 0;
        testing::internal::CaptureStdout();
        core::msginit();
        int aborted = 0;
        try {
            write_ppl(block_, nullptr, flag);
        } catch (const core::PassAbort&) {
            aborted = 1;
        }
        out_ = testing::internal::GetCapturedStdout();
        EXPECT_EQ(flag, 0);
        return aborted;
    }
    std::string out_;
};

TEST_F(PplOutput, FileMovedIntoPlaceWithoutErrors) {
    EXPECT_EQ(run(), 0) << out_;
    const std::string list = read(dir_ + "/t.ppl");
    EXPECT_NE(list.find("\nx = 1;\n"), std::string::npos) << list;
    // The list is written under the temporary name first; once it has its final name, nothing may
    // remain under the old one.
    EXPECT_FALSE(fs::exists(temp("$03")));
    // The unary plus passes a copy of the value, not a reference to the field itself.
    EXPECT_EQ(+block_.pp_kind, core::kOutFile);
    EXPECT_EQ(+block_.line_width, 100u); // restored
    // Without paging the list is 79 columns wide: the date ends at column 79.
    EXPECT_NE(list.find(std::string(6, ' ') + "Date: 1 Jan 2026 Page:   1\n"), std::string::npos);
}

// An error counted in block_ is no abort: run still returns 0, but the list stays under its
// temporary name, t.ppl is not created, and pp_kind records that the temporary exists.
TEST_F(PplOutput, ErrorsKeepTheTemporaryList) {
    block_.error_count = 1;
    EXPECT_EQ(run(), 0) << out_;
    EXPECT_FALSE(fs::exists(dir_ + "/t.ppl"));
    EXPECT_TRUE(fs::exists(temp("$03")));
    EXPECT_NE(block_.pp_kind & core::kOutTempExists, 0u);
    core::tmpfile_cleanup(block_);
}

TEST_F(PplOutput, ConsoleAtWidth80) {
    block_.pp_kind = core::kOutConsole;
    block_.page_length = 60;
    EXPECT_EQ(run(), 0);
    // One space more than in the file list, as the console line is one column wider: 80 instead of
    // 79.
    EXPECT_NE(out_.find("Preprocess List" + std::string(7, ' ') + "Date: 1 Jan 2026 Page:   1\n"),
              std::string::npos)
        << out_;
    EXPECT_NE(out_.find("\nx = 1;\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(temp("$03")));
    // The caller's page length must be unchanged after the run, like the line width in the file
    // test.
    EXPECT_EQ(+block_.page_length, 60u);
}

TEST_F(PplOutput, MissingSourceAndUncreatableList) {
    ASSERT_TRUE(core::set_field(block_.source_name, dir_ + "/gone.c"));
    EXPECT_EQ(run(), 1);
    EXPECT_NE(out_.find("F0902"), std::string::npos) << out_;
    EXPECT_NE(out_.find("gone.c"), std::string::npos) << out_;
    // Clears up after the aborted run, so that the second run starts without its temporary.
    core::tmpfile_cleanup(block_);
    ASSERT_TRUE(core::set_field(block_.tmp_dir, dir_ + "/no/such/folder/"));
    // The source is still missing at this point, so getting F0906 shows that the temporary list is
    // created before the source is opened.
    EXPECT_EQ(run(), 1);
    EXPECT_NE(out_.find("F0906"), std::string::npos) << out_;
}

} // namespace
} // namespace q3v::lo::ppl::test
