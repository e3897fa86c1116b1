// Arrow keys and Shift+arrow selection on a view in a recording window.
#include "ide/view/view_keys_fixture.h"

#include <vector>

namespace q3v::ide {
namespace {

using Moves = testing::KeysFixture;
using ui::kModCtrl;
using ui::kModShift;
using ui::kVkDown;
using ui::kVkLeft;
using ui::kVkRight;
using ui::kVkUp;

// One key press; with mods left out, no modifier is held.
struct Stroke {
    unsigned vk;
    unsigned mods = 0;
};

// In the texts c stands before the bar of the caret line, + marks an open title and - a closed
// one. Columns count bytes: in the line with a, a double-byte character and b, the pair fills
// columns 1 and 2, and b is at 3.
TEST_F(Moves, ArrowTable) {
    struct Case {
        const char* name;
        std::string fixture;
        int column;
        std::vector<Stroke> keys;
        // Value for the VFastScroll setting; Ctrl without it moves one line.
        bool fast;
        std::string state;
    } cases[] = {
        {"Up from the first line beeps", "c|a\n|b\n", 0, {{kVkUp}}, false, "c|a\n|b\ncol 0 beeps 1"},
        {"Down from the last line beeps", "|a\nc|b\n", 0, {{kVkDown}}, false, "|a\nc|b\ncol 0 beeps 1"},
        {"Right at the end of the last line beeps", "|a\nc|b\n", 1, {{kVkRight}}, false,
         "|a\nc|b\ncol 1 beeps 1"},
        {"Left at column 0 goes to the end of the line above", "|abc\nc|d\n", 0, {{kVkLeft}}, false,
         "c|abc\n|d\ncol 3"},
        {"Left at the start of the document stays", "c|ab\n", 0, {{kVkLeft}}, false,
         "c|ab\ncol 0 beeps 1"},
        {"Right at the end skips a closed layer", "-c|t\n  |hidden\n|n\n", 1, {{kVkRight}}, false,
         "-|t\n  |hidden\nc|n\ncol 0"},
        {"Down skips a closed layer", "-c|t\n  |hidden\n|n\n", 0, {{kVkDown}}, false,
         "-|t\n  |hidden\nc|n\ncol 0"},
        {"Up enters an open layer", "+|t\n  |child\nc|n\n", 0, {{kVkUp}}, false,
         "+|t\n  c|child\n|n\ncol 0"},
        {"Left over a double byte", "c|a\\x93\\xfab\n", 3, {{kVkLeft}}, false, "c|a\\x93\\xfab\ncol 1"},
        {"Right over a double byte", "c|a\\x93\\xfab\n", 1, {{kVkRight}}, false, "c|a\\x93\\xfab\ncol 3"},
        {"Down keeps the column, never inside a double byte", "c|abc\n|\\x93\\xfa\\x96{\n", 3,
         {{kVkDown}}, false, "|abc\nc|\\x93\\xfa\\x96{\ncol 2"},
        {"Ctrl+Down without VFastScroll", testing::NumberedLines(10), 0, {{kVkDown, kModCtrl}}, false,
         "|1\nc|2\n|3\n|4\n|5\n|6\n|7\n|8\n|9\n|10\ncol 0"},
        {"Ctrl+Down with VFastScroll moves five", testing::NumberedLines(10), 0,
         {{kVkDown, kModCtrl}}, true, "|1\n|2\n|3\n|4\n|5\nc|6\n|7\n|8\n|9\n|10\ncol 0"},
        {"Ctrl+Down near the end moves fewer", testing::NumberedLines(10), 0,
         {{kVkDown, kModCtrl}, {kVkDown, kModCtrl}}, true,
         "|1\n|2\n|3\n|4\n|5\n|6\n|7\n|8\n|9\nc|10\ncol 0"},
        {"Ctrl+Up with VFastScroll", testing::NumberedLines(10), 0,
         {{kVkDown, kModCtrl}, {kVkUp, kModCtrl}}, true,
         "c|1\n|2\n|3\n|4\n|5\n|6\n|7\n|8\n|9\n|10\ncol 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for both values, so that a case with the setting on does not change the one
        // after it.
        f.env.host.ints["VFastScroll"] = c.fast ? 1 : 0;
        Load(c.fixture, c.column);
        for (const Stroke& k : c.keys) Key(k.vk, k.mods);
        EXPECT_EQ(State(), c.state);
    }
}

// The selection is written straight into the buffer: caret 1 and anchor 4 in cdefg, or the lines
// cdefg and hi. The key has to end it without a further move, so Up stays on cdefg and does not
// reach ab.
TEST_F(Moves, AnArrowEndsASelectionFirst) {
    struct Case {
        const char* name;
        uint16_t mode;
        unsigned vk;
        std::string state;
    } cases[] = {
        {"Left in a line", kSelChars, kVkLeft, "|ab\nc|cdefg\n|hi\n|j\ncol 1"},
        {"Up in a line", kSelChars, kVkUp, "|ab\nc|cdefg\n|hi\n|j\ncol 1"},
        {"Right in a line", kSelChars, kVkRight, "|ab\nc|cdefg\n|hi\n|j\ncol 4"},
        {"Down in a line", kSelChars, kVkDown, "|ab\nc|cdefg\n|hi\n|j\ncol 4"},
        {"Up in lines", kSelLinesEndMoves, kVkUp, "|ab\nc|cdefg\n|hi\n|j\ncol 0"},
        {"Down in lines", kSelLinesEndMoves, kVkDown, "|ab\n|cdefg\nc|hi\n|j\ncol 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("|ab\nc|cdefg\n|hi\n|j\n", 1);
        B().selectionMode = c.mode;
        // Set for line blocks too, where it must not matter: Up ends at column 0, and Down at
        // column 2, the end of hi.
        B().anchorColumn = 4;
        B().blockStartLine = B().caretLine;
        // Characters are selected within the caret line, so both ends of the block are that line.
        B().blockEndLine = c.mode == kSelChars ? B().caretLine : B().caretLine->next;
        Key(c.vk);
        EXPECT_EQ(State(), c.state);
    }
}

// The selection as "mode M start..end anchor A", with the beeps.
std::string Selection(testing::KeysFixture& t, CQuilloBuffer& b) {
    const auto text = [&](LINENODE* l) { return l ? testing::LineText(t.f.doc, l) : "-"; };
    std::string s = "mode " + std::to_string(b.selectionMode);
    // The caret column is left out, since Shift+arrows move the anchor and leave the caret where
    // Load put it.
    if (b.selectionMode == kSelChars) s += " anchor " + std::to_string(b.anchorColumn);
    else if (b.selectionMode) s += " " + text(b.blockStartLine) + ".." + text(b.blockEndLine);
    // Nothing is added at zero, so an unexpected beep changes the text and fails the case.
    if (t.f.env.beeps) s += " beeps " + std::to_string(t.f.env.beeps);
    return s;
}

// The caret starts on the middle one of three siblings, which leaves one step to grow in either
// direction before a beep. With three Rights from column 0 the anchor goes to 1, then to 2, the
// end of bc, and the third key switches to line mode because no character is left.
TEST_F(Moves, ShiftStateMachine) {
    struct Case {
        const char* name;
        int column;
        std::vector<unsigned> keys;
        std::string selection;
    } cases[] = {
        {"Up selects the line", 1, {kVkUp}, "mode 17 bc..bc"},
        {"Up again adds the sibling above", 1, {kVkUp, kVkUp}, "mode 17 a..bc"},
        {"past the first sibling beeps", 1, {kVkUp, kVkUp, kVkUp}, "mode 17 a..bc beeps 1"},
        {"Down shrinks the start back", 1, {kVkUp, kVkUp, kVkDown}, "mode 17 bc..bc"},
        {"Down on one line ends it", 1, {kVkUp, kVkDown}, "mode 0"},
        {"Left at column 0 starts lines", 0, {kVkLeft}, "mode 17 bc..bc"},
        {"Right moves the anchor", 0, {kVkRight}, "mode 1 anchor 1"},
        {"Right at the end switches to lines", 0, {kVkRight, kVkRight, kVkRight}, "mode 33 bc..bc"},
        {"Right at the end of the line", 2, {kVkRight}, "mode 33 bc..bc"},
        {"Down extends the end", 1, {kVkDown, kVkDown}, "mode 33 bc..d"},
        {"past the last sibling beeps", 1, {kVkDown, kVkDown, kVkDown}, "mode 33 bc..d beeps 1"},
        {"Up shrinks the end back", 1, {kVkDown, kVkDown, kVkUp}, "mode 33 bc..bc"},
        {"the anchor meeting the caret ends it", 1, {kVkRight, kVkLeft}, "mode 0"},
        {"characters then Up keeps the anchor", 0, {kVkRight, kVkUp, kVkDown}, "mode 1 anchor 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Load begins a case anew, beeps included: the expected counts are those of a single case.
        Load("|a\nc|bc\n|d\n", c.column);
        for (unsigned vk : c.keys) Key(vk, kModShift);
        EXPECT_EQ(Selection(*this, B()), c.selection);
    }
}

// One step right has to take both bytes, moving the anchor from 0 to 2. One step left brings it
// back onto the caret, which ends the selection.
TEST_F(Moves, ShiftStepsOverADoubleByte) {
    Load("c|\\x93\\xfab\n", 0);
    Key(kVkRight, kModShift);
    EXPECT_EQ(Selection(*this, B()), "mode 1 anchor 2");
    Key(kVkLeft, kModShift);
    EXPECT_EQ(Selection(*this, B()), "mode 0");
}

TEST_F(Moves, SelectionHidesTheCaretAndItsEndShowsIt) {
    Load("|a\nc|bc\n|d\n", 1);
    Key(kVkRight, kModShift);
    // ExtendSelection hides the caret when a selection begins, and UpdateChangedLines shows it
    // again when a plain arrow ends it. The count has to be back at 1 afterwards, or hiding and
    // showing would drift apart.
    EXPECT_EQ(B().caretShowCount, 0);
    Key(kVkLeft);
    EXPECT_EQ(B().selectionMode, kSelNone);
    EXPECT_EQ(B().caretShowCount, 1);
}

} // namespace
} // namespace q3v::ide
