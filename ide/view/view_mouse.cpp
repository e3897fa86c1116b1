// Mouse selection and line drag-and-drop of the editor view: hit zones, the press, the
// selection steps while the button is held (characters of one line, or whole sibling lines
// of the pressed line's level), the edge timer, and dropping dragged lines by their layer
// mark at another place and level (a copy with Ctrl).
#include "ide/document/quillo_doc.h"
#include "ide/util/command_ids.h"
#include "ide/editor/char_class.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"
#include "ui/core/keys.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// The id given to SetTimer when tracking starts. OnTimer ignores other ids, and each 50 ms tick
// scrolls by one line or by kEdgeColumns columns while the mouse is at an edge.
inline constexpr int kDragTimer = 1;
inline constexpr int kDragTimerMs = 50;
inline constexpr int kEdgeColumns = 4;

// True for both whole-line modes, whichever end of the block moves. Character selections and no
// selection give false.
bool IsLineMode(uint16_t mode) { return mode == kSelLinesStartMoves || mode == kSelLinesEndMoves; }

ui::ViewCursor DragCursor(bool copy) { return copy ? ui::ViewCursor::kCross : ui::ViewCursor::kSizeAll; }

} // namespace

// The window borders are tested before any line lookup, vertical ones first, so a corner counts as
// top or bottom: (0, 0) is kZoneTop. With the mouse captured, points outside the client area also
// end in these border zones, which is what drives edge scrolling.
int CQuilloView::HitZone(CQuilloDoc* doc, int x, int y) {
    const ui::ViewRect client = m_pWnd ? m_pWnd->ClientRect() : ui::ViewRect{};
    if (y < 2) return kZoneTop;
    if (y > client.bottom - 1) return kZoneBottom;
    if (x > client.right - 1) return kZoneRight;
    if (x < 2) return kZoneLeft;
    LINENODE* line = LineFromY(y);
    if (!line) return kZoneBelowEnd;
    // If no rectangle can be found for the item, the line falls through and is divided into zones
    // like ordinary text.
    if (CQuilloCntrItem* item = ItemRowsOf(line) > 0 ? doc->GetObjectItem(line) : nullptr) {
        ui::Rect r;
        if (FindItemRect(item, r))
            return x >= r.left && x < r.right && y >= r.top && y < r.bottom ? kZoneObject
                                                                          : kZoneBesideObject;
    }
    // The layer mark takes the two cells before the text. With text at cell 8, cells 0 to 5 are
    // indent, 6 and 7 are the mark, and 8 onwards is text.
    const int cell = x / std::max(1, m_nCharWidth);
    const int text = GetLineIndentX(doc, line);
    if (cell < text - 2) return kZoneIndent;
    if (cell < text) return kZoneLayerMark;
    return kZoneText;
}

// Both ends count as inside: the range runs from the first line through the last descendant of the
// last one, so lines below the final sibling belong to it too. A null end gives false.
bool CQuilloView::IsLineInRange(LINENODE* from, LINENODE* last, LINENODE* line) {
    if (!from || !last) return false;
    LINENODE* end = GetLastDescendant(last, false);
    LINENODE* l = from;
    for (int n = 0; l && n < kMaxWalk; ++n, l = GetNextLine(l, false)) {
        if (l == line) return true;
        if (l == end) return false;
    }
    // Reached when the lines ran out or kMaxWalk steps were made without meeting either the line
    // or the end.
    return false;
}

// Collapses the selection onto the caret, which becomes the fixed point ExtendSelectionTo measures
// from. Callers must place the caret first, and must set a new selection mode afterwards, because
// this resets it.
void CQuilloView::AnchorAtCaret(CQuilloDoc* doc) {
    CQuilloBuffer* b = doc->GetBuffer();
    b->SetSelectionMode(kSelNone);
    b->anchorColumn = b->caretColumn;
    b->anchorLineNumber = b->caretLineNumber;
    b->blockStartLine = b->blockEndLine = b->caretLine;
    HideCaretAll(doc);
}

// Capture keeps mouse messages coming when the pointer leaves the window, and the timer keeps
// scrolling going while the pointer rests at an edge. StopMouseTracking must undo both when the
// button is released.
void CQuilloView::StartMouseTracking() {
    if (!m_pWnd) return;
    m_pWnd->SetCapture();
    m_pWnd->SetTimer(kDragTimer, kDragTimerMs);
}

void CQuilloView::StopMouseTracking() {
    if (!m_pWnd) return;
    m_pWnd->KillTimer(kDragTimer);
    m_pWnd->ReleaseCapture();
}

void CQuilloView::OnLButtonDown(unsigned flags, ui::ViewPoint pt) {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines() || !m_pWnd) return;
    m_env.CloseCompletionPopups(*doc);
    CQuilloBuffer* b = doc->GetBuffer();
    const int zone = HitZone(doc, pt.x, pt.y);
    // Presses on the borders or in the indent leave caret and selection alone.
    if (zone != kZoneText && zone != kZoneLayerMark && zone != kZoneBelowEnd &&
        zone != kZoneObject && zone != kZoneBesideObject)
        return;
    LINENODE* line = LineFromY(pt.y);
    if (!line) {
        // Below the last line: the press belongs to the last line.
        line = ViewTopLine();
        // The walk starts at the first line shown and is bounded by the visible line count. The
        // flag set after it makes ExtendSelectionTo treat targets at or below the caret line as
        // the caret line itself, until the button is released.
        for (int n = 0; line && n < b->visibleLineCount + 2; ++n) {
            LINENODE* next = GetNextLine(line, false);
            if (!next) break;
            line = next;
        }
        if (!line) return;
        m_bBelowEndClick = true;
    }
    // Handled before the caret moves to the pressed line, since the old caret line is the fixed
    // end of the extension. An existing selection keeps its anchor; without one, the anchor is set
    // at the caret.
    if (flags & ui::kMkShift) {
        if (b->selectionMode == kSelNone) AnchorAtCaret(doc);
        m_bSelecting = true;
        StartMouseTracking();
        ExtendSelectionTo(doc, pt.x, pt.y, true);
        doc->UpdateAllViews(this, kHintWholeView, nullptr);
        return;
    }
    b->SetCaretLineNumber(NumberOfLine(line));
    b->SetCaretLine(line, true);
    const bool ctrl = flags & ui::kMkControl;
    // When the object takes the press, no text selection or line drag is started.
    if (zone != kZoneLayerMark && ObjectMouseDown(doc, line, pt)) {
        UpdateChangedLines(doc, true);
        b->SetCaretColumn(0);
        b->SetSelectionMode(kSelNone);
        return;
    }
    // A press on text drops the selected item.
    if (!ctrl && m_pSelection && m_pSelection->m_pLine != line) m_pSelection = nullptr;
    if (zone == kZoneLayerMark) {
        b->SetCaretColumn(0);
        m_bLineDrag = true;
        // Pressing the mark of a line already in the selected block keeps the block, so all of it
        // is dragged. Pressing any other mark makes that line the block.
        if (IsLineMode(b->selectionMode) && doc->GetLineBlockState(line) != 0) {
            m_bDragBlock = b->blockStartLine != b->blockEndLine;
            m_pWnd->SetCursor(DragCursor(ctrl));
        } else {
            m_pWnd->SetCursor(DragCursor(ctrl));
            UpdateChangedLines(doc, true);
            // The caret line was set above, so this makes the pressed line a block of one. The
            // line mode has to follow, as AnchorAtCaret clears the mode.
            AnchorAtCaret(doc);
            b->SetSelectionMode(kSelLinesEndMoves);
            MakeLineVisible(doc, line, true);
            UpdateVScrollBar();
            m_pWnd->Invalidate();
        }
        StartMouseTracking();
    } else {
        m_pWnd->SetCursor(ui::ViewCursor::kIBeam);
        UpdateChangedLines(doc, true);
        b->SetCaretColumn(ColumnFromX(doc, line, pt.x / std::max(1, m_nCharWidth)));
        b->caretX = GetColumnX(doc, b->caretColumn);
        doc->UpdateCaretPos(kCaretPlaceOnly);
        // A plain press starts a character selection that follows the mouse. With Ctrl the word
        // under the caret is selected at once, caret at its start and anchor at its end;
        // m_bSelecting stays false, so moving the mouse does not extend it.
        if (!ctrl) {
            m_pSelection = nullptr;
            m_bSelecting = true;
            AnchorAtCaret(doc);
            StartMouseTracking();
        } else {
            int start = 0, end = 0;
            if (doc->FindWordAt(&start, &end, nullptr, nullptr, kWordAt, b->caretColumn)) {
                HideCaretAll(doc);
                b->SetCaretColumn(start);
                b->caretX = GetColumnX(doc, start);
                b->anchorColumn = end;
                b->SetSelectionMode(kSelChars);
                b->blockStartLine = b->blockEndLine = line;
                MakeLineVisible(doc, line, false);
            }
        }
    }
    doc->UpdateAllViews(this, kHintWholeView, nullptr);
}

void CQuilloView::OnMouseMove(unsigned flags, ui::ViewPoint pt) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines() || !m_pWnd) return;
    // An object resize takes precedence, then a selection, then a line drag; only when none is
    // active does the cursor reflect the zone under the mouse.
    if (m_nTrackHandle != kTrackerNothing) {
        TrackObjectResize(pt);
        return;
    }
    if (m_bSelecting) {
        ExtendSelectionTo(doc, pt.x, pt.y, false);
        return;
    }
    // Dragging lines changes nothing but the cursor until release. Ctrl is read again on each
    // move, so the user can switch between move and copy on the way.
    if (m_bLineDrag) {
        m_pWnd->SetCursor(DragCursor(flags & ui::kMkControl));
        return;
    }
    const int zone = HitZone(doc, pt.x, pt.y);
    if (zone == kZoneObject || zone == kZoneBesideObject) {
        if (const auto cursor = ObjectHoverCursor(doc, pt)) m_pWnd->SetCursor(*cursor);
        return;
    }
    m_pWnd->SetCursor(zone == kZoneText        ? ui::ViewCursor::kIBeam
                      : zone == kZoneLayerMark ? ui::ViewCursor::kUpArrow
                                               : ui::ViewCursor::kArrow);
}

// Scrolls while the button is held at an edge, even if the mouse does not move and so sends no
// messages.
void CQuilloView::OnTimer(int id) {
    CQuilloDoc* doc = GetDocPtr();
    if (id != kDragTimer || !doc || !doc->HasLines() || !m_pWnd) return;
    if (!m_bSelecting && !m_bLineDrag) return;
    const ui::ViewPoint pt = m_inputServices.cursorPos ? m_inputServices.cursorPos() : m_ptMouse;
    CQuilloBuffer* b = doc->GetBuffer();
    bool scrolled = false;
    switch (HitZone(doc, pt.x, pt.y)) {
    case kZoneLeft: scrolled = ScrollColumns(doc, true, kEdgeColumns) != 0; break;
    case kZoneRight: scrolled = ScrollColumns(doc, false, kEdgeColumns) != 0; break;
    case kZoneTop: {
        LINENODE* s = b->blockStartLine;
        // A block growing upwards stops at the first sibling of its level: a line with nothing
        // before it, or whose back link is its title. Scrolling further could not extend it. A
        // line drag is not held, as its drop place may be anywhere.
        const bool held = b->selectionMode == kSelLinesStartMoves && !m_bLineDrag && s &&
                          (!s->back || s->back->firstChild == s);
        if (!held) scrolled = ScrollLines(doc, kScrollUp, 1, 0) != 0;
        break;
    }
    case kZoneBottom: {
        LINENODE* e = b->blockEndLine;
        // The same stop downwards: the last block line has no next sibling to take in.
        const bool held = b->selectionMode == kSelLinesEndMoves && !m_bLineDrag && e && !e->next;
        if (!held) scrolled = ScrollLines(doc, kScrollDown, 1, 0) != 0;
        break;
    }
    default: break;
    }
    // The text has moved under a still pointer, so a mouse move is replayed to extend the
    // selection over the newly shown lines.
    if (scrolled) OnMouseMove(m_nKeyMods & ui::kModCtrl ? unsigned(ui::kMkControl) : 0u, pt);
}

// The caret line stays the fixed end. The mouse position is turned into a target line number, and
// comparing it with the caret's number picks the case: equal gives characters within the line,
// smaller a block upwards, larger a block downwards. The target line itself is left out of a
// block.
void CQuilloView::ExtendSelectionTo(CQuilloDoc* doc, int x, int y, bool shiftClick) {
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* caret = b->caretLine;
    if (!caret || m_nLineHeight <= 0) return;
    m_ptMouse = {x, y};
    const int zone = HitZone(doc, x, y);
    LINENODE* top = ViewTopLine();
    const int n0 = NumberOfLine(top);
    const int rows = ViewVisibleRows();
    const int c = b->caretLineNumber;
    int target = 0;
    if (zone == kZoneTop) {
        // Above the window the target is the line before the first one shown.
        target = n0 - 1;
    } else {
        int r = std::max(0, y / m_nLineHeight);
        if (zone == kZoneBelowEnd) {
            // Below the last line the row is one past the lines shown, so that the last line can
            // be part of the block.
            int shown = 0;
            for (LINENODE* l = top; l && shown < rows; l = GetNextLine(l, false)) ++shown;
            r = shown;
        }
        r = std::min(r, rows);
        int extra = 0;
        if (shiftClick) {
            if (c < n0 + r) ++r;
            else if (n0 + r < c && --r < 0) {
                r = 0;
                extra = 1;
            }
        }
        int steps = 0;
        // Stepping line by line stops the target at one past the last line, however far down the
        // row lies.
        for (LINENODE* l = top; steps < r; ++steps) {
            l = l ? GetNextLine(l, false) : nullptr;
            if (!l) {
                ++steps;
                break;
            }
        }
        target = n0 + steps - extra;
    }
    if (target == c || (m_bBelowEndClick && target >= c)) {
        const int cell = zone == kZoneLeft ? 0 : x / std::max(1, m_nCharWidth);
        // Coming back to the caret line from a block of lines first collapses the block, then
        // selects characters again.
        if (IsLineMode(b->selectionMode)) {
            b->SetSelectionMode(kSelNone);
            b->blockStartLine = b->blockEndLine = caret;
            b->anchorLineNumber = c;
        }
        if (zone != kZoneBelowEnd) b->anchorColumn = ColumnFromX(doc, caret, cell);
        // In a character selection the anchor column follows the mouse and the caret column stays.
        // When they meet, nothing is selected.
        b->SetSelectionMode(b->anchorColumn == b->caretColumn ? kSelNone : kSelChars);
    } else if (target < c) {
        // The block grows upwards over the caret line's siblings, never past its title.
        LINENODE* start = caret;
        int n = c;
        int anchorNo = c;
        for (LINENODE* l = caret; l && target < n; l = GetPrevLine(l, false), --n) {
            if (l->level < caret->level) break;
            if (l->level == caret->level) {
                start = l;
                anchorNo = n;
            }
        }
        b->blockStartLine = start;
        b->blockEndLine = caret;
        b->anchorLineNumber = anchorNo;
        b->SetSelectionMode(kSelLinesStartMoves);
    } else if (!m_bBelowEndClick) {
        LINENODE* end = caret;
        int n = c;
        int anchorNo = c;
        for (LINENODE* l = caret; l && n < target; l = GetNextLine(l, false), ++n) {
            if (l->level < caret->level) break;
            if (l->level == caret->level) {
                end = l;
                anchorNo = n;
            }
        }
        b->blockStartLine = caret;
        b->blockEndLine = end;
        b->anchorLineNumber = anchorNo;
        b->SetSelectionMode(kSelLinesEndMoves);
    }
    if (IsLineMode(b->selectionMode)) HideCaretAll(doc);
    if (shiftClick && IsLineMode(b->selectionMode)) {
        // Scrolls to the edge that moved. At the lower end that is the last descendant, not the
        // sibling itself.
        LINENODE* edge = b->selectionMode == kSelLinesStartMoves
                             ? b->blockStartLine
                             : GetLastDescendant(b->blockEndLine, false);
        doc->ScrollToLine(edge, 0, false, 0, false);
    }
    UpdateVScrollBar();
    m_pWnd->Invalidate();
}

void CQuilloView::OnLButtonUp(unsigned flags, ui::ViewPoint pt) {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (m_nTrackHandle != kTrackerNothing) {
        EndObjectResize(pt, false);
        return;
    }
    // Cleared before the document check, so the flag does not outlive the press even when the
    // method returns early.
    m_bBelowEndClick = false;
    if (!doc || !doc->HasLines() || !m_pWnd) return;
    CQuilloBuffer* b = doc->GetBuffer();
    if (m_bLineDrag) {
        m_bLineDrag = m_bDragBlock = false;
        StopMouseTracking();
        const int zone = HitZone(doc, pt.x, pt.y);
        // Releasing at a border abandons the drag and leaves the lines where they are.
        if (zone == kZoneLeft || zone == kZoneRight || zone == kZoneTop || zone == kZoneBottom)
            return;
        m_pWnd->SetCursor(ui::ViewCursor::kWait);
        LINENODE* first = nullptr;
        LINENODE* last = nullptr;
        const int r = DropLines(doc, pt.x, pt.y, (flags & ui::kMkControl) != 0, &first, &last);
        m_pWnd->SetCursor(ui::ViewCursor::kArrow);
        // Only a result of 1 means lines were inserted and first and last are set. The dropped
        // lines are selected again, ready for another drag.
        if (r == 1) {
            doc->RemarkCommentLines(first);
            UpdateVScrollBar();
            doc->SelectLineRange(first, last, kSelLinesEndMoves);
            m_pWnd->Invalidate();
            m_pWnd->UpdateNow();
        }
    } else if (m_bSelecting) {
        m_bSelecting = false;
        StopMouseTracking();
    } else {
        return;
    }
    // AnchorAtCaret hid the caret at the press; it comes back only if no selection remains.
    if (b->selectionMode == kSelNone) ShowEditCaret(doc);
    else doc->UpdateCaretPos(kCaretPlaceOnly);
}

// --- drops ---

bool CQuilloView::MarkDroppedLines(CQuilloDoc* doc, LINENODE* first, LINENODE* last) {
    CQuilloBuffer* b = doc->GetBuffer();
    b->SetAutoSavePending();
    const bool changed = b->SetModified();
    // Top-level lines are marked one by one up to the last dropped sibling. Deeper ones share one
    // parent, and marking the first is enough here.
    if (first->level < 2) {
        for (LINENODE* l = first; l; l = l->next) {
            MarkLineModified(l);
            if (l == last) break;
        }
    } else {
        MarkLineModified(first);
    }
    return changed;
}

// Works out a target line and level from the mouse, clones the block, deletes the original for a
// move, inserts the clone and records one undo step. Returns 1 on success; the other results leave
// the out parameters unset.
int CQuilloView::DropLines(CQuilloDoc* doc, int x, int y, bool copy, LINENODE** firstOut,
                           LINENODE** lastOut) {
    CQuilloBuffer* b = doc->GetBuffer();
    if (doc->CheckDocFileInUse() == kFileHeldElsewhere) return kEditStopped;
    LINENODE* start = b->blockStartLine;
    LINENODE* end = b->blockEndLine;
    if (!start || !end || b->IsReadOnly()) return kDropRefused;
    // Lines below the top level cannot be moved out of a read-only layer, but they may be copied.
    if (!copy && IsReadOnlyLine(start) && start->level >= 2) return kDropRefused;
    const int h = std::max(1, m_nLineHeight);
    int r = y / h;
    // The upper half of a row means the gap above it. With a height of 20, y = 45 lies 5 into row
    // 2, so the drop goes after row 1; y = 5 gives -1, the gap above the first line shown.
    if (y % h < h / 2) --r;
    LINENODE* top = ViewTopLine();
    LINENODE* target = nullptr;
    if (r < 0) {
        target = GetPrevLine(top, false);
        // There is no line before the top one, and the caret line is already first, so a move
        // would change nothing.
        if (!target && !copy && b->caretLine == top) return kDropRefused;
    } else {
        target = top;
        for (int i = 0; i < r && target; ++i) {
            LINENODE* next = GetNextLine(target, false);
            if (!next) break;
            target = next;
        }
    }
    if (x < 1) return kDropRefused;
    const int cw = std::max(1, m_nCharWidth);
    const int indent = GetIndentSize(doc);
    // The horizontal position chooses the level: with indent 4 and no horizontal scroll, cell 9
    // gives 9 / 4 + 1 = 3. The value is then cut to eight bits, and 0 becomes 1.
    int level = indent < 1 ? m_nLeftColumn + x / cw + 1 : (x / cw + m_nLeftColumn) / indent + 1;
    level &= 0xFF;
    if (level == 0) level = 1;
    if (!copy && IsReadOnlyLine(start) && level >= 2) return kDropRefused;
    if (copy && level >= 2 && target && IsReadOnlyLine(target)) return kDropRefused;
    // The line before the block counts as part of it, because dropping after that line would put
    // the block back in the same place.
    LINENODE* before = GetPrevLine(start, false);
    if (!copy && !before) before = b->firstLine;
    if (target && IsLineInRange(before, end, target)) {
        // Onto the dragged lines themselves: a shift of their level.
        if (level != start->level && m_inputServices.postCommand)
            m_inputServices.postCommand(*this, level < start->level ? kCmdRaiseLevel
                                                                    : kCmdLowerLevel);
        if (!copy) return kDropRefused;
    }
    if (!target) {
        level = 1;
    } else if (target->level < level) {
        // A drop can go at most one level below its target: after a level 2 line, a mouse position
        // at level 5 gives level 3.
        level = std::min(target->level + 1, kMaxLevel);
    } else {
        // Climbs from a deeper target to its titles until the wanted level is reached. A line with
        // a next sibling stops the climb and imposes its own level, as inserting after a title
        // further up would land beyond that sibling. From a last child at level 4 with level 2
        // wanted, a level 3 title that has a sibling gives level 3.
        for (int n = 0; n < kMaxLevel && target->level > level; ++n) {
            if (target->next) {
                level = target->level;
                break;
            }
            LINENODE* title = GetParentLine(target);
            if (title == target) return kDropRefused;
            target = title;
        }
    }
    if (target == start) return kDropRefused;
    LINENODE* first = nullptr;
    LINENODE* last = nullptr;
    // The last point at which a drop is refused. The clone must exist before the deletion below,
    // which removes the lines it is made from.
    if (doc->CloneBlockLines(&first, &last, copy) == 0 || !first || !last) return kDropRefused;
    if (copy) {
        for (LINENODE* l = first; l; l = GetNextLine(l, true)) RemoveLineFlags(l, LF_PROTO_MARK);
    } else {
        // The jump-back point and the line watch are passed from the old lines to the clone while
        // the old lines still exist.
        MoveJumpBackPoint(start, end, first);
        if (CQuilloDocCore::s_lineWatch)
            CQuilloDocCore::s_lineWatch->BlockRebuilt(*doc, start, end, first);
        bool whole = false;
        const int removed = DeleteLineRange(doc, false, &whole);
        b->visibleLineCount = std::max(0, b->visibleLineCount - removed);
    }
    // ref and under describe where the lines went in, for the undo record. A null ref stands for
    // the front of the document.
    LINENODE* ref = target;
    bool under = false;
    if (!target) {
        doc->InsertLinesAfter(nullptr, first);
    } else if (target->level < level) {
        // Under an open title or a plain line, the block goes in as its children. A closed title
        // is opened first and the block is added after its last child, which then becomes the
        // reference line.
        if (!IsTitleLine(target) || IsOpenTitle(target)) {
            doc->InsertChildLines(target, first, false);
            under = true;
        } else {
            OpenTitle(target);
            ref = GetLastSibling(target->firstChild);
            doc->InsertLinesAfter(ref, first);
        }
    } else {
        doc->InsertLinesAfter(target, first);
    }
    if (!doc->IsRecordingOff()) {
        UNDOREC rec;
        doc->InitUndoRecord(rec);
        rec.kind = copy ? kUndoDropCopy : kUndoDropMove;
        rec.anchorLine = ref;
        // Taken before a move puts the caret on the dropped lines further down.
        rec.line = b->caretLine;
        rec.flagA = under ? 1 : 0;
        rec.runFirst = first;
        rec.runLast = last;
        doc->AddUndoRecord(rec);
    }
    if (MarkDroppedLines(doc, first, last)) doc->UpdateTitle();
    // Must run before SetCaretLine below; afterwards it would only mark the first dropped line
    // again.
    if (!copy && b->caretLine) MarkLineModified(b->caretLine);
    doc->CountVisibleLines();
    if (!copy) b->SetCaretLine(first, true);
    doc->ScrollToLine(first);
    b->SetCaretLineNumber(NumberOfLine(first));
    b->SetCaretColumn(0);
    *firstOut = first;
    *lastOut = last;
    return 1;
}

} // namespace q3v::ide
