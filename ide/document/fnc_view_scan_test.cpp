/*
 * Checks how a scan of an editor document finds function definitions and the lines that open
 * structures. Source lines are turned into fixture text by Plain, loaded by Doc, scanned, and
 * flattened into short strings such as "main@2", so that table rows compare in one expectation.
 * Function entries count lines from 1, while structure records count from 0. Some tests change
 * rules or options on one scan object between runs, so the order of their statements matters.
 */
#include "ide/document/fnc_view_scan.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace q3v::ide {
namespace {

// A fixture of top-level lines from plain source lines.
std::string Plain(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += '|';
        // Read as unsigned char: a negative char would print with its sign extended, 0x82 as
        // FFFFFF82, and be cut short by the eight-byte hex buffer.
        for (unsigned char c : l) {
            // A tab becomes \x09 and the byte 0x82 becomes \x82. The backslash is escaped as well,
            // so a backslash in a source line cannot be mistaken for the start of such an escape.
            if (c == '\\' || c < 0x20 || c >= 0x80) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                out += char(c);
            }
        }
        out += '\n';
    }
    return out;
}

// One loaded document with its host. The host is declared first because doc's initialiser refers
// to it and members are built in declaration order.
struct Doc {
    testing::RecordingHost host;
    PlainDocCore doc{host, host};
    explicit Doc(const std::string& fixture, const std::string& path = "/src/m.c") {
        std::string error;
        // A failed load is only recorded, as a constructor cannot use ASSERT; the test then goes
        // on and its own expectations fail too.
        EXPECT_TRUE(testing::LoadTree(doc, fixture, &error)) << error;
        doc.GetBuffer()->pathName = path;
    }
};

// "name@line" for every entry, comma separated.
std::string Names(const FncEntryList& list) {
    std::string out;
    for (const FNCENTRY* e : list.Entries()) {
        if (!out.empty()) out += ',';
        out += e->name + "@" + std::to_string(e->line);
    }
    return out;
}

// Each call builds a new document and a new scan, so no history or list carries over between
// cases. The scan is bound to no document here; it gets one with the call and fills its own list.
std::string Collect(const std::vector<std::string>& lines) {
    Doc d(Plain(lines));
    CFncViewScan scan;
    EXPECT_TRUE(scan.CollectFunctions(&d.doc));
    return Names(scan.List());
}

// expected has the form made by Names; an empty string means that the lines must give no entry at
// all.
struct FnCase {
    const char* what;
    std::vector<std::string> lines;
    const char* expected;
};

TEST(FncViewScan, FindsDefinitionsByNameAndLine) {
    // The line reported is the one holding the name, not the return type or the brace: "static
    // int" followed by "calc(int a," gives calc@2. Near misses matter as much as hits: statement
    // blocks, struct bodies and initialisers also put a brace after other text and must add
    // nothing.
    const FnCase cases[] = {
        {"brace on the next line", {"int", "main(void)", "{", "}"}, "main@2"},
        {"return type on its own line", {"static int", "calc(int a,", "  int b)", "{}"},
         "calc@2"},
        {"star against the name", {"char *dup(const char *s) {", "}"}, "dup@1"},
        {"class qualified", {"void Foo::bar(int a)", "{", "}"}, "bar@1"},
        {"statement blocks inside",
         {"int f(void) {", "  if (x) { }", "  while (y) {}", "  for (;;) {", "  }",
          "  switch (z) { }", "  return 0;", "}"},
         "f@1"},
        {"struct bodies and initialisers",
         {"struct s { int a; };", "enum e { A, B };", "int v[] = { 1, 2 };", "do { } while (0);"},
         ""},
        {"K&R definition skipped", {"int kr(a)", "int a;", "{", "}", "int ok(void) {}"},
         "ok@5"},
        {"braces in comments and literals",
         {"/* g(void) { */", "// h(void) {", "char *s = \"k(void) {\";", "char c = '{';",
          "/* open", " n(void) { */", "int ok(void) {}"},
         "ok@7"},
        {"double-byte parameter", {"int f(\x82\xa0) {", "}", "int g(int \x82\xa0) {}"}, ""},
        {"double-byte name kept apart", {"void \x82\xa0(void) {}"}, ""},
        {"macro with a brace body", {"#define M(x) { x }"}, "M@1"},
        {"two definitions", {"int a(void) { return 1; }", "", "long b(int x)", "{ }"},
         "a@1,b@3"},
        {"tab between parts", {"int\tt(void)\t{", "}"}, "t@1"},
        // A literal ends at the line's end unless the line ends with a backslash.
        {"apostrophe in an assembler comment", {"  mov a, #1 ; can't", "int h(void) {}"},
         "h@2"},
        {"apostrophe in an error directive", {"#error can't", "int h2(void) {", "}"}, "h2@2"},
        {"string open at the end of a line", {"char *s = \"abc", "int g(void) {}"}, "g@2"},
        {"string continued with a backslash",
         {"char *s = \"abc\\", "x(void) { \";", "int g(void) {}"}, "g@3"},
        // A backslash escapes exactly the next byte.
        {"escaped backslash closes", {"char *p = \"C:\\\\\";", "int k(void) {}"}, "k@2"},
        {"escaped quote stays inside", {"char *p = \"a\\\" q(void) {\";", "int k(void) {}"},
         "k@2"},
        {"character constant backslash", {"char c = '\\\\';", "int k(void) {}"}, "k@2"},
    };
    // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
    for (const FnCase& c : cases) EXPECT_EQ(Collect(c.lines), c.expected) << c.what;
}

TEST(FncViewScan, NameFarBackIsNotFound) {
    // The history keeps the newest 1,999 characters.
    const std::string params1 = std::string(1900, 'x');
    const std::string params2 = std::string(2100, 'x');
    // Between name and brace lie 1,900 x's and a few other characters, which still leaves the name
    // inside the history. In the next line the 2,100 x's alone overrun it, so the name is gone
    // when the brace arrives.
    EXPECT_EQ(Collect({"int near(" + params1 + ") {}"}), "near@1");
    EXPECT_EQ(Collect({"int far(" + params2 + ") {}"}), "");
    // Many lines between the name and the brace: still counted right.
    std::vector<std::string> lines{"int spread("};
    for (int i = 0; i < 100; ++i) lines.push_back("int a" + std::to_string(i) + ",");
    lines.push_back("int z)");
    lines.push_back("{");
    EXPECT_EQ(Collect(lines), "spread@1");
}

TEST(FncViewScan, GroupsByLayerFile) {
    Doc d("+@/src/a.c|a.c\n"
          "  |int fa(void)\n"
          "  |{\n"
          "  |}\n"
          "  |int fa2(void) {}\n"
          "-@/lib/b.c|b.c\n"
          "  |int fb(void) {}\n"
          "+|x\n"
          "  |int u1(void) {}\n"
          "+|y\n"
          "  |int u2(void) {}\n",
          "/src/m.qlw");
    d.doc.GetBuffer()->SetNativeDocument();
    CFncViewScan scan(&d.doc);
    ASSERT_TRUE(scan.CollectFunctions(&d.doc));
    struct Want {
        const char* name;
        uint32_t line;
        uint8_t kind;
        const char* file;
    };
    // The first function of a layer is marked kFncNewLayer and a further one kFncOrdinary, as fa
    // and fa2 show. The file text is the name followed by its folder, so /src/a.c gives
    // "a.c(/src/)". Layers without a path are numbered in order of appearance and do not use their
    // titles x and y.
    const Want want[] = {
        {"fa", 2, kFncNewLayer, "a.c(/src/)"}, {"fa2", 5, kFncOrdinary, "a.c(/src/)"},
        {"fb", 7, kFncNewLayer, "b.c(/lib/)"}, {"u1", 9, kFncNewLayer, "UNTITLE1"},
        {"u2", 11, kFncNewLayer, "UNTITLE2"},
    };
    const auto got = scan.List().Entries();
    // Must be an ASSERT: the loop below runs to got.size() and indexes want with it, so a longer
    // result would read past the table.
    ASSERT_EQ(got.size(), std::size(want));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i]->name, want[i].name);
        EXPECT_EQ(got[i]->line, want[i].line) << want[i].name;
        EXPECT_EQ(got[i]->kind, want[i].kind) << want[i].name;
        EXPECT_EQ(got[i]->file, want[i].file) << want[i].name;
    }
    // The list ends in an entry with an empty name, which Entries() leaves out, as the size check
    // above shows.
    EXPECT_TRUE(scan.List().Tail()->name.empty());

    // The flat list names the document and marks every entry.
    scan.Options().flatList = true;
    // Collecting again refills the same list under the new option; entries left from the first run
    // would fail the kind check below. The pointers in got belong to the earlier run and are not
    // used from here on.
    ASSERT_TRUE(scan.CollectFunctions(&d.doc));
    for (const FNCENTRY* e : scan.List().Entries()) {
        EXPECT_EQ(e->kind, kFncFlat);
        EXPECT_EQ(e->file, "m.qlw");
    }
    // One source in every layer, and an embedded assembler source, list flat too.
    scan.Options().flatList = false;
    scan.Options().singleFile = true;
    ASSERT_TRUE(scan.CollectFunctions(&d.doc));
    // In the grouped list this entry, fa, read "a.c(/src/)".
    EXPECT_EQ(scan.List().Entries()[0]->file, "m.qlw");
    // Switched off again so that the flat result below can come only from embedsAssembler.
    scan.Options().singleFile = false;
    scan.Options().embedsAssembler = true;
    ASSERT_TRUE(scan.CollectFunctions(&d.doc));
    // Entry 3 is u1, which was kFncNewLayer when grouped, so the changed kind shows that the
    // option took effect.
    EXPECT_EQ(scan.List().Entries()[3]->kind, kFncFlat);
}

TEST(FncViewScan, CallerListIsResetAndReused) {
    Doc d(Plain({"int a(void) {}", "int b(void) {}"}));
    CFncViewScan scan;
    FncEntryList list;
    ASSERT_TRUE(scan.CollectFunctions(&d.doc, &list));
    EXPECT_EQ(Names(list), "a@1,b@2");
    // The second run into the same list must give two entries, not four.
    ASSERT_TRUE(scan.CollectFunctions(&d.doc, &list));
    EXPECT_EQ(Names(list), "a@1,b@2");
    // With a list passed in, the scan's own list stays empty.
    EXPECT_EQ(Names(scan.List()), "");
    EXPECT_FALSE(scan.CollectFunctions(nullptr));
}

// Entries of the object's own document reach the window's hook; other documents' do not.
TEST(FncViewScan, OwnDocumentEntriesReachTheHook) {
    // Records the names passed to the hook in the order of the calls; the inherited constructors
    // let it be bound to a document like its base.
    struct Window : CFncViewScan {
        using CFncViewScan::CFncViewScan;
        std::string seen;
        void OnFunctionFound(const FNCENTRY& e) override { seen += e.name + ";"; }
    };
    Doc mine(Plain({"int a(void) {}", "int b(void) {}"}));
    Doc other(Plain({"int c(void) {}"}));
    Window w(&mine.doc);
    FncEntryList list;
    // The scan is bound to mine, so c is collected without a call to the hook. The next call shows
    // the other half: passing a separate list does not keep the bound document's entries from the
    // hook.
    ASSERT_TRUE(w.CollectFunctions(&other.doc));
    ASSERT_TRUE(w.CollectFunctions(&mine.doc, &list));
    EXPECT_EQ(w.seen, "a;b;");
}

TEST(FncViewScan, DocumentName) {
    Doc d(Plain({"x"}), "/some/folder/main.c");
    EXPECT_EQ(CFncViewScan::GetDocumentName(&d.doc), "main.c");
    d.doc.GetBuffer()->pathName.clear();
    // The number is used only once the path is empty, hence the clear before it.
    d.doc.GetBuffer()->untitledNumber = 3;
    EXPECT_EQ(CFncViewScan::GetDocumentName(&d.doc), "Untitled3");
    // A name of 300 characters comes back cut to 256.
    d.doc.GetBuffer()->pathName = "/f/" + std::string(300, 'n');
    EXPECT_EQ(CFncViewScan::GetDocumentName(&d.doc).size(), 256u);
}

TEST(FncViewScan, PushHistoryWrapsAndKeepsEndMark) {
    std::array<uint8_t, CFncViewScan::kHistoryBytes> ring{};
    // The position names the newest character, not the next free slot. Starting two before the
    // end, 'a' goes into the last slot and its end mark wraps to slot 0; 'b' then overwrites that
    // mark and puts a new one in slot 1.
    int pos = CFncViewScan::kHistoryBytes - 2;
    pos = CFncViewScan::PushHistory(pos, 'a', ring.data());
    EXPECT_EQ(pos, CFncViewScan::kHistoryBytes - 1);
    EXPECT_EQ(ring[0], CFncViewScan::kEndMark);
    pos = CFncViewScan::PushHistory(pos, 'b', ring.data());
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(ring[0], 'b');
    EXPECT_EQ(ring[1], CFncViewScan::kEndMark);
    EXPECT_EQ(ring[CFncViewScan::kHistoryBytes - 1], 'a');
}

TEST(FncViewScan, LayerRuleKinds) {
    CFncViewScan scan;
    struct Case {
        const char* word;
        uint32_t kind;
    };
    // Words match in either case. Kinds are separate bits, but related directives share one: #if,
    // #ifdef and #ifndef give 2048, #else and #elif give 8192.
    const Case cases[] = {
        {"if", 2},        {"ELSE", 128},   {"for", 4},       {"While", 8},   {"switch", 16},
        {"case", 64},     {"default", 256}, {"do", 32},      {"const", 512}, {"struct", 1024},
        {"#ifdef", 2048}, {"#IFNDEF", 2048}, {"#if", 2048},  {"#else", 8192}, {"#elif", 8192},
        {"#endif", 4096},
    };
    for (const Case& c : cases) {
        uint32_t kind = 0;
        EXPECT_TRUE(scan.GetLayerRuleKind(c.word, &kind)) << c.word;
        EXPECT_EQ(kind, c.kind) << c.word;
    }
    // A word must match whole, so "iff" is not taken for "if". The kind pointer may be null when
    // only the answer is wanted.
    for (const char* w : {"iff", "int", "#define", "", "return"})
        EXPECT_FALSE(scan.GetLayerRuleKind(w, nullptr)) << w;

    // Switch counts under either of its rules; all off refuses everything; LayerAllOn wins.
    scan.Rules() = LayerRules::AllOff();
    EXPECT_FALSE(scan.GetLayerRuleKind("switch", nullptr));
    scan.Rules().caseRule = true;
    EXPECT_TRUE(scan.GetLayerRuleKind("switch", nullptr));
    EXPECT_TRUE(scan.GetLayerRuleKind("case", nullptr));
    EXPECT_FALSE(scan.GetLayerRuleKind("if", nullptr));
    // All rules are cleared first, so that #endif can be accepted only through allOn.
    scan.Rules() = LayerRules::AllOff();
    scan.Rules().allOn = true;
    EXPECT_TRUE(scan.GetLayerRuleKind("#endif", nullptr));
}

// "kind@index" for every record.
std::string Records(CFncViewScan& scan) {
    std::vector<LAYERSCANREC> recs;
    EXPECT_TRUE(scan.ScanStructureLines(recs));
    std::string out;
    for (const LAYERSCANREC& r : recs) {
        if (!out.empty()) out += ',';
        out += std::to_string(r.kind) + "@" + std::to_string(r.lineNumber);
    }
    return out;
}

enum class Rules { all, none, allOn, noIf, caseOnly };

LayerRules MakeRules(Rules r) {
    // Default rules have every single rule on but allOn off. That is why noIf can clear just one:
    // with allOn set, the cleared rule would have no effect.
    LayerRules out;
    switch (r) {
    case Rules::all: break;
    case Rules::none: out = LayerRules::AllOff(); break;
    case Rules::allOn: out = LayerRules::AllOff(); out.allOn = true; break;
    case Rules::noIf: out.ifRule = false; break;
    case Rules::caseOnly: out = LayerRules::AllOff(); out.caseRule = true; break;
    }
    return out;
}

TEST(FncViewScan, StructureRecordsPerRules) {
    struct Case {
        const char* what;
        Rules rules;
        std::vector<std::string> lines;
        const char* expected;
    };
    // Indexes run from 0 for the function line to 18 for the last "};". Lines that hold only a
    // brace, such as 1, 4 and 11, give no record.
    const std::vector<std::string> mixed{
        "int f(int a)", "{", "  if (a) {", "  } else {", "  }", "  do {", "  } while (a);",
        "  for (;;) x();", "  switch (a) {", "  case 1:", "  default:", "  }", "}",
        "#ifdef X", "#else", "#endif", "const int k = 1;", "struct s {", "};"};
    // Kind 1, a function, is recorded even with all rules off. Its index is that of the name line,
    // so "static int" above "g(void)" gives 1@1. Turning the if rule off also silences else.
    const Case cases[] = {
        {"every rule", Rules::all, mixed,
         "1@0,2@2,128@3,32@5,8@6,4@7,16@8,64@9,256@10,2048@13,8192@14,4096@15,512@16,1024@17"},
        {"all rules off", Rules::none, mixed, "1@0"},
        {"LayerAllOn", Rules::allOn, mixed,
         "1@0,2@2,128@3,32@5,8@6,4@7,16@8,64@9,256@10,2048@13,8192@14,4096@15,512@16,1024@17"},
        {"if rule off", Rules::noIf, {"if (a) {", "} else {", "}"}, ""},
        {"switch under the case rule", Rules::caseOnly, {"switch (a) {", "case 2:", "}"},
         "16@0,64@1"},
        {"two triggers on a line keep the later", Rules::all, {"  while (a) if (b) c();"},
         "2@0"},
        {"keyword in a comment", Rules::all, {"/* if (a) { */", "// while (b)", "x = 1;"}, ""},
        {"keyword in a literal", Rules::all, {"s = \"if (a) {\";", "c = 'do {';"}, ""},
        {"apostrophe in a comment does not hide", Rules::all, {"  nop ; can't", "if (x) {"},
         "2@1"},
        {"directive with value", Rules::all, {"#if 0", "#elif X", "#ifndef Y", "#endif"},
         "2048@0,8192@1,2048@2,4096@3"},
        {"do written against the brace", Rules::all, {"do{", "}while(0);"}, "32@0,8@1"},
        {"function name line", Rules::none, {"static int", "g(void)", "{", "}"}, "1@1"},
    };
    for (const Case& c : cases) {
        Doc d(Plain(c.lines));
        CFncViewScan scan(&d.doc);
        scan.Rules() = MakeRules(c.rules);
        EXPECT_EQ(Records(scan), c.expected) << c.what;
    }
}

TEST(FncViewScan, StructureRecordLines) {
    Doc d(Plain({"int f(int a)", "", "{", "}"}));
    CFncViewScan scan(&d.doc);
    std::vector<LAYERSCANREC> recs;
    ASSERT_TRUE(scan.ScanStructureLines(recs));
    ASSERT_EQ(recs.size(), 1u);
    // One record joins two lines: keywordLine is the line with the name and headerLine the one
    // with the brace, here two further down past a blank line.
    EXPECT_EQ(recs[0].keywordLine, testing::LineAt(d.doc, 0));
    EXPECT_EQ(recs[0].headerLine, testing::LineAt(d.doc, 2));
}

TEST(FncViewScan, SixHundredRecordsOnePerLine) {
    std::vector<std::string> lines;
    for (int i = 0; i < 600; ++i) lines.push_back(i == 499 ? "while (a) if (b) x();" : "if (a) x();");
    Doc d(Plain(lines));
    CFncViewScan scan(&d.doc);
    std::vector<LAYERSCANREC> recs;
    ASSERT_TRUE(scan.ScanStructureLines(recs));
    ASSERT_EQ(recs.size(), 600u);
    for (size_t i = 0; i < recs.size(); ++i) {
        EXPECT_EQ(recs[i].lineNumber, i);
        EXPECT_EQ(recs[i].kind, kLayerIf);
    }
}

TEST(FncViewScan, MarkedRange) {
    Doc d("|if (a) x();\n"
          "+|while (b) {\n"
          "  |if (c) {\n"
          "  |}\n"
          "|}\n"
          "|for (;;) y();\n");
    CFncViewScan scan(&d.doc);
    scan.Options().markedRange = true;
    std::vector<LAYERSCANREC> recs;
    // A marked range without its start and end lines is refused.
    EXPECT_FALSE(scan.ScanStructureLines(recs));
    // From the title to the end of its layer; indexes count from the range's first line.
    scan.Options().rangeStart = testing::LineAt(d.doc, 1);
    scan.Options().rangeEnd = testing::LineAt(d.doc, 1);
    EXPECT_EQ(Records(scan), "8@0,2@1");
}

TEST(FncViewScan, BadInputEndsScans) {
    std::string binary;
    // Values run from 1 to 255, so no zero byte occurs; as 37 and 255 share no factor, each run of
    // 255 bytes holds every value once.
    for (int i = 0; i < 5119; ++i) binary.push_back(char((i * 37 + 11) % 255 + 1));
    // Besides binary text, these leave comments, literals, parentheses and braces open, and end
    // lines on a double-byte lead byte or a backslash.
    const std::vector<std::vector<std::string>> inputs{
        {binary, binary, "int f(void) {}"},
        {"int f(void) { { {", "/* open", "\"unclosed"},
        {std::string(5119, '('), std::string(5119, ')') + "{"},
        {std::string(5119, '{'), "}}}}"},
        {"\x81", "\xff\xff{", "'\\"},
    };
    for (const auto& lines : inputs) {
        Doc d(Plain(lines));
        CFncViewScan scan(&d.doc);
        scan.Rules().allOn = true;
        EXPECT_TRUE(scan.CollectFunctions(&d.doc));
        for (const FNCENTRY* e : scan.List().Entries()) EXPECT_FALSE(e->name.empty());
        std::vector<LAYERSCANREC> recs;
        EXPECT_TRUE(scan.ScanStructureLines(recs));
        // Strictly rising numbers mean at most one record a line. Starting at 1 also lets empty
        // and single-record results pass.
        for (size_t i = 1; i < recs.size(); ++i) EXPECT_GT(recs[i].lineNumber, recs[i - 1].lineNumber);
    }
}

} // namespace
} // namespace q3v::ide
