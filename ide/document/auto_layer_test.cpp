// Automatic layering on line trees: each rule kind, nesting, comments, the block limit,
// read-only lines, collect mode and the caret after closing.
#include "ide/document/auto_layer.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/document/progress.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/testing/tree_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace q3v::ide {
namespace {

using testing::DumpTree;
using testing::FindLine;
using testing::LineText;

// Plain source lines as a flat fixture; a line starting with '!' is read-only.
std::string Flat(std::string_view src) {
    // Each source line becomes its marks, a bar and its text, so "!    y();" turns into "r|
    // y();". A final newline ends the last line and adds no empty one, while an empty line between
    // two newlines still gives a bare "|". An empty source gives an empty string.
    std::string out;
    size_t i = 0;
    while (i < src.size()) {
        size_t e = src.find('\n', i);
        if (e == std::string_view::npos) e = src.size();
        std::string_view line = src.substr(i, e - i);
        // The mark has to go in front of the bar, so this runs before the bar is written. The '!'
        // is cut off and never reaches the document's text.
        if (!line.empty() && line[0] == '!') {
            out += 'r';
            line.remove_prefix(1);
        }
        out += '|';
        for (char c : line) {
            // The backslash is the fixture's escape character, so each one is doubled. DumpTree
            // doubles it as well, which is why the literal with two backslashes in RuleTable is
            // expected back with four.
            if (c == '\\')
                out += "\\\\";
            else
                out += c;
        }
        out += '\n';
        i = e + 1;
    }
    return out;
}

// The dump with '-' and '+' both shown as 't' where only the shape matters.
std::string Shape(const std::string& dump) {
    // Keeps the indent and the '+' or '-' in front of the bar and drops the other marks, so "
    // -m|x" becomes "  -|x" and a read-only line loses its 'r'. Tests that care about the dropped
    // marks compare DumpTree itself.
    std::string out;
    for (size_t i = 0; i < dump.size();) {
        size_t e = dump.find('\n', i);
        if (e == std::string::npos) e = dump.size();
        std::string line = dump.substr(i, e - i);
        // The first bar ends the marks, and later bars belong to the text. A dump line without a
        // bar would make the substr below throw, so this takes DumpTree output and not free text.
        size_t bar = line.find('|');
        std::string marks = line.substr(0, bar), text = line.substr(bar);
        std::string kept;
        for (char c : marks)
            if (c == ' ' || c == '+' || c == '-') kept += c;
        out += kept + text + "\n";
        i = e + 1;
    }
    return out;
}

// One loaded document for one test. The host is declared before the core because members are built
// in that order and the core is constructed from the host.
struct Doc {
    testing::RecordingHost host;
    PlainDocCore doc{host, host};
    explicit Doc(std::string_view src) {
        std::string error;
        // EXPECT is used because the ASSERT macros return from the function and cannot stand in a
        // constructor. A failed load is reported with the loader's message and the test body still
        // runs.
        EXPECT_TRUE(testing::LoadTree(doc, Flat(src), &error)) << error;
        doc.GetBuffer()->SetCaretLine(doc.GetBuffer()->firstLine, false);
    }
    std::string Dump() { return Shape(DumpTree(doc)); }
};

// A file that cannot be opened gives an empty string, the same as an empty file, so a caller that
// must tell them apart has to check. Binary mode keeps line ends as they are on disk, which the
// golden comparison needs.
std::string ReadFile(const std::string& path) {
    std::string out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

// The path is joined from adjacent string literals at compile time, so the build must define
// Q3V_DOCUMENT_TESTDATA as a quoted string.
const std::string kCorpus = Q3V_DOCUMENT_TESTDATA "/../../../tests/corpus/c89/lists.c";

// `depth` while loops inside each other, each with a statement.
std::string Nested(int depth) {
    // The openings come first and the closing braces all follow, so the result has three lines per
    // level: Nested(2) is "while (x) {", "    y();", the same two again, then two "}" lines.
    std::string src;
    for (int i = 0; i < depth; ++i)
        src += "while (x) {\n    y();\n";
    for (int i = 0; i < depth; ++i)
        src += "}\n";
    return src;
}

// Counts the progress steps, so that a test can check the total that AutoLayerLines reports.
struct CountingBar : ProgressBar {
    int steps = 0;
    void StepIt() override { ++steps; }
};

// Clears the ten statement rules and then lets the callback switch some back on, in that order, or
// the callback's choice would be lost. Flags outside that list, such as allOn and blockOnly, keep
// their defaults.
LayerRules Only(std::function<void(LayerRules&)> on) {
    LayerRules r;
    r.ifRule = r.switchRule = r.caseRule = r.forRule = r.whileRule = r.doRule = r.constRule =
        r.structRule = r.funcRule = r.ifdefRule = false;
    on(r);
    return r;
}

// In the expected dumps, two spaces stand for one level and '+' marks an open title. A closing
// brace stays in the body, as does the tail of a do while, but #endif returns to the level of its
// #if. "} else {" and #else are titles at the level of the line that opened the first part.
TEST(AutoLayer, RuleTable) {
    struct Case {
        const char* name;
        LayerRules rules;
        const char* source;
        const char* after; // the dump after layering
    } cases[] = {
        {"a one-line if stays flat", LayerRules{}, "if (a) { b(); }\nc();\n",
         "|if (a) { b(); }\n|c();\n"},
        {"an if with its braces on their own lines", LayerRules{}, "if (a)\n{\n    b();\n}\nc();\n",
         "+|if (a)\n  |{\n  |    b();\n  |}\n|c();\n"},
        {"} else { ends the if body and starts the else", LayerRules{},
         "if (a) {\n    b();\n} else {\n    c();\n}\nd();\n",
         "+|if (a) {\n  |    b();\n+|} else {\n  |    c();\n  |}\n|d();\n"},
        {"case labels inside a switch", LayerRules{},
         "switch (k) {\ncase 1:\n    a();\n    break;\ndefault:\n    b();\n}\nz();\n",
         "+|switch (k) {\n  +|case 1:\n    |    a();\n    |    break;\n  +|default:\n    |    "
         "b();\n  |}\n|z();\n"},
        {"case labels with the switch rule off", Only([](LayerRules& r) { r.caseRule = true; }),
         "switch (k) {\ncase 1:\n    a();\n    break;\ndefault:\n    b();\n}\nz();\n",
         "|switch (k) {\n+|case 1:\n  |    a();\n  |    break;\n+|default:\n  |    "
         "b();\n|}\n|z();\n"},
        {"#ifdef block", Only([](LayerRules& r) { r.ifdefRule = true; }),
         "#ifdef X\nint a;\nint b;\n#endif\nint c;\n",
         "+|#ifdef X\n  |int a;\n  |int b;\n|#endif\n|int c;\n"},
        {"#if, #else, #endif make two titles", Only([](LayerRules& r) { r.ifdefRule = true; }),
         "#if X\nint a;\n#else\nint b;\n#endif\n",
         "+|#if X\n  |int a;\n+|#else\n  |int b;\n|#endif\n"},
        {"nested #if inside #ifdef", Only([](LayerRules& r) { r.ifdefRule = true; }),
         "#ifdef A\n#if B\nint b;\n#endif\nint a;\n#endif\n",
         "+|#ifdef A\n  +|#if B\n    |int b;\n  |#endif\n  |int a;\n|#endif\n"},
        {"keywords in comments and after // are not layered", LayerRules{},
         "/* if (a) {\n   x; */\n// while (b) {\nc();\n",
         "|/* if (a) {\n|   x; */\n|// while (b) {\n|c();\n"},
        {"a function with nested statements", LayerRules{},
         "int main(void)\n{\n    for (i = 0; i < 3; i++) {\n        if (i)\n            "
         "x();\n    }\n    return 0;\n}\n",
         "+|int main(void)\n  |{\n  +|    for (i = 0; i < 3; i++) {\n    +|        if (i)\n      | "
         "           x();\n    |    }\n  |    return 0;\n  |}\n"},
        {"a function whose brace ends its header line",
         Only([](LayerRules& r) { r.funcRule = true; }),
         "static void f(int a) {\n    a++;\n}\nint g;\n",
         "+|static void f(int a) {\n  |    a++;\n  |}\n|int g;\n"},
        {"a prototype and an initialiser give nothing",
         Only([](LayerRules& r) { r.funcRule = true; }), "void f(int);\nint t[] = {\n    1,\n};\n",
         "|void f(int);\n|int t[] = {\n|    1,\n|};\n"},
        {"an apostrophe in a comment hides nothing later", LayerRules{},
         "#error can't\nwhile (x) {\n    y();\n}\n",
         "|#error can't\n+|while (x) {\n  |    y();\n  |}\n"},
        {"an escaped backslash closes a literal", LayerRules{},
         "s = \"C:\\\\\";\nwhile (x) {\n    y();\n}\n",
         "|s = \"C:\\\\\\\\\";\n+|while (x) {\n  |    y();\n  |}\n"},
        {"a read-only body line stays flat", LayerRules{}, "while (x) {\n!    y();\n}\n",
         "|while (x) {\n|    y();\n|}\n"},
        {"do while", Only([](LayerRules& r) { r.doRule = true; }),
         "do {\n    x();\n} while (y);\nz();\n", "+|do {\n  |    x();\n  |} while (y);\n|z();\n"},
        {"struct body", Only([](LayerRules& r) { r.structRule = true; }),
         "struct s {\n    int a;\n};\nint b;\n", "+|struct s {\n  |    int a;\n  |};\n|int b;\n"},
        {"assembler: an apostrophe in a comment, a conditional block",
         Only([](LayerRules& r) { r.ifdefRule = r.ifRule = true; }),
         "; it's the start\n#ifdef FAST\n    MOV A,#'x'\n    RET\n#endif\nLOOP: JMP LOOP ; if "
         "not\n",
         "|; it's the start\n+|#ifdef FAST\n  |    MOV A,#'x'\n  |    RET\n|#endif\n|LOOP: JMP "
         "LOOP ; "
         "if not\n"},
        {"every rule off", Only([](LayerRules&) {}), "while (x) {\n    y();\n}\n",
         "|while (x) {\n|    y();\n|}\n"},
        {"LayerAllOn alone", Only([](LayerRules& r) { r.allOn = true; }),
         "while (x) {\n    y();\n}\n", "+|while (x) {\n  |    y();\n  |}\n"},
    };
    // A fresh document per case keeps layers from leaking into the next one, and the trace puts
    // the case's name into a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d(c.source);
        CAutoLayer layer(d.doc, c.rules);
        layer.AutoLayerLines(nullptr, false);
        // The dump is streamed as well because it prints with real line breaks, which is easier to
        // read than the escaped string of the comparison.
        EXPECT_EQ(d.Dump(), c.after) << d.Dump();
        // The dump shows marks and text only, so the links of the tree are checked separately. An
        // empty string means that nothing was found.
        EXPECT_EQ(testing::TreeFaults(d.doc), "");
    }
}

// The while starts above the block and ends below it, so it stays flat. The if has its title, body
// and closing brace inside the block, so it is layered, and its title stays at the top level.
TEST(AutoLayer, OnlyTheBlockLayersWhatLiesWhollyInside) {
    Doc d("while (a) {\n    if (b) {\n        c();\n    }\n    d();\n}\n");
    CQuilloBuffer& b = *d.doc.GetBuffer();
    b.blockStartLine = FindLine(d.doc, "    if (b) {");
    b.blockEndLine = FindLine(d.doc, "    d();");
    LayerRules rules;
    rules.blockOnly = true;
    CAutoLayer layer(d.doc, rules);
    EXPECT_TRUE(layer.AutoLayerLines(nullptr, false));
    EXPECT_EQ(d.Dump(), "|while (a) {\n+|    if (b) {\n  |        c();\n  |    }\n|    d();\n|}\n");
}

TEST(AutoLayer, CollectListsTitlesAndChangesNothing) {
    const char* src = "int f(void)\n{\n    if (a) {\n        b();\n    }\n}\n";
    Doc d(src);
    // The raw dump is kept here, not the shape, so that a change to any mark would show up too.
    const std::string before = DumpTree(d.doc);
    std::vector<LINENODE*> titles;
    CAutoLayer layer(d.doc, LayerRules{});
    EXPECT_TRUE(layer.LayerByRules(nullptr, false, true, &titles));
    EXPECT_EQ(DumpTree(d.doc), before);
    std::string names;
    for (LINENODE* t : titles)
        names += LineText(d.doc, t) + ";";
    // The titles come in document order, an outer one before those inside it. Their text keeps its
    // indentation, and the semicolon added after each name separates them.
    EXPECT_EQ(names, "int f(void);    if (a) {;");

    // Layered for real, the same rules list the same titles again.
    CAutoLayer(d.doc, LayerRules{}).AutoLayerLines(nullptr, false);
    // The vectors hold node pointers, so equality asks for more than equal text: layering must
    // move the existing line nodes under their titles and not replace them with new ones.
    std::vector<LINENODE*> again;
    CAutoLayer(d.doc, LayerRules{}).LayerByRules(nullptr, false, true, &again);
    EXPECT_EQ(again, titles);
}

// The caret starts two levels deep, in the body of the while inside f. Closing hides that line and
// the while's title with it, so the caret must move up to the line of f, the nearest one still
// visible.
TEST(AutoLayer, CloseLeavesTheCaretOnTheOutermostClosedTitle) {
    Doc d("int x;\nint f(void)\n{\n    while (a) {\n        b();\n    }\n}\n");
    CQuilloBuffer& b = *d.doc.GetBuffer();
    b.SetCaretLine(FindLine(d.doc, "        b();"), false);
    b.caretColumn = 5;
    CountingBar bar;
    CAutoLayer layer(d.doc, LayerRules{});
    EXPECT_TRUE(layer.AutoLayerLines(&bar, true));
    // The bar is stepped 100 times in total, although this source has only seven lines, so the
    // steps do not count lines.
    EXPECT_EQ(bar.steps, 100);
    EXPECT_EQ(LineText(d.doc, b.caretLine), "int f(void)");
    EXPECT_EQ(b.caretColumn, 0);
    // Both titles are closed, the inner one too, and the full dump is compared because Shape would
    // drop the 'm' marks.
    EXPECT_EQ(DumpTree(d.doc), "|int x;\n-m|int f(void)\n  m|{\n  -m|    while (a) {\n    m|       "
                               " b();\n    |    }\n  |}\n");
    EXPECT_EQ(testing::TreeFaults(d.doc), "");
}

// Closing is requested here as well, yet with no rule on the call returns false and stops before
// it touches the caret. In the test above the same request set the column to 0.
TEST(AutoLayer, NoRuleOnDoesNothing) {
    Doc d("while (a) {\n    b();\n}\n");
    d.doc.GetBuffer()->caretColumn = 3;
    CAutoLayer layer(d.doc, Only([](LayerRules&) {}));
    EXPECT_FALSE(layer.AutoLayerLines(nullptr, true));
    EXPECT_EQ(d.doc.GetBuffer()->caretColumn, 3);
}

// A C file of the test corpus layered with every rule. Q3V_WRITE_GOLDEN=1 rewrites the dump.
TEST(AutoLayer, CorpusFileGolden) {
    Doc d(ReadFile(kCorpus));
    LayerRules rules;
    rules.allOn = true;
    CAutoLayer(d.doc, rules).AutoLayerLines(nullptr, false);
    const std::string dump = DumpTree(d.doc);
    const std::string golden = Q3V_DOCUMENT_TESTDATA "/auto_layer/lists.c.dump";
    // Setting the variable to anything, even an empty value, rewrites the file. The comparison
    // below still runs and then reads back what was just written, so such a run says nothing about
    // a change in layering.
    if (std::getenv("Q3V_WRITE_GOLDEN")) {
        if (FILE* f = std::fopen(golden.c_str(), "wb")) {
            std::fwrite(dump.data(), 1, dump.size(), f);
            std::fclose(f);
        }
    }
    EXPECT_EQ(dump, ReadFile(golden));
}

// Layering then flattening gives the source's lines in their order, and the tree stays sound,
// for a C file of the test corpus and for damaged input.
TEST(AutoLayer, FlatteningGivesTheOriginalLines) {
    const std::string corpus = ReadFile(kCorpus);
    // Without this check a missing corpus file would load as an empty document, and its case would
    // pass without testing anything.
    ASSERT_FALSE(corpus.empty());
    // Besides the corpus file, these hold an unclosed parenthesis, string and comment with surplus
    // braces, a switch inside a switch, very long runs of braces, and deep nesting. In the bytes
    // 0x81 0x7B the second is the trail of a double-byte character, although alone it would be
    // '{'.
    const std::string sources[] = {
        corpus,
        "int f(void)\n{\n    if (a {\n        \"open\n    /* never closed\n}\n}\n}\n",
        "switch (a) {\ncase 1:\n    switch (b) {\n    case 2:\n        x();\n    }\ndefault:\n    "
        "y();\n}\n",
        std::string(5118, '{') + "\n" + std::string(5118, '}') + "\n\x81\x7b\xff if (\n",
        Nested(130),
    };
    for (const std::string& src : sources) {
        Doc d(src);
        std::string flat;
        // The expected text is read back from the loaded document and not taken from src, so that
        // only what layering does can make a difference. LineAt gives null past the last line,
        // which ends the loop.
        for (int i = 0; testing::LineAt(d.doc, i); ++i)
            flat += LineText(d.doc, testing::LineAt(d.doc, i)) + "\n";
        CAutoLayer layer(d.doc, LayerRules{});
        layer.AutoLayerLines(nullptr, false);
        EXPECT_EQ(testing::TreeFaults(d.doc), "");
        // ASSERT stops the test at the first line that is too deep, where EXPECT would report
        // every line below it.
        for (int i = 0; testing::LineAt(d.doc, i); ++i)
            ASSERT_LE(testing::LineAt(d.doc, i)->level, kMaxLevel);
        std::string after;
        for (int i = 0; testing::LineAt(d.doc, i); ++i)
            after += LineText(d.doc, testing::LineAt(d.doc, i)) + "\n";
        EXPECT_EQ(after, flat);
    }
}

} // namespace
} // namespace q3v::ide
