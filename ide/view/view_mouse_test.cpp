// Mouse selection and line drag-and-drop on a view in a recording window, with cells of 8
// by 16 pixels: hit zones, selection steps, the edge timer and drops.
#include "ide/document/test_files.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/edit_codes.h"
#include "ide/view/view_keys_fixture.h"
#include "platform/process_for_tests.h"

#include <vector>

namespace q3v::ide {
namespace {

// The middle of a cell, and a point at a pixel row.
ui::ViewPoint At(int column, int row) { return {column * 8 + 4, row * 16 + 8}; }

// The helpers drive the view's handlers as a window would: Down and Move add the held left button
// to the flags, Up does not, and Drag is one press, one move and one release with the same extra
// flags. Block and Tree turn the outcome into text for the checks.
class Mouse : public testing::KeysFixture {
  public:
    // Links the view to this class: commands it posts land in posted and are not run, and its
    // question for the cursor's place is answered from pointer. The tests call this after Load.
    void Wire() {
        view->m_inputServices.postCommand = [this](CQuilloView&, unsigned id) {
            posted.push_back(id);
        };
        view->m_inputServices.cursorPos = [this] { return pointer; };
    }
    void Down(ui::ViewPoint p, unsigned flags = 0) { view->OnLButtonDown(flags | ui::kMkLButton, p); }
    void Move(ui::ViewPoint p, unsigned flags = 0) { view->OnMouseMove(flags | ui::kMkLButton, p); }
    void Up(ui::ViewPoint p, unsigned flags = 0) { view->OnLButtonUp(flags, p); }
    void Drag(ui::ViewPoint from, ui::ViewPoint to, unsigned flags = 0) {
        Down(from, flags);
        Move(to, flags);
        Up(to, flags);
    }
    std::string Tree() { return Readable(testing::DumpTree(f.doc)); }
    // "first-last" of the block as texts, with the mode.
    std::string Block() {
        // Columns are given as caret, then anchor, unsorted. Of the line modes, 33 is a block
        // whose end moves and 17 one whose start moves.
        const CQuilloBuffer& b = *f.doc.GetBuffer();
        if (b.selectionMode == kSelNone) return "none";
        if (b.selectionMode == kSelChars)
            return "chars " + std::to_string(b.caretColumn) + "-" + std::to_string(b.anchorColumn);
        return testing::LineText(f.doc, b.blockStartLine) + "-" +
               testing::LineText(f.doc, b.blockEndLine) + " mode " +
               std::to_string(b.selectionMode);
    }
    std::vector<unsigned> posted;
    // Set by hand before OnTimer, which is passed no point of its own.
    ui::ViewPoint pointer{};
};

// The points follow from the cell size: y = 480 is the lower edge of 30 rows of 16 pixels, and y =
// 200 is row 12, past the three lines loaded. At(1, 0) is x = 12, the cell before the text of a
// top-level line; on the child's row the same x is still indentation.
TEST_F(Mouse, HitZones) {
    Load("|text\n+|title\n  |child\n");
    struct Case {
        ui::ViewPoint p;
        int zone;
    } cases[] = {
        {{40, 1}, CQuilloView::kZoneTop},
        {{40, 480}, CQuilloView::kZoneBottom},
        {{640, 40}, CQuilloView::kZoneRight},
        {{1, 40}, CQuilloView::kZoneLeft},
        {{40, 200}, CQuilloView::kZoneBelowEnd},
        {At(1, 0), CQuilloView::kZoneLayerMark},
        {At(2, 0), CQuilloView::kZoneText},
        {At(1, 2), CQuilloView::kZoneIndent},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view->HitZone(&f.doc, c.p.x, c.p.y), c.zone) << c.p.x << "," << c.p.y;
    // The child's layer mark sits one indent to the right.
    const int childText = view->GetLineIndentX(&f.doc, testing::LineAt(f.doc, 2));
    // GetLineIndentX counts in columns, so its result goes through At; the cell just before the
    // text holds the mark.
    EXPECT_EQ(view->HitZone(&f.doc, At(childText - 1, 2).x, At(0, 2).y),
              CQuilloView::kZoneLayerMark);
}

TEST_F(Mouse, DraggingAndShiftClickSelectWholeLines) {
    Load(testing::NumberedLines(20));
    Wire();
    // Line 8 is row 7: held on line 11 the block reaches line 10.
    Drag(At(3, 7), At(3, 10));
    EXPECT_EQ(Block(), "8-10 mode 33");
    // The release has to give back both the mouse capture and the edge timer.
    EXPECT_FALSE(f.Window(*view).HasCapture());
    EXPECT_TRUE(f.Window(*view).timers.empty());
    Up(At(3, 10));
    Down(At(3, 7));
    Up(At(3, 7));
    EXPECT_EQ(Block(), "none");
    Down(At(3, 10), ui::kMkShift);
    Up(At(3, 10));
    EXPECT_EQ(Block(), "8-11 mode 33");
    // Upwards the block reaches the line after the pointer's.
    Drag(At(3, 10), At(3, 6));
    EXPECT_EQ(Block(), "8-11 mode 17");
    // Within one line: characters.
    Drag(At(2, 9), At(4, 9));
    // Text starts at cell 2, so cells 2 and 4 are text columns 0 and 2. The caret stays where the
    // button went down and the anchor follows the pointer.
    EXPECT_EQ(Block(), "chars 0-2");
}

// The rows are a, t, c1, c2, d, c3, b, e. A block holds siblings of one layer, so a pointer on e
// at row 7 leaves the end at c3, and one on a at row 0 leaves the start at c1.
TEST_F(Mouse, ALevelTwoBlockStaysInItsLayer) {
    Load("|a\n+|t\n  |c1\n  +|c2\n    |d\n  |c3\n|b\n|e\n");
    const int mark = view->GetLineIndentX(&f.doc, testing::LineAt(f.doc, 2));
    (void)mark;
    Drag(At(8, 2), At(8, 7)); // from c1 down past the layer's end
    EXPECT_EQ(Block(), "c1-c3 mode 33");
    Drag(At(8, 5), At(8, 0)); // from c3 up past the title
    EXPECT_EQ(Block(), "c1-c3 mode 17");
}

// Cell 7 is text column 5, the e of def_1. The word takes in the underscore and the digit and runs
// from column 4 up to the blank at column 9.
TEST_F(Mouse, CtrlClickSelectsTheWord) {
    Load("|abc def_1 g\n");
    Down(At(7, 0), ui::kMkControl);
    Up(At(7, 0), ui::kMkControl);
    EXPECT_EQ(Block(), "chars 4-9");
    EXPECT_FALSE(f.Window(*view).HasCapture());
}

TEST_F(Mouse, EdgeTimerScrollsAndExtends) {
    Load(testing::NumberedLines(60));
    Wire();
    Down(At(3, 2));
    // The press itself takes the capture and starts timer 1, before the pointer has moved.
    EXPECT_TRUE(f.Window(*view).HasCapture());
    EXPECT_EQ(f.Window(*view).timers.count(1), 1u);
    pointer = {40, 480}; // the bottom edge: 30 rows show
    Move(pointer);
    EXPECT_EQ(Block(), "3-30 mode 33");
    view->OnTimer(1);
    view->OnTimer(1);
    EXPECT_EQ(view->NumberOfLine(view->ViewTopLine()), 3);
    EXPECT_EQ(Block(), "3-32 mode 33");
    pointer = {40, 200};
    view->OnTimer(1);
    EXPECT_EQ(view->NumberOfLine(view->ViewTopLine()), 3) << "no edge, no scroll";
    Up(pointer);
}

TEST_F(Mouse, PressesAtEdgesAndInTheIndentationDoNothing) {
    Load("+|t\n  |child\n|x\n");
    // The caret starts on x, a line none of the three presses points at, so a press taken as a
    // click would show as a moved caret.
    B().SetCaretLine(testing::LineAt(f.doc, 2), true);
    for (ui::ViewPoint p : {ui::ViewPoint{1, 20}, ui::ViewPoint{40, 1}, At(1, 1)}) {
        Down(p);
        Up(p);
        EXPECT_EQ(B().caretLine, testing::LineAt(f.doc, 2));
        EXPECT_FALSE(f.Window(*view).HasCapture());
    }
}

// Drags the layer mark of `line` (row in view, level-1 lines) to the point and releases.
struct DropCase {
    const char* name;
    std::string fixture;
    int row;              // the dragged line's row (the view starts at the first line)
    ui::ViewPoint to;
    unsigned flags;
    std::string after;
    // Empty when the drop leaves nothing to undo; the undo part of the test is then skipped.
    std::string undoKinds;
    std::vector<unsigned> posted;
};

// Over the top line, y picks the side: of its 16 pixels, 8 puts the line after it and 7 before it.
// The x picks the depth: 24 keeps the target's level, 60 makes the line a child. For a line
// dropped onto itself the view posts 30200 for a step left or 30201 for a step right; the test
// records the command without running it, so the tree changes only if Ctrl adds a copy.
TEST_F(Mouse, Drops) {
    const std::string five = "|1\n|2\n|3\n|4\n|5\n";
    const DropCase cases[] = {
        {"y = 8 goes after the top line", five, 3, {24, 8}, 0, "|1\n|4\n|2\n|3\n|5\n", "1 8", {}},
        {"y = 7 goes before the top line: the head", five, 3, {24, 7}, 0,
         "|4\n|1\n|2\n|3\n|5\n", "1 8", {}},
        {"deeper than target + 1 goes in as first child", five, 3, {60, 8}, 0,
         "+|1\n  |4\n|2\n|3\n|5\n", "1 8", {}},
        {"into a closed title: after its last child", "-|t\n  |a\n  |b\n|x\n|y\n", 2,
         {60, 8}, 0, "+|t\n  |a\n  |b\n  |y\n|x\n", "1 8", {}},
        {"Ctrl copies", five, 3, {24, 8}, ui::kMkControl, "|1\n|4\n|2\n|3\n|4\n|5\n", "9", {}},
        {"onto itself one step right lowers it", five, 3, {36, 16 * 3 + 2}, 0, five, "",
         {30201}},
        {"onto itself one step left raises it", "+|1\n  |2\n  |3\n|4\n", 2, {28, 16 * 2 + 2},
         0, "+|1\n  |2\n  |3\n|4\n", "", {30200}},
        {"onto itself, Ctrl: the command and a copy", five, 3, {36, 16 * 3 + 2},
         ui::kMkControl, "|1\n|2\n+|3\n  |4\n|4\n|5\n", "9", {30201}},
        {"released at an edge drops nothing", five, 3, {1, 40}, 0, five, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.fixture);
        Wire();
        // The cases share one fixture object, so commands from the case before would be counted
        // again.
        posted.clear();
        f.env.host.ints["Indent"] = 4;
        // Rows count shown lines: with the closed title t on row 0, row 2 is y and not the hidden
        // child b.
        LINENODE* dragged = view->LineFromY(At(0, c.row).y);
        Down(At(view->GetLineIndentX(&f.doc, dragged) - 1, c.row));
        // Pressing the mark already makes the line a one-line block, before any move. The later
        // checks rely on it, so a failure stops the test here.
        ASSERT_EQ(Block(), testing::LineText(f.doc, B().caretLine) + "-" +
                               testing::LineText(f.doc, B().caretLine) + " mode 33");
        Move(c.to, c.flags);
        Up(c.to, c.flags);
        EXPECT_EQ(Tree(), c.after);
        EXPECT_EQ(UndoKinds(), c.undoKinds);
        EXPECT_EQ(posted, c.posted);
        EXPECT_EQ(testing::TreeFaults(f.doc), "");
        if (!c.undoKinds.empty()) {
            while (f.doc.CanUndo()) f.doc.Undo();
            // A title the drop opened stays open.
            std::string first = Readable(c.fixture);
            if (first.starts_with("-|t")) first[0] = '+';
            EXPECT_EQ(Tree(), first);
            EXPECT_EQ(testing::TreeFaults(f.doc), "");
        }
    }
}

// The release performs the drop even with no move in between. The Ctrl copy of 2 lands above the
// original and lacks its r mark, which puts the original on row 2 for the second drag. Moving it
// above the copy takes the mark and the jump-back point along.
TEST_F(Mouse, MovedLinesTakeTheJumpBackPointAndCopiesLoseMarks) {
    Load("|1\nr|2\n|3\n");
    view->SetJumpBackPoint(testing::LineAt(f.doc, 1), 0);
    Down(At(1, 1));
    Up({24, 8}, ui::kMkControl);
    EXPECT_EQ(Tree(), "|1\n|2\nr|2\n|3\n");
    EXPECT_EQ(view->m_pJumpBackLine, testing::LineAt(f.doc, 2)) << "a copy leaves it";
    Down(At(1, 2));
    Up({24, 8});
    EXPECT_EQ(Tree(), "|1\nr|2\n|2\n|3\n");
    EXPECT_EQ(view->m_pJumpBackLine, testing::LineAt(f.doc, 1)) << "a move takes it";
}

// A file another program holds takes no drop: the check tells it (F0210) and stops with 50.
TEST_F(Mouse, ADropOnAFileHeldElsewhereChangesNothing) {
    Load("|1\n|2\n|3\n");
    testing::ScratchDir dir;
    const std::string path = dir / "a.c";
    testing::WriteFile(path, "1\n2\n3\n");
    B().pathName = path;
    platform::testing::LockHeldElsewhere other(path);
    // Without the lock the drops below could go through, so the test does not go on without it.
    ASSERT_TRUE(other.held());
    Down(At(1, 2));
    LINENODE* first = nullptr;
    LINENODE* last = nullptr;
    // The direct call shows the result code; the releases then take the mouse path, without and
    // with Ctrl. Neither way may change the tree or add an undo step.
    EXPECT_EQ(view->DropLines(&f.doc, 24, 8, false, &first, &last), kEditStopped);
    Up({24, 8});
    Up({24, 8}, ui::kMkControl);
    EXPECT_EQ(Tree(), "|1\n|2\n|3\n");
    EXPECT_EQ(f.env.host.Shown(), "2070/1980");
    EXPECT_FALSE(f.doc.CanUndo());
}

} // namespace
} // namespace q3v::ide
