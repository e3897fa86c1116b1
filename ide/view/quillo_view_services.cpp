// The view's display services: the worker's stop, the sub-view test, the visible size, the
// caret-line underline, the top line after deletions, the pending press and the frame icon.
#include "ide/view/quillo_view.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/row_paint.h"

#include <algorithm>

namespace q3v::ide {

std::atomic<CQuilloDoc*> CQuilloView::s_pCommentScanDoc{nullptr};

void CQuilloView::StopCommentScan() {
    m_bCommentScanRun.store(false);
    if (!m_pCommentThread) return;
    s_pCommentScanDoc.store(nullptr);
    // A worker waiting for the line store would never see the cleared flag while this thread
    // holds it: let it go for the wait and take it back afterwards.
    CQuilloDoc* doc = GetDocPtr();
    LineStoreLock* lock = doc ? &doc->lineStoreLock : nullptr;
    const bool held = lock && lock->HeldByThisThread();
    if (held) lock->unlock();
    m_pCommentThread->ExitQuilloThread(&m_env);
    if (held) lock->lock();
    m_pCommentThread.reset();
    if (!m_bCommentWorkerFinished.load()) m_bCommentBitsStale = true;
}

bool CQuilloView::IsSubView() const {
    const CQuilloDoc* doc = GetDocPtr();
    return doc && doc->GetFirstView() != this;
}

LINENODE* CQuilloView::ViewTopLine() const {
    if (IsSubView()) return m_pTopLine;
    const CQuilloBuffer* buf = GetBuffer();
    return buf ? buf->topLine : m_pTopLine;
}

int CQuilloView::ViewVisibleRows() const {
    const CQuilloBuffer* buf = GetBuffer();
    return IsSubView() || !buf ? m_nVisibleRows : buf->rows;
}

int CQuilloView::ViewVisibleColumns() const {
    const CQuilloBuffer* buf = GetBuffer();
    return IsSubView() || !buf ? m_nVisibleColumns : buf->columns;
}

namespace {

int Rows(int height, int lineHeight) { return lineHeight > 0 ? height / lineHeight : 0; }

int Columns(int width, int charWidth) {
    return charWidth > 0 ? std::min(width / charWidth, kMaxVisibleColumns) : 0;
}

} // namespace

int CQuilloView::CountVisibleRows() const {
    return m_pWnd ? Rows(m_pWnd->ClientRect().height(), m_nLineHeight) : 0;
}

int CQuilloView::CountVisibleColumns() const {
    return m_pWnd ? Columns(m_pWnd->ClientRect().width(), m_nCharWidth) : 0;
}

void CQuilloView::RecalcVisibleSize() {
    m_nVisibleRows = CountVisibleRows();
    m_nVisibleColumns = CountVisibleColumns();
}

void CQuilloView::UpdateVisibleSize(int width, int height) {
    m_nVisibleColumns = Columns(width, m_nCharWidth);
    m_nVisibleRows = Rows(height, m_nLineHeight);
    if (CQuilloBuffer* buf = GetBuffer()) {
        buf->columns = m_nVisibleColumns;
        buf->rows = m_nVisibleRows;
    }
}

bool CQuilloView::UnderlineOn() const {
    return m_env.Settings().GetInt("Quillo_Env", "UnderLine", 0) != 0;
}

ui::Rect CQuilloView::UnderlineStrip(int row) const {
    const int y = (row + 1) * m_nLineHeight;
    const int right = m_pWnd ? m_pWnd->ClientRect().right : 0;
    return {0, y, right, y + 1};
}

void CQuilloView::DrawCaretUnderline(ui::DrawSurface* dc) {
    CQuilloDoc* doc = GetDocPtr();
    int row = -1;
    if (doc && UnderlineOn() && doc->GetActiveDocView() == this) {
        const CQuilloBuffer* buf = doc->GetBuffer();
        const bool noLine = buf->selectionMode != kSelNone ||
                            (buf->caretLine && HasLineFlag(buf->caretLine, LF_OBJECT));
        if (!noLine) row = GetCaretRow(doc);
    }
    if (!dc) {
        // Drawing happens only while painting: the strips are painted at the next pass, the
        // one the caret left without its line.
        if (m_pWnd) {
            if (m_nUnderlinedRow >= 0 && m_nUnderlinedRow != row) {
                const ui::Rect old = UnderlineStrip(m_nUnderlinedRow);
                m_pWnd->Invalidate(&old);
            }
            if (row >= 0) {
                const ui::Rect strip = UnderlineStrip(row);
                m_pWnd->Invalidate(&strip);
            }
        }
        m_nUnderlinedRow = row;
        return;
    }
    if (row < 0) return;
    dc->FillRect(UnderlineStrip(row), ToColor(m_env.Colors().underlineColor));
    m_nUnderlinedRow = row;
}

void CQuilloView::RedrawCaretLine(bool updateNow) {
    CQuilloDoc* doc = GetDocPtr();
    CQuilloView* active = doc ? doc->GetActiveDocView() : nullptr;
    if (!active || !active->m_pWnd || !UnderlineOn()) return;
    const int row = active->GetCaretRow(doc);
    if (row == -1) return;
    const ui::Rect strip = active->UnderlineStrip(row);
    active->m_pWnd->Invalidate(&strip);
    if (updateNow) active->m_pWnd->UpdateNow();
}

void CQuilloView::UpdateInPlaceRects() {
    // Only pictures active in place would move; no item is ever active in place.
}

bool CQuilloView::AdjustTopAfterDelete(LINENODE* first, LINENODE* last, LINENODE* a,
                                       LINENODE* b) {
    LINENODE* top = ViewTopLine();
    if (top == first || top == last) {
        SetTopLine(a, b);
        if (m_pWnd) m_pWnd->Invalidate();
        return true;
    }
    // The run is unlinked already, so the walk from its first line covers the run alone.
    int steps = 0;
    for (LINENODE* l = first; l && steps < kMaxWalk; l = GetNextLine(l, false), ++steps) {
        if (l == top) {
            SetTopLine(a, b);
            break;
        }
    }
    if (m_pWnd) m_pWnd->Invalidate();
    return false;
}

void CQuilloView::SetTopLine(LINENODE* a, LINENODE* b) {
    CQuilloBuffer* buf = GetBuffer();
    LINENODE* top = b ? b : a ? a : buf ? buf->firstLine : nullptr;
    m_pTopLine = top;
    if (buf && !IsSubView()) buf->topLine = top;
    m_nTopLineNo = NumberOfLine(top);
}

int CQuilloView::NumberOfLine(const LINENODE* line) const {
    const CQuilloBuffer* buf = GetBuffer();
    int number = 1;
    if (!buf) return number;
    for (LINENODE* l = buf->firstLine; l && l != line && number < kMaxWalk; ++number)
        l = GetNextLine(l, false);
    return number;
}

void CQuilloView::FinishMousePress() { OnLButtonUp(m_nDownFlags, m_ptDown); }

void CQuilloView::SetFrameIcon(int id) { m_env.SetFrameIcon(*this, id); }

void CQuilloView::OnEndPrintPreview(bool preview) {
    m_print.pageCount = 0;
    m_print.pageStarts.clear();
    // The preview's end clears the flags its start set.
    AppPrintState& state = m_env.PrintState();
    state.printPreview = false;
    state.previewFromDialog = false;
    m_env.EndPrintPreview(preview);
}

} // namespace q3v::ide
