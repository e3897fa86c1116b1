// Double clicks, the right button and the menu key on a view in a recording window.
#include "ide/view/view_keys_fixture.h"

namespace q3v::ide {
namespace {

using Input = testing::KeysFixture;

// Cells are 8 by 16 pixels in the fake screen, and level-1 text starts in cell 2; the
// point of a cell and a row.
ui::ViewPoint At(int column, int row) { return {column * 8 + 4, row * 16 + 8}; }

// Drives a view's mouse and key handlers and checks what they ask for from outside. Wire replaces
// the view's input services with lambdas that append a short word to one string, so one comparison
// covers both which services ran and in what order. Each test loads a small tree, wires the view
// after that, calls a handler, and compares the string and usually the dumped caret state. Tests
// that loop over cases clear the string for each one, because the fixture lives through the whole
// loop.
class InputCalls : public testing::KeysFixture {
  protected:
    void Wire() {
        view->m_inputServices.tagJump = [this](CQuilloView&, const std::string& t) {
            calls += "jump " + t + ";";
        };
        view->m_inputServices.foldOneLevel = [this](CQuilloView&) { calls += "fold;"; };
        view->m_inputServices.openOneLevel = [this](CQuilloView&) { calls += "open;"; };
        view->m_inputServices.contextMenu = [this](CQuilloView&, ui::ViewPoint p) {
            calls += "menu " + std::to_string(p.x) + "," + std::to_string(p.y) + ";";
        };
        view->m_inputServices.cursorPos = [] { return ui::ViewPoint{100, 40}; };
        view->m_inputServices.isOutputView = [this](const CQuilloView&) { return output; };
    }
    std::string calls;
    bool output = false;
};

TEST_F(InputCalls, DoubleClickDispatch) {
    struct Case {
        const char* name;
        int dblSel;
        int row;
        std::string calls;
        std::string selection;
    } cases[] = {
        {"layers: an open title folds", 0, 0, "fold;", ""},
        {"layers: a closed title opens", 0, 2, "open;", ""},
        {"layers: a plain line does nothing", 0, 1, "", ""},
        {"word: the word at the caret", 1, 1, "", "mode 1 caret 2 anchor 6"},
        {"tag jump on the caret line", 2, 1, "jump main.c(12) x;", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("+|t\n  |  main.c(12) x\n-|closed\n  |h\n");
        Wire();
        calls.clear();
        // DblSel picks the action: 0 folds or opens a layer, 1 selects the word, 2 jumps by the
        // caret line's text.
        f.env.host.ints["DblSel"] = c.dblSel;
        // The press before the double click put the caret on the clicked point.
        B().caretLine = view->LineFromY(At(0, c.row).y);
        // Column 5 is the n of "main", which fills columns 2 to 5, hence the expected caret 2 and
        // anchor 6.
        B().SetCaretColumn(5);
        view->OnLButtonDblClk(0, At(7, c.row));
        EXPECT_EQ(calls, c.calls);
        std::string sel;
        // Without a selection the string stays empty, so an empty expectation also proves that
        // nothing got selected.
        if (B().selectionMode)
            sel = "mode " + std::to_string(B().selectionMode) + " caret " +
                  std::to_string(B().caretColumn) + " anchor " + std::to_string(B().anchorColumn);
        EXPECT_EQ(sel, c.selection);
    }
}

TEST_F(InputCalls, DoubleClickInTheOutputWindow) {
    struct Case {
        const char* text;
        std::string calls;
    } cases[] = {
        {"  *** errors", ""},
        {"main.c(3) : E0101", "jump main.c(3) : E0101;"},
        {"/work/a.c(3) : W1", "jump /work/a.c(3) : W1;"},
        {"\"quoted\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Load(std::string("c|") + c.text + "\n");
        Wire();
        output = true;
        calls.clear();
        // The point (324, 168) lies right of and below the single loaded line, yet that line's
        // text is what the jump receives.
        view->OnLButtonDblClk(0, At(40, 10));
        EXPECT_EQ(calls, c.calls);
    }
}

// At(4, 1) is the point (36, 24); less the two leading cells, cell 4 is text column 2.
TEST_F(InputCalls, RightButtonPlacesTheCaretByArea) {
    struct Case {
        const char* name;
        ui::ViewPoint pt;
        bool selection;
        std::string calls;
        std::string state;
    } cases[] = {
        {"on text", At(4, 1), false, "menu 36,24;", "|ab\nc|cdef\n|gh\ncol 2"},
        {"below the text takes the last line", At(3, 20), false, "menu 28,328;",
         "|ab\n|cdef\nc|gh\ncol 1"},
        {"the left margin does nothing", {1, 24}, false, "", "c|ab\n|cdef\n|gh\ncol 0"},
        {"a selection keeps the caret", At(4, 1), true, "menu 36,24;",
         "c|ab\n|cdef\n|gh\ncol 0 sel 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("c|ab\n|cdef\n|gh\n");
        Wire();
        calls.clear();
        if (c.selection) {
            B().selectionMode = kSelChars;
            B().anchorColumn = 1;
        }
        view->OnRButtonDown(0, c.pt);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(State(), c.state);
    }
    // The counter runs on over the four cases: each press closes an open popup, even the one in
    // the margin.
    EXPECT_EQ(f.env.popupCloses, 4);
}

// The pointer at (100, 40) is in row 2, cell 12, past the end of "gh", so the caret stops at
// column 2.
TEST_F(InputCalls, MenuKeyOpensTheMenuAtThePointer) {
    Load("c|ab\n|cdef\n|gh\n");
    Wire();
    Key(ui::kVkApps);
    EXPECT_EQ(calls, "menu 100,40;");
    EXPECT_EQ(State(), "|ab\n|cdef\nc|gh\ncol 2");
}

TEST_F(InputCalls, CharactersWithoutACodePageFormBeep) {
    Load("c|ab\n");
    view->OnCharUnmappable();
    EXPECT_EQ(State(), "c|ab\ncol 0 beeps 1");
}

} // namespace
} // namespace q3v::ide
