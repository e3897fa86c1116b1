// Text insertion and deletion primitives of the view's document.
#include "ide/editor/edit_codes.h"
#include "ide/view/view_keys_fixture.h"

namespace q3v::ide {
namespace {

using Edit = testing::KeysFixture;

// The removed run is half-open, [3, 7): the four bytes "defg" go, their count is the return value
// and their text ends up in a single undo record. The selection mode is still set afterwards ("sel
// 1"), so DeleteInLine does not end the selection itself.
TEST_F(Edit, DeleteInLineRemovesTheRunBetweenCaretAndAnchor) {
    Load("c|abcdefghij\n", 3);
    B().anchorColumn = 7;
    B().selectionMode = kSelChars;
    EXPECT_EQ(view->DeleteInLine(&f.doc), 4);
    EXPECT_EQ(State(), "c|abchij\ncol 3 sel 1");
    ASSERT_EQ(B().GetUndoList().size(), 1u);
    EXPECT_EQ(B().GetUndoList().back().kind, kUndoDeleteText);
    EXPECT_EQ(B().GetUndoList().back().text, "defg");

    Load("c|abcdefghij\n", 3);
    // Caret and anchor at the same column make an empty run: it returns 0 and must leave no undo
    // record behind.
    B().anchorColumn = 3;
    EXPECT_EQ(view->DeleteInLine(&f.doc), 0);
    EXPECT_EQ(UndoKinds(), "");
}

TEST_F(Edit, InsertTextKeepsTheLineLimit) {
    // 5110 + 9 = 5119 bytes is still accepted and 5110 + 10 = 5120 is not. A refused insertion is
    // refused whole: nothing is cut to fit, the line keeps its 5110 bytes and no undo record is
    // made.
    struct Case {
        int length;
        int result;
        int message;
        int lineLength;
    } cases[] = {{10, 0, kMsgLineTooLong, 5110}, {9, 1, 0, 5119}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Load("c|" + std::string(5110, 'x') + "\n");
        CQuilloView::EditError err;
        const std::string text(size_t(c.length), 'y');
        EXPECT_EQ(view->InsertText(&f.doc, B().caretLine, 5110, text.data(), c.length, false, &err,
                                   nullptr),
                  c.result);
        EXPECT_EQ(err.id, c.message);
        EXPECT_EQ(view->GetLineLength(B().caretLine), c.lineLength);
        EXPECT_EQ(UndoKinds(), c.result ? "10" : "");
    }
}

// Selects the lines [first, last] (0-based, document order) as a line block.
void SelectLines(testing::KeysFixture& t, int first, int last) {
    CQuilloBuffer& b = *t.f.doc.GetBuffer();
    b.blockStartLine = testing::LineAt(t.f.doc, first);
    b.blockEndLine = testing::LineAt(t.f.doc, last);
    // The caret goes on the block's first line, which is where the "c" marks stand in the states
    // of refused deletions below.
    b.caretLine = b.blockStartLine;
    b.selectionMode = kSelLinesEndMoves;
}

TEST_F(Edit, DeletingLineBlocks) {
    struct Case {
        const char* name;
        std::string fixture;
        int first, last;
        std::string state;
    } cases[] = {
        {"the whole document leaves one empty line", "|a\n|b\n", 0, 1, "c|\ncol 0"},
        {"the last child of a title makes it plain", "|x\n+|t\n  |c\n|y\n", 2, 2,
         "|x\n|t\nc|y\ncol 0"},
        {"the first child's file name goes to the next child", "+|t\n  @f.c|a\n  |b\n", 1, 1,
         "+|t\n  c@f.c|b\ncol 0"},
        {"a title goes with its layer", "|x\n+|t\n  |c\n|y\n", 1, 1, "|x\nc|y\ncol 0"},
        {"the last lines put the caret at the end of the line above", "|xy\n|a\n|b\n", 1, 2,
         "c|xy\ncol 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.fixture);
        SelectLines(*this, c.first, c.last);
        EXPECT_EQ(view->DeleteSelection(&f.doc, false, true), 1);
        EXPECT_EQ(State(), c.state);
        // The stored count is compared with a walk over the remaining lines, because a deletion
        // may remove more than was selected: the title case selects one line and loses two.
        EXPECT_EQ(B().visibleLineCount, [&] {
            int n = 0;
            for (LINENODE* l = B().firstLine; l; l = GetNextLine(l, false)) ++n;
            return n;
        }());
        // One record covers the whole block, however many lines went with it, so a single undo
        // step answers the deletion.
        EXPECT_EQ(UndoKinds(), "1");
    }
    EXPECT_EQ(view->m_nTopLineNo, 1);
}

TEST_F(Edit, DeleteSelectionRefusals) {
    // A read-only document is refused even when the caller did not ask first.
    Load("|a\n|b\n");
    SelectLines(*this, 0, 0);
    B().SetReadOnly(false);
    EXPECT_EQ(view->DeleteSelection(&f.doc, false, false), 0);
    EXPECT_EQ(State(), "c|a\n|b\ncol 0 sel 33 beeps 1");

    // A block without its start line: nothing removed, no message.
    Load("|a\n|b\n");
    SelectLines(*this, 0, 0);
    B().blockStartLine = nullptr;
    EXPECT_EQ(view->DeleteSelection(&f.doc, false, true), 0);
    EXPECT_EQ(f.env.host.Shown(), "");

    // Lines holding a read-only line are asked about; No keeps them.
    Load("r|a\n|b\n");
    SelectLines(*this, 0, 1);
    f.env.host.answers = {kIdNo};
    EXPECT_EQ(view->DeleteSelection(&f.doc, false, true), 0);
    EXPECT_EQ(State(), "rc|a\n|b\ncol 0 sel 33 msg 2091/0");
    // The refused call left both the block and the selection mode in place, so the same deletion
    // can be repeated without selecting again.
    f.env.host.answers = {kIdYes};
    EXPECT_EQ(view->DeleteSelection(&f.doc, false, true), 1);
}

// With "NotLowDel" set to 1, a title that has lines below it is not deleted. The two refused calls
// beep only once between them. With the setting at 0 the title goes together with its child, and
// the caret lands on the following line.
TEST_F(Edit, LineCommands) {
    Load("|a\n+c|t\n  |c\n|d\n", 1);
    f.env.host.ints["NotLowDel"] = 1;
    EXPECT_EQ(view->DeleteCaretLine(&f.doc, true), 0);
    EXPECT_EQ(view->DeleteCaretLine(&f.doc, false), 0);
    EXPECT_EQ(f.env.beeps, 1);
    f.env.host.ints["NotLowDel"] = 0;
    EXPECT_EQ(view->DeleteCaretLine(&f.doc, false), 1);
    EXPECT_EQ(State(), "|a\nc|d\ncol 0 beeps 1");

    Load("c|abcdef\n", 2);
    view->DeleteToLineStart(&f.doc);
    EXPECT_EQ(State(), "c|cdef\ncol 0");
    // At column 0 there is nothing to the left: the text stays as it is and the call only beeps.
    view->DeleteToLineStart(&f.doc);
    EXPECT_EQ(State(), "c|cdef\ncol 0 beeps 1");
    B().SetCaretColumn(1);
    view->DeleteToLineEnd(&f.doc);
    // Column 1 of "cdef" keeps "c" and drops "def". The one beep shown is still that of the
    // refused call above.
    EXPECT_EQ(State(), "c|c\ncol 1 beeps 1");
}

} // namespace
} // namespace q3v::ide
