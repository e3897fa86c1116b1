// The layered document file: byte-exact goldens of saved files and their member sources,
// reopening to the same document, header repair, and damaged files.
#include "ide/document/doc_messages.h"
#include "ide/document/qlw_format.h"
#include "ide/document/qlw_test_support.h"

#include <functional>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

using namespace testing;

// Each case builds a document, saves it as prog.qlw and compares the bytes with a stored golden,
// then reopens the file in a second fixture and saves it once more. Trees are written as text: two
// blanks per level, "+|" for an open title, "-|" for a closed one and "|" for a plain line. A
// case's setup runs after its tree is loaded and may change the buffer, flags and atoms before the
// save. Cases that expect no member sources switch their generation off.
constexpr const char* kSplitTree =
    "+|/* main.c */\n"
    "  |#include <stdio.h>\n"
    "  +|int main(void)\n"
    "    |{\n"
    "    |\treturn 0;\n"
    "    |}\n"
    "  |/* end */\n"
    "|plain line between members\n"
    "+|// util.c\n"
    "  |int twice(int x)\n"
    "  -|{\n"
    "    |return 2 * x;\n"
    "  |}\n"
    "+|; start.asm\n"
    "  |\tmov a, #1\n"
    "  +|loop:\n"
    "    |\tdjnz b, loop\n"
    "+|-- table\n"
    "  |tbl: .db 1, 2, 3\n"
    "  +|more\n"
    "    |.db 4\n";

struct GoldenCase {
    const char* name;
    const char* tree;                       // null: built by `build`
    // With a null tree this must load the document itself, as the level127 case does.
    std::function<void(QlwDocFixture&)> setup;
    std::vector<std::string> members;       // member sources written beside prog.qlw
};

// Without this a save may write member sources, which the check of the folder's contents would
// report.
void NoGeneration(QlwDocFixture& f) { f.doc->noSourceGeneration = 1; }

std::string LongText(size_t n, char c) { return std::string(n, c); }

std::vector<GoldenCase> Cases() {
    return {
        {"empty.qlw", "|\n", NoGeneration, {}},
        {"nested-closed.qlw",
         "-|closed top\n  |inside\n  -|closed inner\n    |deep\n  |back\n+|open top\n  |child\n|last\n",
         [](QlwDocFixture& f) {
             NoGeneration(f);
             CQuilloBuffer& b = *f.doc->GetBuffer();
             b.SetCaretLine(f.Line("open top"), false);
             b.caretLineNumber = 2; // the closed layer's lines are not counted
             b.caretColumn = 5;
         },
         {}},
        {"level127.qlw", nullptr,
         [](QlwDocFixture& f) {
             NoGeneration(f);
             std::string tree;
             // Level 1 has no indent and level 127 has 252 blanks. The first 126 lines are open
             // titles, each holding the next one; the last is a plain line.
             for (int l = 1; l <= 127; ++l)
                 tree += std::string(size_t(2 * (l - 1)), ' ') + (l < 127 ? "+|" : "|") +
                         "level " + std::to_string(l) + "\n";
             tree += std::string(2 * 126, ' ') + "|" + LongText(5119, 'x') + "\n";
             // The buffer already has its path, because the test sets it before any setup runs.
             f.Load(tree, f.doc->GetBuffer()->pathName);
         },
         {}},
        {"history0.qlw", "|text\n", NoGeneration, {}},
        {"history10.qlw", "|text\n",
         [](QlwDocFixture& f) {
             NoGeneration(f);
             // Exactly the ten entries a history keeps, so nothing may be dropped here.
             for (int i = 0; i < 10; ++i) {
                 f.doc->GetBuffer()->findHistory.push_back("find" + std::to_string(i));
                 f.doc->GetBuffer()->replaceHistory.push_back("rep" + std::to_string(i));
             }
         },
         {}},
        {"history12.qlw", "|text\n",
         [](QlwDocFixture& f) {
             NoGeneration(f);
             // Two entries too many: those made with 'k' and 'l' must not come back after
             // reopening. The replace history has one entry, so the two lists also differ in
             // length.
             for (int i = 0; i < 12; ++i)
                 f.doc->GetBuffer()->findHistory.push_back(
                     "long search " + LongText(40, char('a' + i)));
             f.doc->GetBuffer()->replaceHistory = {"only one"};
         },
         {}},
        {"print-caption.qlw", "|text\n",
         [](QlwDocFixture& f) {
             NoGeneration(f);
             PrintSettings& p = f.doc->GetBuffer()->print;
             p.headerText = LongText(256, 'H');
             // Position, rule and full path differ from the footer's values below, so exchanging
             // header and footer would change the saved bytes.
             p.headerPosition = 2;
             p.headerRule = 1;
             p.headerFullPath = 1;
             p.headerSourceFullPath = 1;
             // The five half-width katakana take one byte each in CP932, so 5 + 1 + 250 gives 256
             // bytes, as many as the header text.
             p.footerText = std::string("ﾍﾟｰｼﾞ ") + LongText(250, 'F');
             p.footerPosition = 1;
             p.footerRule = 0;
             p.footerFullPath = 0;
             p.footerSourceFullPath = 1;
             f.doc->GetBuffer()->caption = "検索結果";
         },
         {}},
        {"split.qlw", kSplitTree,
         [](QlwDocFixture& f) {
             // No path is set for this title, so the save has to name main.c itself.
             AddLineFlags(f.Line("/* main.c */"), kStyleC | kKeepLayers);
             const std::string folder = f.doc->GetBuffer()->pathName.substr(
                 0, f.doc->GetBuffer()->pathName.rfind('/'));
             // A member named before (by the rename dialog) keeps its style.
             AddLineFlags(f.Line("// util.c"), kStyleCLine | kKeepLayers);
             SetLineAtomText(f.Line("// util.c"), folder + "/util.c");
             // No style bit and no path: the save has to settle both for start.asm.
             AddLineFlags(f.Line("; start.asm"), kKeepLayers);
             LINENODE* user = f.Line("-- table");
             AddLineFlags(user, kStyleUser | kKeepLayers);
             // The user format belongs on the title's first child, where MakeMarkerComment reads
             // it; the title's own atom holds the source path.
             SetLineAtomText(user->firstChild, "-- %s");
             SetLineAtomText(user, folder + "/table.s");
         },
         {"main.c", "util.c", "start.asm", "table.s"}},
        {"single.qlw",
         "|/* whole program */\n+|int f(void)\n  |{\n  |return 1;\n  |}\n|int g;\n",
         [](QlwDocFixture& f) {
             f.doc->singleSource = true;
             // In a single-source document the first line carries the flag for the whole program,
             // although it is a plain line and not a title.
             AddLineFlags(f.doc->GetBuffer()->firstLine, kKeepLayers);
         },
         {"whole.c"}},
    };
}

class QlwGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(QlwGolden, SavesByteExactAndReopensToTheSameDocument) {
    const GoldenCase& c = GetParam();
    ScratchDir dir;
    QlwDocFixture f;
    const std::string path = dir / "prog.qlw";
    // Must come before the setups, since the split case takes its folder from this path.
    f.doc->GetBuffer()->SetPathName(path);
    if (c.tree) f.Load(c.tree, path);
    if (c.setup) c.setup(f);
    ASSERT_EQ(f.doc->SaveNativeFile(path, nullptr, false), 1) << f.prompts.Shown();
    // What a save leaves (new members' names and styles included) is what a read gives; a
    // history keeps its first ten entries.
    for (auto* h : {&f.doc->GetBuffer()->findHistory, &f.doc->GetBuffer()->replaceHistory})
        if (h->size() > 10) h->resize(10);
    // Taken after the save and the trimming of the histories, as both change what the reopened
    // document is compared with.
    const std::string before = DumpQlwDoc(*f.doc, dir.path());
    EXPECT_EQ(f.prompts.Shown(), "");
    const std::string bytes = ReadFile(path);
    // Member times differ from run to run, so they are masked for the golden.
    ExpectGolden(c.name, WithoutMemberTimes(bytes));
    EXPECT_EQ(uint8_t(bytes[3]), 4);
    for (const std::string& m : c.members)
        ExpectGolden(std::string(c.name) + "." + m, ReadFile(dir / m));
    std::string listed = "prog.qlw";
    for (const std::string& m : c.members) listed += " " + m;
    std::vector<std::string> names;
    // Compares the lengths of the two listings, so the order of the names does not matter; an
    // extra file makes the listing longer.
    EXPECT_EQ(dir.List().size(), listed.size()) << dir.List();

    QlwDocFixture g;
    ASSERT_TRUE(g.doc->ReadNativeFile(path, nullptr, false, 0)) << g.prompts.Shown();
    EXPECT_EQ(g.prompts.Shown(), "");
    EXPECT_EQ(DumpQlwDoc(*g.doc, dir.path()), before);
    EXPECT_FALSE(g.doc->GetBuffer()->IsModified());
    EXPECT_TRUE(g.doc->GetBuffer()->IsNativeDocument());
    EXPECT_EQ(g.host.applied.screenFace, "IPAGothic");
    EXPECT_EQ(g.host.applied.printSize, 90);
    EXPECT_TRUE(g.host.applied.printHeaderFooter);
    // Saving the reopened document gives the same file again and leaves its members alone.
    g.doc->GetBuffer()->SetPathName(path);
    std::vector<std::string> sources;
    for (const std::string& m : c.members) sources.push_back(ReadFile(dir / m));
    ASSERT_EQ(g.doc->SaveNativeFile(path, nullptr, false), 1) << g.prompts.Shown();
    EXPECT_EQ(g.prompts.Shown(), "");
    // Compared with the unmasked bytes, so the member times too must survive the second save.
    EXPECT_EQ(ReadFile(path), bytes);
    for (size_t i = 0; i < c.members.size(); ++i) EXPECT_EQ(ReadFile(dir / c.members[i]), sources[i]);
}

INSTANTIATE_TEST_SUITE_P(Files, QlwGolden, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // Test names may not contain "." or "-": "nested-closed.qlw" becomes
                             // "nested_closed".
                             n = n.substr(0, n.find('.'));
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

} // namespace
} // namespace q3v::ide
