/*
 * Tests the mark list from its stored strings up to real edits in a view. The MarkValues tests
 * call the static parsing and formatting functions directly, without a document. The Marks fixture
 * installs its list as the editor's line watch, so edits made through the view or the document
 * reach the list by themselves, and Dump turns the result into text to compare. The last tests go
 * through a store, first in memory and then in the registry, where marks must be closed before
 * they are recorded so that they carry line numbers.
 */
#include "ide/editor/line_functions.h"
#include "ide/view/testing/view_fixture.h"
#include "ide/tools/mark_list.h"
#include "ide/tools/search_engine.h"
#include "ide/tools/testing/memory_mark_store.h"
#include "ide/tools/testing/scripted_search_host.h"

#include "platform/codepage.h"
#include "platform/registry.h"
#include "ui/core/keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace q3v::ide {
namespace {

using testing::LineAt;
using testing::ViewFixture;

// Throws when the literal has no CP932 form, so a bad test string fails at once instead of
// comparing wrong bytes.
std::string Sj(std::string_view utf8) { return platform::utf8_to_cp932(utf8).value(); }

// One document in a view, the mark list installed as the line watch.
class Marks : public ::testing::Test {
  public:
    // Runs after the members are built, so the list is complete before the editor can call it.
    Marks() { CQuilloDocCore::s_lineWatch = &list; }
    // Runs before the members are destroyed, so the document's teardown no longer reaches the
    // list.
    ~Marks() override { CQuilloDocCore::s_lineWatch = nullptr; }
    // May be called several times in a test: the view is opened once and then reused. Undo records
    // are cleared so that an Undo in a test takes back only that test's own edit. A failed ASSERT
    // leaves only this function, not the calling test.
    void Load(std::string_view fixture, const std::string& path = "/src/a.c") {
        ASSERT_TRUE(f.Load(fixture));
        if (!view) view = f.Open();
        ASSERT_NE(view, nullptr);
        f.doc.GetBuffer()->SetPathName(path);
        f.doc.GetBuffer()->status = 0;
        f.doc.ClearUndo();
    }
    // Puts the caret at the start of line n, counted from 0. Line, number, column and x position
    // are set together, because the keys sent to the view afterwards work from them.
    void Caret(int n) {
        CQuilloBuffer& b = *f.doc.GetBuffer();
        b.SetSelectionMode(kSelNone);
        b.SetCaretLine(LineAt(f.doc, n), false);
        b.caretLineNumber = view->NumberOfLine(b.caretLine);
        b.SetCaretColumn(0);
        b.caretX = view->GetColumnX(&f.doc, 0);
    }
    // Line n counts from 0 here, while the numbers a close stores count from 1: a mark set with n
    // = 1 closes with number 2.
    bool Mark(int n, const std::string& name) {
        Caret(n);
        return list.Add_MarkJump(&f.doc, name);
    }
    // "name@file:number=text" for each mark, "*" after a bound one's name.
    std::string Dump() {
        // Marks appear in the order they were added, not in document order, so moving a line does
        // not reorder the dump.
        std::string s;
        for (int i = 0; i < list.Count(); ++i) {
            const MARKJUMPREC& m = *list.At(i);
            s += m.name + (m.IsBound() ? "*" : "") + "@" + m.file + ":" +
                 std::to_string(m.lineNumber) + "=" + m.text + "\n";
        }
        return s;
    }

    testing::MemoryMarkStore store;
    MarkHost host;
    // Declared after the store and the host, to which it keeps references, and before the
    // document, which is therefore destroyed first.
    CMarkList list{store, host};
    ViewFixture f;
    CQuilloView* view = nullptr;
};

TEST(MarkValues, StoredValuesParseIntoTheirFields) {
    struct Case {
        const char* value;
        const char* name;
        const char* file;
        int number;
        const char* text;
    } cases[] = {
        {"top,/src/a.c,12,int main(void)", "top", "/src/a.c", 12, "int main(void)"},
        {"t,/a.c,3,f(a, b, c);", "t", "/a.c", 3, "f(a, b, c);"},   // commas in the text
        {"only text", "", "", 0, "only text"},                     // no comma at all
        {"n,/a.c", "n", "", 0, "/a.c"},                            // one comma
        {"n,/a.c,", "n", "/a.c", 0, ""},                           // two commas
        {"n,/a.c,x7,t", "n", "/a.c", 0, "t"},                      // no leading digits
        {"n,/a.c,42abc,t", "n", "/a.c", 42, "t"},
        {"n,/a.c,12345678901,t", "n", "/a.c", 123456789, "t"},     // at most 9 digits
        {",,,", "", "", 0, ""},
        {"a%2Cb,/x%25y%2Cz.c,1,t", "a,b", "/x%y,z.c", 1, "t"},     // escapes
        {"100%,/a.c,1,t", "100%", "/a.c", 1, "t"},                 // a lone % stays
    };
    for (const Case& c : cases) {
        // Parsing has no document to bind to, hence the check below that each mark comes back
        // unbound.
        const MARKJUMPREC m = CMarkList::ParseValue(c.value);
        EXPECT_EQ(m.name, c.name) << c.value;
        EXPECT_EQ(m.file, c.file) << c.value;
        EXPECT_EQ(m.lineNumber, c.number) << c.value;
        EXPECT_EQ(m.text, c.text) << c.value;
        EXPECT_FALSE(m.IsBound());
    }
}

TEST(MarkValues, WritingEscapesOnlyCommasAndPercentsOfNameAndFile) {
    struct Case {
        const char* name;
        const char* file;
        int number;
        const char* text;
        const char* value;
    } cases[] = {
        {"top", "/src/a.c", 12, "x, y", "top,/src/a.c,12,x, y"},
        {"a,b", "/p,q/%.c", 0, "t", "a%2Cb,/p%2Cq/%25.c,0,t"},
        {"%2C", "/a.c", 5, "", "%252C,/a.c,5,"},
    };
    for (const Case& c : cases) {
        MARKJUMPREC m;
        m.name = c.name;
        m.file = c.file;
        m.lineNumber = c.number;
        m.text = c.text;
        EXPECT_EQ(CMarkList::FormatValue(m), c.value);
        // The third case is the one that needs the escaped percent sign: the name "%2C" must not
        // return as a comma.
        const MARKJUMPREC back = CMarkList::ParseValue(CMarkList::FormatValue(m));
        EXPECT_EQ(back.name, m.name);
        EXPECT_EQ(back.file, m.file);
        EXPECT_EQ(back.lineNumber, m.lineNumber);
        EXPECT_EQ(back.text, m.text);
    }
    // Names and texts are document text; the store holds them as UTF-8.
    MARKJUMPREC m;
    // Only name and text go through Sj; the path is UTF-8 on both sides and is compared as it
    // stands.
    m.name = Sj("見出し");
    m.file = "/src/日本.c";
    m.text = Sj("かな");
    EXPECT_EQ(CMarkList::FormatValue(m), "見出し,/src/日本.c,0,かな");
    EXPECT_EQ(CMarkList::ParseValue("見出し,/src/日本.c,0,かな").name, m.name);
}

TEST(MarkValues, FieldsAreCutAtTheFirstComma) {
    struct Case {
        const char* buffer;
        const char* field;
        const char* rest;
    } cases[] = {{"", "", ""}, {"ab,cd", "ab", "cd"}, {",cd", "", "cd"}, {"abc", "", "abc"}, {"a,", "a", ""}};
    // The rest is checked as well as the field, since an empty field alone does not tell "abc",
    // which stays whole, from ",cd", which loses its comma.
    for (const Case& c : cases) {
        std::string b = c.buffer;
        EXPECT_EQ(CMarkList::Get_CharacterTokenParam(b), c.field) << c.buffer;
        EXPECT_EQ(b, c.rest) << c.buffer;
    }
}

TEST(MarkValues, TabsBecomeExactlyTabWidthSpaces) {
    struct Case {
        std::string in;
        int width;
        std::string out;
    } cases[] = {
        {"a\tb", 4, "a    b"},
        {"abc\td", 4, "abc    d"},  // not up to the next tab stop
        {"abcd\te", 4, "abcd    e"},
        {"\t\t", 2, "    "},
        {"x\ty", 8, "x        y"},
    };
    for (const Case& c : cases) {
        std::string t = c.in;
        CMarkList::ReplaceTab_Space(t, c.width);
        EXPECT_EQ(t, c.out) << c.in;
    }
    // The count stops taking characters at 5119; the spaces of a tab at 5120.
    std::string longText(5118, 'x');
    // After 5118 characters the tab has room for two of its four spaces, which makes 5120 bytes;
    // "yz" is dropped.
    longText += "\tyz";
    CMarkList::ReplaceTab_Space(longText, 4);
    EXPECT_EQ(longText, std::string(5118, 'x') + "  ");
    std::string full(6000, 'a');
    CMarkList::ReplaceTab_Space(full, 4);
    EXPECT_EQ(full.size(), 5119u);
}

TEST_F(Marks, AMarkTakesTheCaretLineTextWithoutIndentation) {
    // The second line begins with a tab and two blanks, which the mark drops, and has a tab
    // inside, which becomes four spaces.
    Load("|first\n|\t  int\tx;\n|third\n");
    EXPECT_TRUE(Mark(1, "m1"));
    EXPECT_FALSE(Mark(2, "m1")) << "a name already there";
    EXPECT_FALSE(Mark(2, "")) << "an empty name";
    EXPECT_FALSE(list.Add_MarkJump(nullptr, "m2"));
    EXPECT_EQ(Dump(), "m1*@/src/a.c:0=int    x;\n");
    for (int i = 2; i <= kMaxMarks; ++i) EXPECT_TRUE(Mark(0, "n" + std::to_string(i)));
    EXPECT_FALSE(Mark(0, "twenty-first"));
    EXPECT_EQ(list.Count(), kMaxMarks);
}

TEST_F(Marks, AnUntitledDocumentsMarkVanishesAtCloseASavedOneKeepsItsLineNumber) {
    Load("|a\n|b\n", "");
    // Set by hand so that the made-up file name in the dump is predictable.
    f.doc.GetBuffer()->untitledNumber = 3;
    EXPECT_TRUE(Mark(1, "new"));
    EXPECT_EQ(Dump(), "new*@Untitled3:0=b\n");
    list.CloseFile_MarkJumpListRenewal(f.doc);
    EXPECT_EQ(Dump(), "");

    // Lines in closed layers count toward the number.
    Load("-|t\n  |c1\n  |c2\n|after\n|target\n");
    // Index 4 is the fifth line, counting the two inside the closed layer, so the close must store
    // 5.
    EXPECT_TRUE(Mark(4, "t"));
    list.CloseFile_MarkJumpListRenewal(f.doc);
    EXPECT_EQ(Dump(), "t@/src/a.c:5=target\n");
}

TEST_F(Marks, EditsKeepTheMarksInStep) {
    Load("|one\n|two\n|three\n");
    ASSERT_TRUE(Mark(1, "m"));
    // Typing into the marked line refreshes its text.
    view->OnChar('X', 1);
    // The number stays 0 after the edit, as it is counted only at a close.
    EXPECT_EQ(Dump(), "m*@/src/a.c:0=Xtwo\n");
    // Save As gives it the new path.
    f.doc.GetBuffer()->SetPathName("/src/b.c");
    list.ChangeFNameMarkJumpList(f.doc);
    EXPECT_EQ(Dump(), "m*@/src/b.c:0=Xtwo\n");
    // A refused deletion keeps it.
    list.DeleteMarkChain(LineAt(f.doc, 0), LineAt(f.doc, 2), f.doc);
    list.DeleteMarkChainList(false);
    EXPECT_EQ(list.Count(), 1);
    // Joining it into the line before deletes it.
    Caret(1);
    view->OnChar('\b', 1);
    EXPECT_EQ(testing::LineText(f.doc, LineAt(f.doc, 0)), "oneXtwo");
    EXPECT_EQ(Dump(), "");
}

// Every path that takes lines out of a document or frees them leaves no mark on them: a
// mark on a line the edit touches is deleted (or, for a reload, unbound with its number),
// marks elsewhere stay bound to lines of the document.
TEST_F(Marks, NoPathLeavesAMarkOnALineThatIsGone) {
    // Each edit gets the fixture as an argument, so the table's lambdas capture nothing and can
    // use its view, document and list.
    struct Case {
        const char* what;
        std::function<void(Marks&)> edit;
        const char* after; // Dump() after the edit, the mark on line 2 ("b") and on line 4 ("d")
    } cases[] = {
        {"deleting the lines",
         [](Marks& t) {
             t.f.doc.SelectLineRange(LineAt(t.f.doc, 1), LineAt(t.f.doc, 2), kSelLinesEndMoves);
             t.view->DeleteSelection(&t.f.doc, false, false);
         },
         "d*@/src/a.c:0=d\n"},
        {"joining the line",
         [](Marks& t) {
             t.Caret(1);
             t.view->OnChar('\b', 1);
         },
         "d*@/src/a.c:0=d\n"},
        {"moving the block by dragging",
         [](Marks& t) {
             t.view->OnLButtonDown(ui::kMkLButton, {12, 1 * 16 + 8});
             t.view->OnLButtonUp(0, {24, 8});
         },
         "b*@/src/a.c:0=b\nd*@/src/a.c:0=d\n"},
        {"undoing an insertion",
         [](Marks& t) {
             t.Caret(0);
             t.view->OnChar('\r', 1);
             t.Caret(1);
             // The mark "n" is set after the line break, on a line the undo takes out again, so
             // the expected dump lacks it.
             ASSERT_TRUE(t.list.Add_MarkJump(&t.f.doc, "n"));
             t.f.doc.Undo();
         },
         "b*@/src/a.c:0=b\nd*@/src/a.c:0=d\n"},
        {"redoing a deletion",
         [](Marks& t) {
             t.f.doc.SelectLineRange(LineAt(t.f.doc, 3), LineAt(t.f.doc, 3), kSelLinesEndMoves);
             t.view->DeleteSelection(&t.f.doc, false, false);
             t.f.doc.Undo();
             t.Caret(3);
             // "d" went with the deletion. "d2" marks the line that the undo brought back, and the
             // redo has to take it along.
             ASSERT_TRUE(t.list.Add_MarkJump(&t.f.doc, "d2"));
             t.f.doc.Redo();
         },
         "b*@/src/a.c:0=b\n"},
        {"clearing the undo records",
         [](Marks& t) {
             t.f.doc.SelectLineRange(LineAt(t.f.doc, 1), LineAt(t.f.doc, 1), kSelLinesEndMoves);
             t.view->DeleteSelection(&t.f.doc, false, false);
             // Drops the record of the deletion just made; the mark "b" must not be left on the
             // line it held.
             t.f.doc.ClearUndo();
         },
         "d*@/src/a.c:0=d\n"},
        {"replacing all",
         [](Marks& t) {
             testing::ScriptedSearchHost sh;
             sh.doc = &t.f.doc;
             struct Hosted : CSearchEngine {
                 explicit Hosted(SearchHost* h) { m_host = h; }
                 // The host pointer is cleared before the base destructor runs, so the engine's
                 // teardown does not use the host.
                 ~Hosted() override { m_host = nullptr; }
             } engine(&sh);
             engine.m_searchString = "b";
             engine.m_replaceString = "B";
             engine.PrepareSearchString(true);
             // The replacement changes the marked line's text to "B"; the mark's own name stays
             // "b".
             engine.ReplaceAllLoop(t.f.doc, true);
         },
         "b*@/src/a.c:0=B\nd*@/src/a.c:0=d\n"},
        {"reloading", [](Marks& t) { ASSERT_TRUE(t.f.doc.ReloadFromDisk()); },
         "b@/src/a.c:2=b\nd@/src/a.c:4=d\n"},
        {"closing the document",
         [](Marks& t) { t.list.CloseFile_MarkJumpListRenewal(t.f.doc); },
         "b@/src/a.c:2=b\nd@/src/a.c:4=d\n"},
    };
    const std::string dir = ::testing::TempDir();
    const std::string path = dir + "/marked.c";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reload case reads this file, so it holds the same four lines as the fixture. Binary
        // mode keeps the line ends as written.
        std::ofstream(path, std::ios::binary) << "a\nb\nc\nd\n";
        Load("|a\n|b\n|c\n|d\n", path);
        ASSERT_TRUE(Mark(1, "b"));
        ASSERT_TRUE(Mark(3, "d"));
        c.edit(*this);
        std::string dump = Dump();
        // The temporary path differs between machines, so it is replaced by the fixed one used in
        // the table.
        for (size_t at; (at = dump.find(path)) != std::string::npos;) dump.replace(at, path.size(), "/src/a.c");
        EXPECT_EQ(dump, c.after);
        // A dump cannot show a mark that is bound to a line outside the document, so each bound
        // line is looked up as well.
        for (int i = 0; i < list.Count(); ++i) {
            if (list.At(i)->IsBound()) {
                EXPECT_TRUE(list.IsLineInDocument(*list.At(i))) << list.At(i)->name;
            }
        }
        // The next case adds marks named "b" and "d" again, which would be refused while the old
        // ones are in the list.
        list.Clear();
    }
}

TEST_F(Marks, ALineFreedOrADocumentGoneTakesItsMarks) {
    Load("|a\n|b\n");
    ASSERT_TRUE(Mark(1, "b"));
    LINENODE* b = LineAt(f.doc, 1);
    // FreeLine is called directly here, so the test itself first takes the line out of the chain.
    LineAt(f.doc, 0)->next = nullptr; // detached, as an edit would
    f.doc.FreeLine(b);
    EXPECT_EQ(Dump(), "");
    {
        ViewFixture g;
        ASSERT_TRUE(g.Load("|x\n"));
        // This document has no view, so the caret line that Add_MarkJump reads is set on the
        // buffer.
        g.doc.GetBuffer()->SetCaretLine(g.doc.GetBuffer()->firstLine, false);
        ASSERT_TRUE(list.Add_MarkJump(&g.doc, "x"));
    }
    EXPECT_EQ(Dump(), "") << "an untitled document's mark goes with it";
}

// A jump to a mark opens the closed layers above its line and puts the caret there; with a
// line selection the selection reaches the line instead.
TEST_F(Marks, GoingToAMarkOpensItsLayers) {
    Load("|a\n-|t\n  |hidden\n|z\n");
    LINENODE* hidden = LineAt(f.doc, 2);
    // The line sits in a closed layer, so the title above it must be open afterwards; 3 is the
    // column the caret lands on.
    EXPECT_TRUE(f.doc.GoToMark(hidden, 3));
    EXPECT_TRUE(IsOpenTitle(LineAt(f.doc, 1)));
    EXPECT_EQ(f.doc.GetBuffer()->caretLine, hidden);
    EXPECT_EQ(f.doc.GetBuffer()->caretColumn, 3);
    Load("|a\n|b\n|c\n|d\n");
    f.doc.SelectLineRange(LineAt(f.doc, 0), LineAt(f.doc, 1), kSelLinesEndMoves);
    EXPECT_TRUE(f.doc.GoToMark(LineAt(f.doc, 3), 0));
    EXPECT_EQ(f.doc.GetBuffer()->blockEndLine, LineAt(f.doc, 3));
}

// Three stored values, two marks at the end: values 1 and 2 are written, 3 to 5 removed.
TEST(MarkStore, StoringRemovesWhatALongerListLeft) {
    testing::MemoryMarkStore store;
    MarkHost host;
    CMarkList list(store, host);
    store.values = {{1, "a,/a.c,1,x"}, {2, "b,/b.c,2,y"}, {3, "c,/c.c,3,z"}};
    list.ReadFile_MarkJumpList();
    ASSERT_EQ(list.Count(), 3);
    // Removing the middle mark shows the renumbering: "c" moves from value 3 to value 2 but keeps
    // its own line number 3.
    ASSERT_TRUE(list.Delete("b"));
    list.Record_Clear_MarkJumpList();
    EXPECT_EQ(list.Count(), 0);
    std::string s;
    for (auto& [n, v] : store.values) s += std::to_string(n) + "=" + v + "\n";
    EXPECT_EQ(s, "1=a,/a.c,1,x\n2=c,/c.c,3,z\n");

    // Loading stops at the first missing or empty value.
    store.values = {{1, "a,/a.c,1,x"}, {2, ""}, {3, "c,/c.c,3,z"}};
    list.ReadFile_MarkJumpList();
    EXPECT_EQ(list.Count(), 1);
}

// A saved file's mark survives the close and a restart: the real store under the test's
// registry folder, dumped and compared with its golden copy.
TEST_F(Marks, ASavedMarkSurvivesARestart) {
    Load("|first\n-|layer\n  |inside\n|\tint\tmark_me, too;\n", "/src/prog.c");
    // The name needs both steps of storing, the conversion to UTF-8 and the escape for its comma.
    ASSERT_TRUE(Mark(3, Sj("印,1")));
    ASSERT_TRUE(Mark(0, "first"));
    list.CloseFile_MarkJumpListRenewal(f.doc);
    RegistryMarkStore reg;
    // Four old values against two new marks: 1 and 2 are overwritten, 3 and 4 must be gone from
    // the dump.
    for (int n = 1; n <= 4; ++n) reg.Write(n, "old,/o.c,1,x");
    CMarkList stored(reg, host);
    // The fixture's list writes to the memory store, so its records are copied into a list over
    // the registry. They were closed before and carry no line pointers.
    for (int i = 0; i < list.Count(); ++i) *stored.NewMarkJumpDispPointerClear() = *list.At(i);
    stored.Record_Clear_MarkJumpList();

    std::string dump;
    // A missing key dumps as nothing instead of throwing, so the comparison reports it.
    for (const auto& v : platform::registry_values(platform::RootKey::current_user,
                                                   "Software\\KAV Tools\\Orvex\\MarkJumpList")
                             .value_or(std::vector<platform::RegistryValue>{}))
        dump += v.name + "=" + v.data + "\n";
    std::ifstream in(std::string(Q3V_TOOLS_TESTDATA) + "/marks/stored.txt");
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(dump, golden.str());

    // A second list that shares only the registry with the first plays the part of the next run.
    CMarkList restarted(reg, host);
    restarted.ReadFile_MarkJumpList();
    ASSERT_EQ(restarted.Count(), 2);
    EXPECT_EQ(restarted.At(0)->name, Sj("印,1"));
    // Number 4 counts the line inside the closed layer. This mark comes first because it was added
    // first, although "first" lies above it.
    EXPECT_EQ(restarted.At(0)->lineNumber, 4);
    EXPECT_EQ(restarted.At(0)->file, "/src/prog.c");
    // The comma survives unescaped, as the text is everything after the third separator.
    EXPECT_EQ(restarted.At(0)->text, "int    mark_me, too;");
}

} // namespace
} // namespace q3v::ide
