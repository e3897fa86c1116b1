// Copy, cut, paste and the append commands through the in-memory clipboard: the bytes of
// both formats, round trips with and without the side table, the text shapes a paste meets,
// and undo of what a paste filed.
#include "ide/editor/key_record.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/testing/test_png.h"
#include "ide/editor/edit_codes.h"
#include "ide/view/view_keys_fixture.h"
#include "platform/codepage.h"
#include "ui/core/clipboard.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace q3v::ide {
namespace {

// Both formats as one reviewable text: the plain text as it stands, then the private block
// as hex, 16 bytes a row.
std::string Formats(const ui::ClipboardData& d) {
    std::string s = "== text/plain\n" + d.plain.value_or("<none>") + "\n== layered\n";
    if (!d.layered) return s + "<none>\n";
    static const char hex[] = "0123456789abcdef";
    for (size_t i = 0; i < d.layered->size(); ++i) {
        const uint8_t c = uint8_t((*d.layered)[i]);
        s += hex[c >> 4];
        s += hex[c & 15];
        s += (i % 16 == 15 || i + 1 == d.layered->size()) ? '\n' : ' ';
    }
    return s;
}

void ExpectGolden(const std::string& got, const std::string& name) {
    const std::string path = std::string(Q3V_EDITOR_TESTDATA) + "/clipboard/" + name;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << got;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(got, want.str()) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

class Clip : public testing::KeysFixture {
  public:
    Clip() { old = ui::SetClipboard(&cb); }
    ~Clip() override { ui::SetClipboard(old); }
    void Run(unsigned id) { view->OnCmdMsg(id, ui::CommandPhase::run, nullptr); }
    bool Enabled(unsigned id) {
        ui::CmdUI cmd(id);
        view->OnCmdMsg(id, ui::CommandPhase::update, &cmd);
        return cmd.state().enabled;
    }
    // Lines [first, last] (document order) as a line block.
    void SelectLines(int first, int last) {
        B().blockStartLine = testing::LineAt(f.doc, first);
        B().blockEndLine = testing::LineAt(f.doc, last);
        B().caretLine = B().blockStartLine;
        B().selectionMode = kSelLinesEndMoves;
    }
    void SelectChars(int from, int to) {
        B().SetCaretColumn(from);
        B().anchorColumn = to;
        B().blockStartLine = B().blockEndLine = B().caretLine;
        B().selectionMode = kSelChars;
    }
    void Caret(int line, int column = 0) {
        B().SetCaretLine(testing::LineAt(f.doc, line), true);
        B().SetCaretColumn(column);
        B().selectionMode = kSelNone;
    }
    std::string Tree() { return Readable(testing::DumpTree(f.doc)); }
    void Foreign(const std::string& utf8) { cb.SetForeign({utf8, std::nullopt, std::nullopt}); }
    ui::MemoryClipboard cb;
    ui::Clipboard* old = nullptr;
};

TEST_F(Clip, CopyGoldens) {
    struct Case {
        const char* golden;
        std::string fixture;
        int first, last; // a line block, or -1: characters 2..6 of the first line
        unsigned id;
        bool imgSave;
    } cases[] = {
        {"title_two_children.txt", "|before\n+@main.c|int main()\n  |{\n  |}\n|after\n", 1, 1,
         57634, false},
        {"image_level3_tabs.txt", "+|top\n  +|mid\n    |deep\t1\n|end\n", 0, 0, 32103, false},
        {"image_level3_spaces.txt", "+|top\n  +|mid\n    |deep\t1\n|end\n", 0, 0, 32103, true},
        {"character_run.txt", "|abc def ghi\n", -1, -1, 57634, false},
        {"closed_title_hidden_lines.txt", "-|fold\n  -|inner\n    |x\n  |y\n|z\n", 0, 0, 57634,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        Load(c.fixture);
        f.env.host.ints["ImgSave"] = c.imgSave ? 1 : 0;
        f.env.host.ints["Indent"] = 4;
        if (c.first < 0) SelectChars(2, 6);
        else SelectLines(c.first, c.last);
        ASSERT_TRUE(Enabled(c.id));
        Run(c.id);
        ExpectGolden(Formats(cb.Data()), c.golden);
        EXPECT_EQ(testing::TreeFaults(f.doc), "");
    }
}

TEST_F(Clip, PasteOfOurCopyGivesTheSameSubtree) {
    Load("|a\n+@one.c|t1\n  @one.c|c1\n  -|c2\n    |c21\n|b\n+@two.c|t2\n  |x\n");
    SelectLines(1, 1);
    Run(57634);
    const std::string before = Tree();
    Caret(6); // before "t2"
    ASSERT_TRUE(Enabled(57637));
    Run(57637);
    EXPECT_EQ(testing::TreeFaults(f.doc), "");
    // The copy of the level-1 "one.c" loses its name (another level-1 line has it), and
    // its deeper lines carry none of their own.
    EXPECT_EQ(Tree(), "|a\n+@one.c|t1\n  @one.c|c1\n  -|c2\n    |c21\n|b\n"
                      "-|t1\n  |c1\n  -|c2\n    |c21\n+@two.c|t2\n  |x\n");
    EXPECT_EQ(UndoKinds(), "7");
    f.doc.Undo();
    EXPECT_EQ(Tree(), before);
    f.doc.Redo();
    EXPECT_EQ(testing::TreeFaults(f.doc), "");
    EXPECT_EQ(Tree(), "|a\n+@one.c|t1\n  @one.c|c1\n  -|c2\n    |c21\n|b\n"
                      "-|t1\n  |c1\n  -|c2\n    |c21\n+@two.c|t2\n  |x\n");
}

TEST_F(Clip, ChangedPlainTextKeepsLayersAndDropsTheSideTable) {
    Load("|a\n+@one.c|t1\n  r|c1\n|b\n");
    SelectLines(1, 1);
    Run(57634);
    ui::ClipboardData d = cb.Data();
    ASSERT_TRUE(d.plain && d.layered);
    (*d.plain)[1] = 'X'; // "tX" in place of "t1"
    cb.SetForeign(d);
    Caret(3);
    Run(57637);
    EXPECT_EQ(Tree(), "|a\n+@one.c|t1\n  r|c1\n-|tX\n  |c1\n|b\n");
    // Unchanged, the read-only mark still does not travel, the name does (no other has it).
    Load("|a\n+@one.c|t1\n  r|c1\n|b\n");
    SelectLines(1, 1);
    Run(57634);
    Load("|z\n");
    Run(57637);
    EXPECT_EQ(Tree(), "-@one.c|t1\n  |c1\n|z\n");
}

TEST_F(Clip, TextShapesAPasteMeets) {
    struct Case {
        const char* name;
        std::string clip; // UTF-8 on the clipboard from another program
        std::string after;
        std::string messages;
    } cases[] = {
        {"CR alone ends lines", "one\rtwo\r", "|one\n|two\n|x\n", ""},
        {"CR LF at the end makes no empty line", "one\r\ntwo\r\n", "|one\n|two\n|x\n", ""},
        {"no final line end keeps the last line", "one\ntwo", "|one\n|two\n|x\n", ""},
        {"markers make layers, closed", "t\r\n;~{\r\nc\r\n;~}\r\nu\r\n", "-|t\n  |c\n|u\n|x\n",
         ""},
        {"markers only paste nothing", ";~{\r\n;~}\r\n", "|x\n", ""},
        {"more closes than opens", "a\r\n;~}\r\n;~}\r\nb\r\n", "|a\n|b\n|x\n", ""},
        {"a zero byte ends the text", std::string("a\r\nb\0c\r\n", 8), "|a\n|b\n|x\n", ""},
        {"a single line goes into the caret line", "yz", "|yzx\n", ""},
        {"5120 bytes without a break", std::string(5120, 'q'), "|x\n", "2008/0"},
        {"a long line inside lines is cut", std::string(5125, 'q') + "\r\nw",
         "|q*5119\n|w\n|x\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("c|x\n");
        Foreign(c.clip);
        Run(57637);
        EXPECT_EQ(Tree(), c.after);
        EXPECT_EQ(f.env.host.Shown(), c.messages);
        EXPECT_EQ(testing::TreeFaults(f.doc), "");
    }
}

TEST_F(Clip, LinesCannotReplaceCharactersOfALine) {
    Load("c|abcdef\n");
    SelectChars(1, 3);
    Foreign("x\r\ny\r\n");
    EXPECT_FALSE(Enabled(57637));
    Run(57637);
    EXPECT_EQ(Tree(), "|abcdef\n");
    Foreign("XY");
    EXPECT_TRUE(Enabled(57637));
    Run(57637);
    EXPECT_EQ(Tree(), "|aXYdef\n");
}

TEST_F(Clip, PasteReplacesALineBlockAndUndoRestoresIt) {
    Load("|a\n|b\n|c\n|d\n");
    const std::string first = Tree();
    SelectLines(1, 2);
    Foreign("x\r\ny\r\n");
    Run(57637);
    EXPECT_EQ(Tree(), "|a\n|x\n|y\n|d\n");
    EXPECT_EQ(UndoKinds(), "1 7");
    f.doc.Undo();
    f.doc.Undo();
    EXPECT_EQ(Tree(), first);
    f.doc.Redo();
    f.doc.Redo();
    EXPECT_EQ(Tree(), "|a\n|x\n|y\n|d\n");
    EXPECT_EQ(testing::TreeFaults(f.doc), "");

    Load("|a\n|b\n");
    SelectLines(0, 1);
    Run(57637);
    EXPECT_EQ(Tree(), "|x\n|y\n") << "the whole document replaced";
    f.doc.Undo();
    f.doc.Undo();
    EXPECT_EQ(Tree(), "|a\n|b\n");
    EXPECT_EQ(testing::TreeFaults(f.doc), "");
}

// A paste that would leave more than 0x200000 lines shown is refused with 2001 before the
// selected block goes. The line pool holds no more lines than that, so the shown-line count
// stands for a document of that size.
TEST_F(Clip, APastePastTheLineLimitIsRefusedAndKeepsTheBlock) {
    struct Case {
        int pasted; // lines on the clipboard
        bool replace; // in place of the selected line b, else before the caret line b
        const char* tree;
        const char* shown;
    };
    const Case cases[] = {
        {2, true, "|a\n|x1\n|x2\n|c\n", ""},
        {3, true, "|a\n|b\n|c\n", "2001/0"},
        {1, false, "|a\n|x1\n|b\n|c\n", ""},
        {2, false, "|a\n|b\n|c\n", "2001/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        Load("|a\n|b\n|c\n");
        std::string text;
        for (int i = 1; i <= c.pasted; ++i) text += "x" + std::to_string(i) + "\r\n";
        Foreign(text);
        if (c.replace) {
            SelectLines(1, 1);
        } else {
            Caret(1);
        }
        B().visibleLineCount = kMaxWalk - 1;
        Run(57637);
        EXPECT_EQ(Tree(), c.tree);
        EXPECT_EQ(f.env.host.Shown(), c.shown);
        EXPECT_EQ(testing::TreeFaults(f.doc), "");
        EXPECT_EQ(f.doc.CanUndo(), c.shown[0] == '\0') << "a refused paste files nothing";
    }
}

TEST_F(Clip, FileNameStaysOnTheTitlesFirstChild) {
    Load("+@one.c|t\n  c@one.c|first\n  |second\n");
    Foreign("new\r\n");
    Run(57637);
    EXPECT_EQ(Tree(), "+@one.c|t\n  @one.c|new\n  |first\n  |second\n");
}

TEST_F(Clip, CutCopiesThenDeletes) {
    Load("|a\n|b\n|c\n");
    SelectLines(1, 1);
    ASSERT_TRUE(Enabled(57635));
    Run(57635);
    EXPECT_EQ(Tree(), "|a\n|c\n");
    EXPECT_EQ(cb.Data().plain.value_or(""), "b\r\n");
    cb.FailOpen(true);
    SelectLines(0, 0);
    Run(57635);
    EXPECT_EQ(Tree(), "|a\n|c\n") << "nothing reached the clipboard: nothing is deleted";
    EXPECT_EQ(f.env.host.Shown(), "2000/27");
}

TEST_F(Clip, AppendCopyClosesOpenLayersAndKeepsOurTables) {
    Load("+@one.c|t\n  |c\n|u\n|v\n");
    cb.SetForeign({"t\r\n;~{\r\nc\r\n", std::nullopt, std::nullopt}); // a layer left open
    SelectLines(2, 2);
    ASSERT_TRUE(Enabled(30102));
    Run(30102);
    EXPECT_EQ(cb.Data().plain.value_or(""), "t\r\n;~{\r\nc\r\n;~}\r\nu\r\n");
    ASSERT_TRUE(cb.Data().layered);
    EXPECT_EQ(ui::DecodeLayered(*cb.Data().layered)->side, "")
        << "the old text was not ours: no side table";

    // Our own copy, then an append: both side tables travel; the paste restores the name.
    SelectLines(0, 0);
    Run(57634);
    SelectLines(3, 3);
    Run(30102);
    EXPECT_EQ(cb.Data().plain.value_or(""), "t\r\n;~{\r\nc\r\n;~}\r\nv\r\n");
    Load("|z\n");
    Run(57637);
    EXPECT_EQ(Tree(), "-@one.c|t\n  |c\n|v\n|z\n");
}

TEST_F(Clip, AppendShapeRulesAndFailures) {
    Load("c|abc\n|d\n");
    SelectChars(0, 2);
    Foreign("one line");
    EXPECT_TRUE(Enabled(30102));
    EXPECT_TRUE(Enabled(30101));
    Foreign("two\r\nlines");
    EXPECT_FALSE(Enabled(30102));
    SelectLines(1, 1);
    EXPECT_TRUE(Enabled(30102));
    Caret(0);
    EXPECT_FALSE(Enabled(30102)) << "nothing selected";
    cb.SetForeign({});
    SelectChars(0, 2);
    EXPECT_FALSE(Enabled(30102)) << "no text on the clipboard";

    // Every clipboard failure is a failed append, and append-cut keeps the text.
    Foreign("x");
    cb.FailOpen(true);
    EXPECT_EQ(view->AppendCopy(&f.doc, true), 0);
    Run(30101);
    EXPECT_EQ(Tree(), "|abc\n|d\n");
    cb.FailOpen(false);
    cb.SetForeign({});
    EXPECT_EQ(view->AppendCopy(&f.doc, true), 0);
    Foreign("x");
    Run(30101);
    EXPECT_EQ(Tree(), "|c\n|d\n");
    EXPECT_EQ(cb.Data().plain.value_or(""), "xab");
    Caret(0);
    EXPECT_EQ(view->AppendCopy(&f.doc, true), 0) << "an empty selection";
    EXPECT_EQ(cb.Data().plain.value_or(""), "xab");
}

TEST_F(Clip, UndoAndRedoCommandsFollowTheEngine) {
    Load("|a\n|b\n");
    EXPECT_FALSE(Enabled(57643));
    EXPECT_FALSE(Enabled(57644));
    SelectLines(0, 0);
    Run(57634);
    Caret(1);
    Run(57637);
    EXPECT_TRUE(Enabled(57643));
    Run(57643);
    EXPECT_EQ(Tree(), "|a\n|b\n");
    EXPECT_TRUE(Enabled(57644));
    EXPECT_EQ(f.env.popupCloses, 2) << "paste and undo close the popups";
    Run(57644);
    EXPECT_EQ(Tree(), "|a\n|a\n|b\n");
    B().status |= kStatusReadOnly;
    EXPECT_FALSE(Enabled(57643));
    EXPECT_FALSE(Enabled(57637));
}

// A file under source control that is not checked out: cut, append cut and paste ask to
// check it out (with the file's path) before anything else; only Yes goes on.
TEST_F(Clip, EditsOfAFileWaitingForCheckOutAskFirst) {
    struct Case {
        unsigned id;
        int answer;
        const char* shown;
        const char* tree;
        const char* clipboard;
    };
    const Case cases[] = {
        {57635, kIdYes, "2128/2983", "|a\n|c\n", "b\r\n"},
        {57635, kIdNo, "2128/2983", "|a\n|b\n|c\n", "x\r\n"},
        {30101, kIdYes, "2128/2984", "|a\n|c\n", "x\r\nb\r\n"},
        {30101, kIdCancel, "2128/2984", "|a\n|b\n|c\n", "x\r\n"},
        {57637, kIdYes, "2128/2982", "|a\n|x\n|c\n", "x\r\n"},
        {57637, kIdNo, "2128/2982", "|a\n|b\n|c\n", "x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " answer " + std::to_string(c.answer));
        Load("|a\n|b\n|c\n");
        B().pathName = "/w/a.qlw";
        f.env.underSourceControl = true;
        f.env.checkOuts = 0;
        f.env.host.answers = {c.answer};
        Foreign("x\r\n");
        SelectLines(1, 1);
        Run(c.id);
        EXPECT_EQ(f.env.host.Shown(), c.shown);
        ASSERT_FALSE(f.env.host.shown.empty());
        EXPECT_EQ(f.env.host.shown[0].args, std::vector<std::string>{"/w/a.qlw"});
        EXPECT_EQ(f.env.checkOuts, c.answer == kIdYes ? 1 : 0);
        EXPECT_EQ(Tree(), c.tree);
        EXPECT_EQ(cb.Data().plain.value_or(""), c.clipboard);
    }
    // Without source control nothing is asked.
    Load("|a\n|b\n");
    f.env.underSourceControl = false;
    SelectLines(0, 0);
    Run(57635);
    EXPECT_EQ(f.env.host.Shown(), "");
    EXPECT_EQ(Tree(), "|b\n");
}

// A read-only document waiting for check-out keeps cut, append cut and paste enabled, so
// that the question can be asked; the debugger lock still disables the cuts, not the paste.
TEST_F(Clip, WaitingForCheckOutKeepsTheEditCommandsOffered) {
    struct Case {
        bool sourceControl, debuggerLock;
        bool cut, appendCut, paste;
    };
    const Case cases[] = {
        {false, false, false, false, false},
        {true, false, true, true, true},
        {true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sourceControl ? "checked in" : "no source control") +
                     (c.debuggerLock ? ", debugger lock" : ""));
        Load("|a\n|b\n");
        Foreign("x\r\n");
        SelectLines(0, 0);
        B().status |= kStatusReadOnly;
        f.env.underSourceControl = c.sourceControl;
        f.env.debuggerLock = c.debuggerLock;
        EXPECT_EQ(Enabled(57635), c.cut);
        EXPECT_EQ(Enabled(30101), c.appendCut);
        EXPECT_EQ(Enabled(57637), c.paste);
    }
}

// Paste special is offered only for embeddable clipboard content on an editable place
// without a character run or an object selected; choosing the text format posts Paste, a
// failure of the platform tells 2047 and leaves the lines.
TEST_F(Clip, PasteSpecialRulesAndOutcomes) {
    struct Case {
        const char* name;
        bool embeddable, chars, readOnly, lock;
        bool enabled;
    };
    const Case cases[] = {
        {"embeddable, lines selected", true, false, false, false, true},
        {"nothing embeddable", false, false, false, false, false},
        {"a character run", true, true, false, false, false},
        {"read-only", true, false, true, false, false},
        {"debugger lock", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("|ab\n|cd\n");
        f.env.embeddable = c.embeddable;
        f.env.debuggerLock = c.lock;
        if (c.chars) {
            SelectChars(0, 1);
        } else {
            SelectLines(0, 0);
        }
        if (c.readOnly) B().status |= kStatusReadOnly;
        EXPECT_EQ(Enabled(57639), c.enabled);
    }

    Load("|ab\n|cd\n");
    f.env.debuggerLock = false;
    std::vector<unsigned> posted;
    view->m_inputServices.postCommand = [&](CQuilloView&, unsigned id) { posted.push_back(id); };
    const struct {
        int choice;
        bool throws;
        std::vector<unsigned> posted;
        const char* shown;
    } runs[] = {
        {kPasteSpecialCancelled, false, {}, ""},
        {kPasteSpecialText, false, {57637}, ""},
        {kPasteSpecialObject, false, {}, "2047/1651"}, // the picture has gone meanwhile
        {kPasteSpecialText, true, {}, "2047/1651"},
    };
    for (const auto& r : runs) {
        posted.clear();
        f.env.host.shown.clear();
        f.env.pasteSpecialChoice = r.choice;
        f.env.pasteSpecialThrows = r.throws;
        Run(57639);
        EXPECT_EQ(posted, r.posted) << r.choice;
        EXPECT_EQ(f.env.host.Shown(), r.shown) << r.choice;
        EXPECT_EQ(Tree(), "|ab\n|cd\n");
    }
    EXPECT_EQ(f.env.pasteSpecials, 4);
    // The picture chosen: it stands on a new line at the caret, selected.
    cb.SetForeign({std::nullopt, std::nullopt, testing::MakeTestPng(20, 40)});
    f.env.pasteSpecialChoice = kPasteSpecialObject;
    f.env.pasteSpecialThrows = false;
    B().SetSelectionMode(kSelNone);
    B().caretLine = testing::LineAt(f.doc, 1);
    Run(57639);
    EXPECT_EQ(Tree(), "|ab\nj|\n|cd\n");
    ASSERT_NE(view->m_pSelection, nullptr);
    EXPECT_EQ(view->m_pSelection->m_pLine, testing::LineAt(f.doc, 1));
}

} // namespace
} // namespace q3v::ide
