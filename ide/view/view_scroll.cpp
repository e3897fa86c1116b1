// Scrolling of the editor view: the scroll-bar requests, the wheel, Page Up and Page Down,
// scrolling by rows, lines and columns, the vertical bar kept in step with the view, and
// bringing a line into view.
//
// Every walk here is bounded by the rows of the window or the lines asked for, never by
// the length of the document, so a page costs the same in a file of any size.
#include "ide/document/quillo_doc.h"
#include "ide/editor/column_geometry.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/scroll_geometry.h"
#include "ide/view/view_settings.h"
#include "ide/view/view_walks.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// Embedded items are not built yet: every line takes one row and no document holds any.

// Keywords recorded for the page commands.
constexpr int kKeywordPrevPage = 0xBB;
constexpr int kKeywordNextPage = 0xBA;

} // namespace

void CQuilloView::SetScrollTop(LINENODE* top, int topLineNo) {
    m_pTopLine = top;
    m_nTopLineNo = topLineNo;
    if (!IsSubView())
        if (CQuilloBuffer* b = GetBuffer()) b->topLine = top;
}

void CQuilloView::OnVScroll(int code, int pos) {
    DoVScroll(code, pos & 0xFFFF);
}

void CQuilloView::OnHScroll(int code, int pos) {
    DoHScroll(code, pos & 0xFFFF);
}

bool CQuilloView::OnMouseWheel(unsigned, int delta, ui::ViewPoint) {
    CQuilloBuffer* b = GetBuffer();
    if (!b) return true;
    // A document that fits the window and shows from its first line does not move.
    if (ViewTopLine() == b->firstLine && ViewVisibleRows() >= b->visibleLineCount) return true;
    const int steps = WheelSteps(m_env.Settings());
    for (int i = 0; i < steps; ++i)
        DoVScroll(delta < 0 ? ui::kSbLineDown : ui::kSbLineUp, 0);
    return true;
}

void CQuilloView::OnPrevPage() {
    if (CQuilloDoc* doc = GetDocPtr()) m_env.CloseCompletionPopups(*doc);
    DoVScroll(ui::kSbPageUp, 0);
}

void CQuilloView::OnNextPage() {
    if (CQuilloDoc* doc = GetDocPtr()) m_env.CloseCompletionPopups(*doc);
    DoVScroll(ui::kSbPageDown, 0);
}

namespace {

// The caret moves with the view: to `line` (number `number`), under the remembered x.
void MoveCaretWithView(CQuilloView& view, CQuilloDoc* doc, LINENODE* line, int number, int reason) {
    CQuilloBuffer* b = doc->GetBuffer();
    b->SetSelectionMode(kSelNone);
    b->SetCaretLineNumber(number);
    b->SetCaretLine(line, true);
    b->SetCaretColumn(view.ColumnFromX(doc, line, b->caretX));
    doc->UpdateCaretPos(reason);
}

// The caret follows a one-row scroll: one line up or down, its x remembered.
void FollowLineStep(CQuilloView& view, CQuilloDoc* doc, bool up) {
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* to = up ? GetPrevLine(b->caretLine, false) : GetNextLine(b->caretLine, false);
    if (to) MoveCaretWithView(view, doc, to, b->caretLineNumber + (up ? -1 : 1), 30);
}

} // namespace

void CQuilloView::DoVScroll(int code, int pos) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !m_pWnd) return;
    CQuilloBuffer* b = doc->GetBuffer();
    const int rows = ViewVisibleRows();
    const bool active = doc->GetActiveDocView() == this;
    const bool follow =
        IsSettingOn(m_env.Settings(), kSetScrolCaret) && b->selectionMode == kSelNone && active;
    int movedTop = 0;
    switch (code) {
    case ui::kSbLineUp:
    case ui::kSbLineDown: {
        const bool up = code == ui::kSbLineUp;
        ScrollLines(doc, up ? kScrollUp : kScrollDown, 1, 0);
        if (follow) FollowLineStep(*this, doc, up);
        PlaceCaretAfterScroll(doc);
        break;
    }
    case ui::kSbPageUp:
    case ui::kSbPageDown: {
        int n = rows > 0 ? rows - 1 : 0;
        if (IsSettingOn(m_env.Settings(), kSetHalfScroll)) n /= 2;
        movedTop = ScrollTopBy(doc, code == ui::kSbPageUp ? -n : n);
        break;
    }
    case ui::kSbThumbTrack:
        if (b->visibleLineCount < kVScrollLimit) {
            const int d = pos + 1 - m_nTopLineNo;
            if (d <= 0)
                ScrollRowsUp(d);
            else
                ScrollRowsDown(d);
        } else {
            // The bar's positions are scaled: the drag is followed by its movement.
            const int d = pos - m_nVScrollPos;
            if (d > 0) {
                ScrollRowsDown(d);
            } else {
                ScrollRowsUp(d);
                if (pos == 0) {
                    LINENODE* first = b->firstLine;
                    m_nTopObjectRow = 0;
                    SetScrollTop(first, 1);
                    m_pWnd->SetScrollInfo(ui::kSbVert, {0, kVScrollLimit, rows, 0});
                    doc->UpdateCaretPos(20);
                    m_pWnd->Invalidate();
                    m_pWnd->UpdateNow();
                }
            }
        }
        break;
    default:
        break;
    }
    m_env.CloseCompletionPopups(*doc);
    if (movedTop != 0) {
        m_pWnd->Invalidate();
        m_pWnd->UpdateNow();
        PlaceCaretAfterScroll(doc);
        UpdateVScrollBar();
        PlaceCompositionWindow(doc);
        if (doc->IsKeyRecording())
            doc->RecordKeyOperation(code == ui::kSbPageUp ? kKeywordPrevPage : kKeywordNextPage);
    }
}

void CQuilloView::DoHScroll(int code, int pos) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !m_pWnd) return;
    if (code == ui::kSbLineUp || code == ui::kSbLineDown) {
        m_env.CloseCompletionPopups(*doc);
        ScrollColumns(doc, code == ui::kSbLineUp, kColumnsPerHStep);
        PlaceCaretAfterScroll(doc);
        return;
    }
    const int column = HScrollTarget(code, pos, m_nLeftColumn, doc->GetBuffer()->columns);
    if (column < 0) return;
    m_env.CloseCompletionPopups(*doc);
    SetHScrollPos(doc, column);
    m_pWnd->Invalidate();
    m_pWnd->UpdateNow();
    PlaceCaretAfterScroll(doc);
    PlaceCompositionWindow(doc);
}

int CQuilloView::ScrollColumns(CQuilloDoc* doc, bool toLeft, int columns) {
    const int column = toLeft ? std::max(0, m_nLeftColumn - columns) : m_nLeftColumn + columns;
    const int d = m_nLeftColumn - column;
    if (d == 0 || !m_pWnd) return 0;
    const ui::ViewRect client = m_pWnd->ClientRect();
    m_pWnd->ScrollBand(d * m_nCharWidth, 0, client);
    SetHScrollPos(doc, column);
    ui::ViewRect strip = client;
    if (d < 0)
        strip.left = client.right + d * m_nCharWidth;
    else
        strip.right = (d + 1) * m_nCharWidth;
    m_pWnd->Invalidate(&strip);
    m_pWnd->UpdateNow();
    PlaceCompositionWindow(doc);
    return d;
}

LINENODE* CQuilloView::GetBottomLine(LINENODE* top, int* lines, int* cut) {
    if (lines) *lines = 0;
    if (cut) *cut = 0;
    if (!top || !GetDocPtr()) return nullptr;
    const int rows = ViewVisibleRows();
    int walked = 0;
    LINENODE* last = top;
    for (LINENODE* l = top; l && walked < rows; l = GetNextLine(l, false)) {
        last = l;
        ++walked;
    }
    if (lines) *lines = walked;
    return last;
}

int CQuilloView::ScrollLines(CQuilloDoc* doc, int direction, int rows, int extra) {
    if (!m_pWnd) return 0;
    const bool up = direction == kScrollUp;
    LINENODE* top = ViewTopLine();
    if (!top) return 0;
    // A bottom item cut by the window is repainted whole; items are not built yet, so the
    // caller's extra rows stand.
    const RowStep r = StepRows(top, m_nTopObjectRow, up, rows, ItemRowsFull());
    m_nTopObjectRow = r.hiddenRows;
    SetScrollTop(r.top, m_nTopLineNo + r.lines);
    if (r.steps > 0) {
        const int dy = r.steps * m_nLineHeight;
        m_pWnd->ScrollBand(0, up ? dy : -dy, m_pWnd->ClientRect());
        // Only the uncovered band is painted again.
        if (up)
            RedrawLines(60, r.steps);
        else
            RedrawLines(70, r.steps + extra);
    }
    UpdateVScrollBar();
    PlaceCompositionWindow(doc);
    return r.steps;
}

namespace {

// After a scroll by rows the caret keeps its distance from the top line (in rows, at most
// the last row of the window).
void FollowRowScroll(CQuilloView& view, CQuilloDoc* doc, int distance) {
    const int rows = view.ViewVisibleRows();
    int walked = 0;
    LINENODE* to = StepVisibleLines(view.ViewTopLine(),
                                    std::clamp(distance, 0, std::max(0, rows - 1)), &walked);
    if (to) MoveCaretWithView(view, doc, to, view.m_nTopLineNo + walked, 20);
}

// Scrolls by rows; the caret follows when the view is the active one and nothing is
// selected.
void ScrollRowsFollowed(CQuilloView& view, int direction, int rows) {
    CQuilloDoc* doc = view.GetDocPtr();
    if (!doc) return;
    CQuilloBuffer* b = doc->GetBuffer();
    const int distance = b->caretLineNumber - view.m_nTopLineNo;
    view.ScrollLines(doc, direction, rows, 0);
    if (IsSettingOn(view.Env().Settings(), kSetScrolCaret) && doc->GetActiveDocView() == &view &&
        b->selectionMode == kSelNone)
        FollowRowScroll(view, doc, distance);
    view.PlaceCaretAfterScroll(doc);
}

} // namespace

void CQuilloView::ScrollRowsDown(int rows) {
    ScrollRowsFollowed(*this, kScrollDown, rows);
}

void CQuilloView::ScrollRowsUp(int rows) {
    if (rows != 0) ScrollRowsFollowed(*this, kScrollUp, -rows);
}

int CQuilloView::ScrollTopBy(CQuilloDoc* doc, int lines) {
    CQuilloBuffer* b = doc->GetBuffer();
    const int rows = ViewVisibleRows();
    const bool follow =
        IsSettingOn(m_env.Settings(), kSetScrolCaret) && b->selectionMode == kSelNone;
    // The caret keeps its row; one below the window is taken as the last row.
    const int offset = std::clamp(b->caretLineNumber - m_nTopLineNo, 0, std::max(0, rows - 1));
    const int oldNo = m_nTopLineNo;
    int target = oldNo + lines;
    if (lines < 0)
        target = std::max(1, target);
    else
        target = std::min(kMaxWalk, target);
    int moved = 0;
    LINENODE* top = StepVisibleLines(ViewTopLine(), target - oldNo, &moved);
    if (moved != 0) m_nTopObjectRow = 0;
    SetScrollTop(top, oldNo + moved);
    if (follow && top) {
        int walked = 0;
        LINENODE* to = StepVisibleLines(top, offset, &walked);
        if (to == b->caretLine && top == b->firstLine && lines < 0) {
            // A page up that found the view at the start takes the caret to the first line.
            to = top;
            walked = 0;
        }
        MoveCaretWithView(*this, doc, to, m_nTopLineNo + walked, 20);
    }
    return m_nTopLineNo - oldNo;
}

void CQuilloView::UpdateVScrollBar() {
    CQuilloBuffer* b = GetBuffer();
    if (!b || !m_pWnd || !IsSettingOn(m_env.Settings(), kSetVScroll)) return;
    LINENODE* top = ViewTopLine();
    const VScrollPlacement v =
        PlaceVScroll(b->visibleLineCount, GetObjectExtraRows(1), ViewVisibleRows(), m_nTopLineNo,
                     m_nTopObjectRow, top == b->firstLine);
    if (v.scaled) m_nVScrollPos = v.lastThumb;
    m_pWnd->SetScrollInfo(ui::kSbVert, v.info);
}

void CQuilloView::PlaceCaretAfterScroll(CQuilloDoc* doc) {
    CQuilloBuffer* b = doc->GetBuffer();
    if (b->selectionMode != kSelNone || doc->GetActiveDocView() != this || !m_pWnd) return;
    const int row = GetCaretRow(doc);
    if (row < 0) {
        HideCaretAll(doc, true);
        return;
    }
    m_pWnd->SetCaretPos({GetColumnX(doc, b->caretColumn) * m_nCharWidth, row * m_nLineHeight});
    ShowEditCaret(doc);
}

void CQuilloView::ScrollFromRow(int rows, int row) {
    if (!m_pWnd) return;
    ui::ViewRect band = m_pWnd->ClientRect();
    if (row >= 0) band.top = row * m_nLineHeight;
    m_pWnd->ScrollBand(0, rows * m_nLineHeight, band);
    const ui::ViewRect line{band.left, (row + rows) * m_nLineHeight, band.right,
                            (row + rows + 1) * m_nLineHeight};
    m_pWnd->Invalidate(&line);
    m_pWnd->UpdateNow();
}

void CQuilloView::RedrawLines(int code, int count) {
    if (!m_pWnd) return;
    const ui::ViewRect client = m_pWnd->ClientRect();
    const int h = m_nLineHeight;
    const int rows = ViewVisibleRows();
    ui::ViewRect band = client;
    switch (code) {
    case 20:
        if (CQuilloDoc* doc = GetDocPtr()) {
            const int row = GetCaretRow(doc);
            if (row >= 0) band.top = row * h;
        }
        break;
    case 40:
        band.bottom = h;
        break;
    case 50:
        band.top = (rows - 1) * h;
        break;
    case 60:
        band.bottom = count * h;
        break;
    case 70:
        band.top = std::max(0, rows - 1 - count) * h;
        break;
    default:
        break;
    }
    band.top = std::max(band.top, client.top);
    band.bottom = std::min(band.bottom, client.bottom);
    if (band.top >= band.bottom) band = client;
    if (band == client)
        m_pWnd->Invalidate();
    else
        m_pWnd->Invalidate(&band);
    m_pWnd->UpdateNow();
}

int CQuilloDoc::ScrollToLine(LINENODE* line, uint32_t mode, bool recentre, int, bool showFile) {
    CQuilloView* view = GetActiveDocView();
    if (!view || !line) return 0;
    mode &= 0x7FFFFFFF;
    const LinePlacement p =
        PlaceLineInView(line, view->ViewTopLine(), view->m_nTopLineNo, view->ViewVisibleRows(),
                        recentre, 0, GetBuffer()->firstLine, view->ItemRowsFull());
    if (p.moved) {
        view->m_nTopObjectRow = 0;
        view->SetScrollTop(p.top, p.topLineNo);
    }
    if (mode == 1) {
        GetBuffer()->SetCaretLine(line, showFile);
        GetBuffer()->SetCaretLineNumber(p.topLineNo + p.k);
    }
    return p.moved ? 1 : 0;
}

void CQuilloDoc::ShowLine(LINENODE* line) {
    if (!ScrollToLine(line, 1, false, 0, true)) return;
    CQuilloView* view = GetActiveDocView();
    view->UpdateVScrollBar();
    if (view->m_pWnd) {
        view->m_pWnd->Invalidate();
        view->m_pWnd->UpdateNow();
    }
    UpdateCaretPos(10);
}

} // namespace q3v::ide
