// The view's lifecycle: window creation, initial update, activation, update hints, size,
// focus, input-method composition and the window's end.
#include "ide/view/quillo_view.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"

#include <strings.h>

namespace q3v::ide {

// One flag for all views, since the two resolutions it guards are static as well.
bool CQuilloView::s_bDpiRead = false;

void CQuilloView::CreateCaretForTypingMode() {
    if (m_env.IsOverwriteMode())
        CreateOverwriteCaret(GetDocPtr());
    else
        CreateInsertCaret(GetDocPtr());
}

// Starts from the view's own face and size, lets the recent-file record of the file being opened
// replace them, and for a split pane takes the first pane's font over both. Paths are compared
// without regard to case. The first match ends the search even when its face is empty or its size
// is 0, so an older record of the same file is not tried.
void CQuilloView::ChooseCreationFont() {
    const bool sub = IsSubView();
    CQuilloView* first = sub ? m_env.FirstPane(*this) : nullptr;
    std::string face = m_strFontName;
    int size = m_nFontSize;
    const std::string opening = m_env.OpeningPath();
    for (const RecentFontRecord& r : m_env.RecentFiles()) {
        if (opening.empty() || strcasecmp(r.path.c_str(), opening.c_str()) != 0) continue;
        if (!r.face.empty() && r.size > 0) {
            face = r.face;
            size = r.size;
        }
        break;
    }
    // A split pane shows in the font of the frame's first pane.
    if (sub && first) {
        face = first->m_strFontName;
        size = first->m_nFontSize;
    }
    CreateEditorFonts(face, size);
}

// Returns 0 on success and -1 when the window, the document or, for a split pane, the first pane
// is missing. Only the main view sets the title and places the caret; a split pane just works out
// its own top line.
int CQuilloView::OnCreate() {
    CQuilloDoc* doc = GetDocPtr();
    if (!m_pWnd || !doc) return -1;
    CQuilloBuffer* buf = doc->GetBuffer();
    const bool sub = IsSubView();
    CQuilloView* first = sub ? m_env.FirstPane(*this) : nullptr;
    if (sub && !first) return -1;

    ChooseCreationFont();
    const ui::ViewRect client = m_pWnd->ClientRect();
    if (!sub) {
        UpdateVisibleSize(client.width(), client.height());
        doc->UpdateCaretPos(10);
        CreateCaretForTypingMode();
        m_pTopLine = buf->topLine;
        // The main view numbers its top line too, so that a pane split off it counts on.
        m_nTopLineNo = NumberOfLine(m_pTopLine);
        m_nLeftColumn = 0;
        doc->SetTitle("Untitled" + std::to_string(m_env.UntitledNumber()));
        return 0;
    }

    // The new pane continues below the first one.
    m_nLeftColumn = 0;
    const int firstHeight = first->m_pWnd ? first->m_pWnd->ClientRect().height() : 0;
    const int rows =
        first->m_nLineHeight > 0 ? (firstHeight - client.height()) / first->m_nLineHeight : 0;
    LINENODE* line = buf->topLine;
    int stepped = 0;
    while (line && stepped < rows) {
        line = GetNextLine(line, false);
        ++stepped;
    }
    if (line) {
        m_pTopLine = line;
        m_nTopLineNo = first->m_nTopLineNo + stepped;
    } else {
        m_pTopLine = buf->topLine;
        m_nTopLineNo = first->m_nTopLineNo;
    }
    RecalcVisibleSize();
    m_env.UpdatePaneScrollBars(*this);
    return 0;
}

void CQuilloView::OnInitialUpdate() {
    ui::View::OnInitialUpdate();
    m_pSelection = nullptr;
    if (!s_bDpiRead) {
        s_nDpiX = m_env.ScreenDpiX();
        s_nDpiY = m_env.ScreenDpiY();
        s_bDpiRead = true;
    }
}

void CQuilloView::ForgetScreenDpiForTest() {
    s_bDpiRead = false;
    s_nDpiX = s_nDpiY = 0;
}

// On deactivation the caret is hidden through the view that loses activity if that is an editor
// view; for null or another kind of view the cast fails and this view's own window hides it.
void CQuilloView::OnActivateView(bool activate, ui::View* activated, ui::View* deactivated) {
    if (activate) {
        CreateCaretForTypingMode();
    } else if (auto* view = dynamic_cast<CQuilloView*>(deactivated)) {
        view->HideCaretAll(view->GetDocPtr());
    } else if (m_pWnd) {
        m_pWnd->HideCaret();
    }
    ui::View::OnActivateView(activate, activated, deactivated);
}

// Turns a hint into the band to repaint. The walk from this view's top adds up rows until it meets
// the target, which is compared by address and not read; a null target or one outside the visible
// rows repaints nothing. With 16-pixel lines and the target at row 4, kHintFromLineDown starts at
// 64, kHintFromRowAboveDown at 48, both reaching the bottom, and any other line hint covers 64 to
// 80.
void CQuilloView::OnUpdate(ui::View* sender, std::intptr_t hint, void* object) {
    if (!m_pWnd) return;
    if (hint == kHintWholeView) {
        ui::View::OnUpdate(sender, hint, object);
        m_pWnd->Invalidate();
        return;
    }
    const auto* target = static_cast<const LINENODE*>(object);
    const int visible = ViewVisibleRows();
    int row = 0;
    LINENODE* line = ViewTopLine();
    int steps = 0;
    while (line && row < visible && line != target && steps++ < kMaxWalk) {
        row += RowsOfLine(line);
        line = GetNextLine(line, false);
    }
    if (!line || line != target || row >= visible) return;
    const ui::ViewRect client = m_pWnd->ClientRect();
    ui::ViewRect band{0, row * m_nLineHeight, client.right, client.bottom};
    if (hint == kHintFromRowAboveDown)
        band.top = (row - 1) * m_nLineHeight;
    else if (hint != kHintFromLineDown)
        band.bottom = (row + 1) * m_nLineHeight;
    m_pWnd->Invalidate(&band);
}

// The scan stops first, ahead of the early returns. The caret then moves to column 0 of the active
// view's top line, unless that view, this one and the buffer already share one top line, in which
// case it stays where it was.
void CQuilloView::OnDestroy() {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc) return;
    CQuilloBuffer* buf = doc->GetBuffer();
    CQuilloView* active = doc->GetActiveDocView();
    if (!active || !buf->topLine) return;
    if (active->m_pTopLine != buf->topLine || m_pTopLine != active->m_pTopLine) {
        // The remaining view takes the document's caret to its first line shown.
        buf->topLine = active->m_pTopLine;
        buf->SetCaretLineNumber(active->m_nTopLineNo);
        buf->SetCaretLine(active->m_pTopLine, true);
        buf->SetCaretColumn(0);
        doc->UpdateCaretPos(10);
    }
}

void CQuilloView::OnSize(int cx, int cy) {
    RecalcVisibleSize();
    if (!IsSubView()) UpdateVisibleSize(cx, cy);
    UpdateVScrollBar();
    if (m_pWnd && m_env.Settings().GetInt("Quillo_Env", "HScroll", 1)) {
        // The bar's state is read first and only range and page are replaced, so the scroll
        // position survives a resize.
        ui::ScrollInfo info = m_pWnd->GetScrollInfo(ui::kSbHorz);
        info.min = 0;
        info.max = kMaxVisibleColumns - 1;
        info.page = ViewVisibleColumns();
        m_pWnd->SetScrollInfo(ui::kSbHorz, info);
    }
}

void CQuilloView::OnSetFocusFrom(const void* previous) {
    CQuilloDoc* doc = GetDocPtr();
    CreateCaretForTypingMode();
    // Focus coming back from the view's own window, or arriving while the document closes, skips
    // the disk checks; the caret and the read-only state are refreshed in either case.
    if (doc && previous != static_cast<const void*>(m_pWnd) && !m_env.IsClosingWindow(*doc)) {
        m_env.PostFileCheck(*this);
        ReloadLinkedFiles();
        if (doc->GetBuffer()->IsModified()) {
            doc->UpdateTitle();
            if (m_pWnd) {
                m_pWnd->Invalidate();
                m_pWnd->UpdateNow();
            }
        }
    }
    UpdateReadOnlyState();
}

void CQuilloView::OnKillFocusTo(const void* window) {
    // Focus to the view's own popups or frame keeps them open; anywhere else closes them.
    CQuilloDoc* doc = GetDocPtr();
    if (doc && !m_env.IsOwnPopupOrFrame(*this, window)) m_env.CloseCompletionPopups(*doc);
}

void CQuilloView::OnImeStartComposition() {
    CQuilloDoc* doc = GetDocPtr();
    PlaceCompositionWindow(doc);
    m_env.SetImeComposing(true);
    HideCaretAll(doc);
}

// Undoes OnImeStartComposition: the window position, the composing flag and the hidden caret all
// have to be put back.
void CQuilloView::OnImeEndComposition() {
    ResetImeWindowPos();
    m_env.SetImeComposing(false);
    ShowEditCaret(GetDocPtr());
}

} // namespace q3v::ide
