// The arrow keys: caret moves over the lines shown (closed layers skipped), the Shift+arrow
// selection machine (characters within the caret line, then whole sibling lines), the end
// of a selection, and the Delete key's checks before it edits.
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/key_record.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"
#include "ui/core/keys.h"

#include <algorithm>
#include <tuple>

namespace q3v::ide {

namespace {

bool IsArrow(unsigned vk) {
    return vk == ui::kVkLeft || vk == ui::kVkRight || vk == ui::kVkUp || vk == ui::kVkDown;
}

// The back link alone does not prove a sibling; it is one if its next leads to this line again. A
// null line and the first of its siblings both give null, which ExtendSelection takes as the end
// of the layer.
LINENODE* PrevSibling(LINENODE* line) {
    return line && line->back && line->back->next == line ? line->back : nullptr;
}

// The snapshot SaveCaretState compares against.
struct CaretSnapshot {
    // A field added here must also go into Tie and into the list in SaveCaretState, which fills
    // the struct by position; left out of Tie, a change in it goes unnoticed.
    int caretColumn, anchorColumn, caretLineNumber, anchorLineNumber, topLineNo;
    LINENODE *blockStart, *caretLine, *blockEnd;
    uint16_t mode;
    auto Tie() const {
        return std::tie(caretColumn, anchorColumn, caretLineNumber, anchorLineNumber, topLineNo,
                        blockStart, caretLine, blockEnd, mode);
    }
};
// One snapshot serves all views, so the storing and the comparing call have to belong to the same
// keystroke, as they do in ProcessKeyDown.
CaretSnapshot g_snapshot{};

} // namespace

static bool FastMove(CQuilloView& v, CQuilloDoc* doc);

// The keyword a recorded arrow key carries.
static uint16_t ArrowKeyword(unsigned vk, bool fast) {
    // Fast matters for Up and Down; Left and Right ignore it. The default case stands for Down, so
    // callers must pass an arrow key.
    switch (vk) {
    case ui::kVkLeft: return kKeywordLeft;
    case ui::kVkRight: return kKeywordRight;
    case ui::kVkUp: return fast ? kKeywordUpFast : kKeywordUp;
    default: return fast ? kKeywordDownFast : kKeywordDown;
    }
}

// Returns what a plain arrow did: -1 for a move to another line, 1 for a move within the line, 0
// for neither. Shift+arrows, Delete and other keys return 0 whatever they change.
int CQuilloView::ProcessKeyDown(unsigned vk) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return 0;
    CQuilloBuffer* b = doc->GetBuffer();
    // While a macro plays, its own selecting state counts and the Shift key on the keyboard does
    // not.
    const bool shift = IsMacroPlaying() ? IsMacroSelecting() : (m_nKeyMods & ui::kModShift) != 0;
    if (shift) {
        if (!IsArrow(vk)) return 0;
        // The states before and after are compared so that a step that changed nothing, such as
        // Shift+Down on the last sibling, stays out of the recording.
        SaveCaretState(doc, 0);
        ExtendSelection(doc, vk);
        if (SaveCaretState(doc, 1) && IsKeyRecording())
            RecordKey(kMacroKeyDown, vk, ArrowKeyword(vk, false), kMacroCountArg);
        return 0;
    }
    if (IsArrow(vk)) {
        // This picks the keyword for the recorder; CaretUp and CaretDown ask FastMove again to
        // choose their number of lines.
        const bool fast = (vk == ui::kVkUp || vk == ui::kVkDown) && FastMove(*this, doc);
        int moved = 0;
        switch (vk) {
        case ui::kVkLeft: moved = CaretLeft(doc, true, true); break;
        case ui::kVkUp: moved = CaretUp(doc, true, true, false); break;
        case ui::kVkRight: moved = CaretRight(doc, true, true, true); break;
        default: moved = CaretDown(doc, true, true, true); break;
        }
        // Unlike the Shift steps, a plain arrow is recorded even if it just beeped or ended a
        // selection.
        if (IsKeyRecording()) RecordKey(kMacroKeyDown, vk, ArrowKeyword(vk, fast), kMacroCountArg);
        return moved;
    }
    if (vk != ui::kVkDelete) return 0;
    // The locks on the whole document are tested before the question about read-only lines, so
    // nobody is asked about a deletion that will not take place.
    if (b->IsReadOnly() || b->IsEditLocked()) {
        BeepIfEnabled();
        return 0;
    }
    if (b->selectionMode != kSelNone) {
        // Any answer but Yes leaves the selection and the text as they are.
        if (SelectionHasReadOnlyLine(doc) &&
            doc->Messages().ShowMessageBox(kMsgAskDeleteReadOnly, 0, {}, kMbYesNo) != kIdYes)
            return 0;
        DeleteSelection(doc, false, false);
        return 0;
    }
    if (IsReadOnlyLine(b->caretLine)) {
        BeepIfEnabled();
        return 0;
    }
    if (DeleteAtCaret(doc, true) == kEditRefused) BeepIfEnabled();
    if (IsKeyRecording()) RecordKey(kMacroKeyDown, 0, kKeywordDelete, kMacroCountArg);
    return 0;
}

// A selection ends before a move: Left and Up leave the caret at its start, Right and Down
// at its end.
static void EndSelectionAt(CQuilloView& v, CQuilloDoc* doc, bool atEnd, bool redraw) {
    CQuilloBuffer* b = doc->GetBuffer();
    if (b->selectionMode == kSelChars) {
        // Either column can be the greater, since Shift+Left moves the anchor to the left of the
        // caret. With caret 1 and anchor 4, Left goes to 1 and Right to 4.
        const int col = atEnd ? std::max(b->caretColumn, b->anchorColumn)
                              : std::min(b->caretColumn, b->anchorColumn);
        v.UpdateChangedLines(doc, redraw);
        b->SetCaretColumn(col);
    } else {
        // A block covers the layers below its lines too, so its end is the last descendant of
        // blockEndLine, at the end of that text; its start is column 0 of blockStartLine.
        LINENODE* to = atEnd ? GetLastDescendant(b->blockEndLine, false) : b->blockStartLine;
        v.UpdateChangedLines(doc, redraw);
        b->SetCaretLine(to, true);
        b->SetCaretLineNumber(v.NumberOfLine(to));
        b->SetCaretColumn(atEnd ? v.ColumnFromX(doc, to, kXLineEnd) : 0);
    }
    // Up and Down aim at caretX, so without this the next vertical move would head for the x from
    // before the selection ended.
    b->caretX = v.GetColumnX(doc, b->caretColumn);
}

static bool FastMove(CQuilloView& v, CQuilloDoc* doc) {
    // Played keys go by the recorded keyword alone, so a macro moves by the same steps whatever
    // the setting and the Ctrl key are now.
    if (IsMacroPlaying()) {
        const uint16_t played = PlayingKeyword();
        return played == kKeywordUpFast || played == kKeywordDownFast;
    }
    return doc->Settings().GetInt("Quillo_Env", "VFastScroll", 0) != 0 &&
           (v.m_nKeyMods & ui::kModCtrl);
}

// Returns -1 when the caret changed lines and 0 otherwise. With a selection the key just ends it,
// and moving takes another press. CaretLeft sets noFast, so Ctrl+Left at column 0 goes up one
// line.
int CQuilloView::CaretUp(CQuilloDoc* doc, bool placeCaret, bool redraw, bool noFast) {
    CQuilloBuffer* b = doc->GetBuffer();
    if (b->selectionMode != kSelNone) {
        EndSelectionAt(*this, doc, false, redraw);
        if (placeCaret) doc->UpdateCaretPos(redraw ? kCaretKeepX : kCaretPlaceOnly);
        return 0;
    }
    LINENODE* prev = GetPrevLine(b->caretLine, false);
    if (!prev) {
        BeepIfEnabled();
        return 0;
    }
    const int steps = !noFast && FastMove(*this, doc) ? kFastMoveLines : 1;
    LINENODE* to = b->caretLine;
    int moved = 0;
    for (LINENODE* p = prev; p && moved < steps; p = GetPrevLine(p, false), ++moved) to = p;
    b->AddCaretLineNumber(-moved);
    b->SetCaretLine(to, true);
    // The column comes from caretX, not from the old column, so a caret pushed left by a short
    // line can return to its x on a longer one.
    b->SetCaretColumn(ColumnFromX(doc, to, b->caretX));
    if (redraw && b->caretLineNumber < m_nTopLineNo) {
        SetScrollTop(to, b->caretLineNumber);
        UpdateVScrollBar();
        if (m_pWnd) m_pWnd->Invalidate();
    }
    if (placeCaret) doc->UpdateCaretPos(redraw ? kCaretKeepX : kCaretPlaceOnly);
    return -1;
}

int CQuilloView::CaretDown(CQuilloDoc* doc, bool placeCaret, bool beepAtEnd, bool redraw) {
    CQuilloBuffer* b = doc->GetBuffer();
    if (b->selectionMode != kSelNone) {
        EndSelectionAt(*this, doc, true, redraw);
        if (placeCaret) doc->UpdateCaretPos(redraw ? kCaretKeepX : kCaretPlaceOnly);
        return 0;
    }
    LINENODE* next = GetNextLine(b->caretLine, false);
    if (!next) {
        if (beepAtEnd) BeepIfEnabled();
        return 0;
    }
    const int steps = FastMove(*this, doc) ? kFastMoveLines : 1;
    LINENODE* to = b->caretLine;
    int moved = 0;
    for (LINENODE* n = next; n && moved < steps; n = GetNextLine(n, false), ++moved) to = n;
    b->AddCaretLineNumber(moved);
    b->SetCaretLine(to, true);
    b->SetCaretColumn(ColumnFromX(doc, to, b->caretX));
    const int rows = ViewVisibleRows();
    // Line numbers count shown lines, so top + rows is the first line below the window. With no
    // rows there is nothing to scroll.
    if (redraw && rows > 0 && b->caretLineNumber >= m_nTopLineNo + rows) {
        LINENODE* top = to;
        for (int i = 1; i < rows && GetPrevLine(top, false); ++i) top = GetPrevLine(top, false);
        SetScrollTop(top, b->caretLineNumber - rows + 1);
        UpdateVScrollBar();
        if (m_pWnd) m_pWnd->Invalidate();
    }
    if (placeCaret) doc->UpdateCaretPos(redraw ? kCaretKeepX : kCaretPlaceOnly);
    return -1;
}

int CQuilloView::CaretLeft(CQuilloDoc* doc, bool placeCaret, bool redraw) {
    CQuilloBuffer* b = doc->GetBuffer();
    int result = 0;
    if (b->selectionMode != kSelNone) {
        EndSelectionAt(*this, doc, false, redraw);
    } else if (b->caretColumn == 0) {
        // The caret is not placed yet, because CaretUp picks a column from caretX, which the next
        // line replaces with the end of the text.
        if (CaretUp(doc, false, redraw, true) == -1) {
            b->SetCaretColumn(ColumnFromX(doc, b->caretLine, kXLineEnd));
            result = -1;
        }
    } else {
        // The step is a whole character: with one single-byte letter and a double-byte character
        // before the caret, it goes from column 3 to 1 and not to 2.
        MoveCaretColumn(doc, -GetCharSizeBefore(b->caretLine, b->caretColumn), redraw);
        result = 1;
    }
    if (placeCaret) doc->UpdateCaretPos(redraw ? kCaretScroll : kCaretPlaceOnly);
    return result;
}

int CQuilloView::CaretRight(CQuilloDoc* doc, bool placeCaret, bool beepAtEnd, bool redraw) {
    CQuilloBuffer* b = doc->GetBuffer();
    int result = 0;
    if (b->selectionMode != kSelNone) {
        EndSelectionAt(*this, doc, true, redraw);
    } else if (IsEndOfLineAt(doc, b->caretLine, b->caretColumn)) {
        if (CaretDown(doc, false, beepAtEnd, redraw) == -1) {
            // Replaces the column CaretDown took from caretX, since Right enters a line at its
            // start.
            b->SetCaretColumn(0);
            result = -1;
        }
    } else {
        MoveCaretColumn(doc, GetCharSizeAt(doc, b->caretLine, b->caretColumn), redraw);
        result = 1;
    }
    if (placeCaret) doc->UpdateCaretPos(redraw ? kCaretScroll : kCaretPlaceOnly);
    return result;
}

// The moving end is the anchor, while the caret stays: characters run between caretColumn and
// anchorColumn, and in a line block anchorLineNumber follows the edge that moves. The mode says
// which edge that is, so Up grows a block in kSelLinesStartMoves and shrinks one in
// kSelLinesEndMoves.
void CQuilloView::ExtendSelection(CQuilloDoc* doc, unsigned vk) {
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* caret = b->caretLine;
    const bool back = vk == ui::kVkLeft || vk == ui::kVkUp;
    const bool vertical = vk == ui::kVkUp || vk == ui::kVkDown;
    const auto repaint = [this] {
        if (m_pWnd) m_pWnd->Invalidate();
    };
    // One line left in a line selection: back to characters, or no selection at all.
    const auto collapse = [&](bool asCaretLine) {
        // The columns outlast the line block: with caret 0 and anchor 1, Shift+Up and then
        // Shift+Down give back the one selected character. Equal columns leave nothing to select,
        // so the selection ends.
        if (b->caretColumn == b->anchorColumn) UpdateChangedLines(doc, true);
        else b->SetSelectionMode(kSelChars);
        if (doc->ScrollToLine(b->blockStartLine, asCaretLine ? 1 : 0, false, 0, true)) repaint();
    };
    switch (b->selectionMode) {
    case kSelNone: {
        // Goes in ahead of the key itself, which ProcessKeyDown records after this method returns.
        if (IsKeyRecording()) RecordCommandKeyword(kKeywordBeginSel);
        doc->UpdateCaretPos(kCaretScroll);
        b->anchorColumn = b->caretColumn;
        b->anchorLineNumber = b->caretLineNumber;
        // Set even if characters get selected, because a later switch to line mode starts from
        // these two fields without setting them again.
        b->blockStartLine = b->blockEndLine = caret;
        HideCaretAll(doc);
        const int col = b->caretColumn;
        // The first vertical step takes the caret's own line and no sibling yet. Left at column 0
        // and Right at the end of the line have no character to take, so they do the same.
        if (vertical) b->SetSelectionMode(back ? kSelLinesStartMoves : kSelLinesEndMoves);
        else if (back && col == 0) b->SetSelectionMode(kSelLinesStartMoves);
        else if (!back && IsEndOfLineAt(doc, caret, col)) b->SetSelectionMode(kSelLinesEndMoves);
        else {
            b->SetSelectionMode(kSelChars);
            b->anchorColumn = back ? col - GetCharSizeBefore(caret, col)
                                   : col + GetCharSizeAt(doc, caret, col);
        }
        repaint();
        UpdateVScrollBar();
        return;
    }
    case kSelChars: {
        const int a = b->anchorColumn;
        // Switching to lines leaves anchorColumn alone, so that collapse can come back to it.
        if (vertical) b->SetSelectionMode(back ? kSelLinesStartMoves : kSelLinesEndMoves);
        else if (back && a == 0) b->SetSelectionMode(kSelLinesStartMoves);
        else if (!back && IsEndOfLineAt(doc, caret, a)) b->SetSelectionMode(kSelLinesEndMoves);
        else b->anchorColumn = back ? a - GetCharSizeBefore(caret, a) : a + GetCharSizeAt(doc, caret, a);
        // On the text bc with the caret at 1, Right moves the anchor to 2 and Left moves it back
        // to 1. Nothing is selected then, so the mode is cleared and the caret shown again.
        if (b->selectionMode == kSelChars && b->anchorColumn == b->caretColumn) {
            UpdateChangedLines(doc, false);
            doc->UpdateCaretPos(kCaretScroll);
        }
        ScrollToColumn(doc, b->anchorColumn);
        repaint();
        UpdateVScrollBar();
        return;
    }
    case kSelLinesStartMoves:
        if (back) {
            // Blocks grow by siblings and stay within one layer; at its first line the key beeps.
            if (LINENODE* prev = PrevSibling(b->blockStartLine)) {
                b->blockStartLine = prev;
                b->anchorLineNumber = NumberOfLine(prev);
                doc->ScrollToLine(prev, 0, false, 0, true);
            } else {
                BeepIfEnabled();
            }
        } else if (b->blockStartLine == b->blockEndLine) {
            collapse(true);
        } else {
            // The next link is not null here, as blockEndLine is a later sibling.
            b->blockStartLine = b->blockStartLine->next;
            // Looked up again rather than counted by one, because an open layer between two
            // siblings makes the number jump further.
            b->anchorLineNumber = NumberOfLine(b->blockStartLine);
            doc->ScrollToLine(b->blockStartLine, 1, false, 0, true);
        }
        break;
    case kSelLinesEndMoves:
        if (!back) {
            if (LINENODE* next = b->blockEndLine->next) {
                b->blockEndLine = next;
                b->anchorLineNumber = NumberOfLine(next);
                doc->ScrollToLine(next, 0, false, 0, true);
            } else {
                BeepIfEnabled();
            }
        } else if (b->blockStartLine == b->blockEndLine) {
            collapse(false);
        } else {
            // The block has two or more lines here, so its end has a sibling before it and the
            // result is not null.
            b->blockEndLine = PrevSibling(b->blockEndLine);
            b->anchorLineNumber = NumberOfLine(b->blockEndLine);
            doc->ScrollToLine(b->blockEndLine, 0, false, 0, true);
        }
        break;
    default:
        return;
    }
    repaint();
    doc->UpdateCaretPos(kCaretPlaceOnly);
    UpdateVScrollBar();
}

// Ends the selection and shows the caret that ExtendSelection hid. Both tests of the mode must
// come before it is cleared, or there would be neither a repaint nor a recorded end.
void CQuilloView::UpdateChangedLines(CQuilloDoc* doc, bool repaint, bool recordEnd) {
    CQuilloBuffer* b = doc->GetBuffer();
    if (b->selectionMode != kSelNone && repaint && m_pWnd) m_pWnd->Invalidate();
    if (b->selectionMode != kSelNone && recordEnd && IsKeyRecording())
        RecordCommandKeyword(kKeywordEndSel);
    b->SetSelectionMode(kSelNone);
    ShowEditCaret(doc);
}

int CQuilloView::SaveCaretState(CQuilloDoc* doc, int mode) {
    const CQuilloBuffer* b = doc->GetBuffer();
    const CaretSnapshot now{b->caretColumn,    b->anchorColumn, b->caretLineNumber,
                            b->anchorLineNumber, m_nTopLineNo,  b->blockStartLine,
                            b->caretLine,       b->blockEndLine, b->selectionMode};
    // Mode 0 stores the state; any other value compares with the stored one and returns 1 if a
    // field differs.
    if (mode == 0) {
        g_snapshot = now;
        return 0;
    }
    return now.Tie() != g_snapshot.Tie() ? 1 : 0;
}

void CQuilloView::MakeLineVisible(CQuilloDoc* doc, LINENODE* line, bool scroll) {
    if (!m_pWnd) return;
    // A scroll moves the other rows as well, so the whole window is painted and not one band.
    if (scroll && doc->ScrollToLine(line, 0, false, 0, true)) {
        m_pWnd->Invalidate();
        m_pWnd->UpdateNow();
        return;
    }
    const int row = GetLineNumber(doc, line) - m_nTopLineNo;
    if (row < 0 || row >= ViewVisibleRows()) return;
    ui::ViewRect band = m_pWnd->ClientRect();
    band.top = row * m_nLineHeight;
    if (!IsOpenTitle(line)) band.bottom = band.top + m_nLineHeight;
    m_pWnd->Invalidate(&band);
    m_pWnd->UpdateNow();
}

// The two numbers are ignored: the line is repainted whole, however short the span, and the view
// does not scroll.
void CQuilloView::RedrawLineSpan(CQuilloDoc* doc, LINENODE* line, int, int) {
    MakeLineVisible(doc, line, false);
}

bool CQuilloView::ScrollToColumn(CQuilloDoc* doc, int col) {
    const int x = GetColumnX(doc, col);
    const int w = ViewVisibleColumns();
    const int h = m_nLeftColumn;
    int to = h;
    // Here x counts from the left column, and a column out of view is brought to the middle. With
    // w = 80, h = 60 and x = -10 the new left column is 10, so column 50 shows at 40. The max
    // keeps it from going below 0 near the start.
    if (x < 0) to = std::max(0, h - (w / 2 - x));
    else if (x > w - 1) to = h + x - w / 2;
    if (to == h) return false;
    SetHScrollPos(doc, to);
    return true;
}

} // namespace q3v::ide
