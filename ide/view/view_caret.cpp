// The editor view's caret: its shape, place and visibility, the cell x of columns and the
// column under a cell x, line numbers from the top line, the input method's composition
// window, and keeping the caret in view.
#include "ide/document/quillo_doc.h"
#include "ide/editor/column_geometry.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/view/view_settings.h"

namespace q3v::ide {

namespace {

// Width of the insert-mode caret, in pixels.
constexpr int kInsertCaretWidth = 2;

// Embedded items are not built yet: every line takes one row.

} // namespace

int CQuilloView::GetTabSize(CQuilloDoc* doc) const {
    SettingsReader& s = m_env.Settings();
    if (doc && IsSettingOn(s, kSetTabSpcQlw)) return doc->GetBuffer()->tabWidth;
    return ReadSetting(s, kSetTab);
}

int CQuilloView::GetIndentSize(CQuilloDoc* doc) const {
    SettingsReader& s = m_env.Settings();
    if (doc && IsSettingOn(s, kSetIndentSpcQlw)) return doc->GetBuffer()->indentWidth;
    return ReadSetting(s, kSetIndent);
}

int CQuilloView::GetLineIndentX(CQuilloDoc* doc, const LINENODE* line) {
    return LineIndentX(line ? line->level : 1, GetIndentSize(doc), m_nLeftColumn);
}

int CQuilloView::GetColumnX(CQuilloDoc* doc, int column) {
    const LINENODE* line = doc->GetBuffer()->caretLine;
    return ColumnToX(line, column, GetTabSize(doc), GetLineIndentX(doc, line));
}

int CQuilloView::ColumnFromX(CQuilloDoc* doc, const LINENODE* line, int x) {
    return ide::ColumnFromX(line, x, GetTabSize(doc), GetLineIndentX(doc, line));
}

int CQuilloView::GetCaretRow(CQuilloDoc* doc) {
    const CQuilloBuffer* b = doc->GetBuffer();
    return CaretRow(ViewTopLine(), m_nTopLineNo, b->caretLine, b->caretLineNumber,
                    ViewVisibleRows(), ItemRowsShown());
}

int CQuilloView::GetLineNumber(CQuilloDoc*, LINENODE* line) {
    return LineNumberFromTop(ViewTopLine(), m_nTopLineNo, line, ItemRowsShown());
}

namespace {

void CreateCaretShaped(CQuilloView& view, CQuilloDoc* doc, int width) {
    if (!doc) return;
    CQuilloBuffer* b = doc->GetBuffer();
    b->caretShowCount = 0;
    if (!doc->HasLines() || !view.m_pWnd) return;
    view.m_pWnd->CreateCaret(width, view.m_nLineHeight);
    // The show count counts the shows that took place (ShowEditCaret sets it), so that
    // hiding the caret of a selection never leaves it hidden more often than shown.
    view.ShowEditCaret(doc);
    if (b->selectionMode != kSelNone) {
        view.HideCaretAll(doc, true);
        return;
    }
    const int row = view.GetCaretRow(doc);
    const int x = view.GetColumnX(doc, b->caretColumn);
    b->caretX = x;
    if (row >= 0) {
        view.m_pWnd->SetCaretPos({x * view.m_nCharWidth, row * view.m_nLineHeight});
        view.SetImeWindowPos(doc, x, row);
    } else {
        // Above the window, where it cannot be seen.
        view.m_pWnd->SetCaretPos({0, -view.m_nLineHeight});
    }
}

} // namespace

void CQuilloView::CreateInsertCaret(CQuilloDoc* doc) {
    CreateCaretShaped(*this, doc, kInsertCaretWidth);
}

void CQuilloView::CreateOverwriteCaret(CQuilloDoc* doc) {
    CreateCaretShaped(*this, doc, m_nCharWidth);
}

void CQuilloView::ShowEditCaret(CQuilloDoc* doc) {
    if (!doc) doc = GetDocPtr();
    if (!doc || m_env.IsImeComposing()) return;
    CQuilloView* view = doc->GetActiveDocView();
    CQuilloBuffer* b = doc->GetBuffer();
    if (!view || b->selectionMode != kSelNone) return;
    if (b->caretLine && !HasLineFlag(b->caretLine, LF_OBJECT) && view->m_pWnd) {
        view->m_pWnd->ShowCaret();
        b->caretShowCount = 1;
    }
    if (IsSettingOn(m_env.Settings(), kSetUnderLine)) view->DrawCaretUnderline(nullptr);
}

void CQuilloView::HideCaretAll(CQuilloDoc* doc, bool redraw) {
    if (!doc) doc = GetDocPtr();
    if (!doc) return;
    CQuilloView* view = doc->GetActiveDocView();
    CQuilloBuffer* b = doc->GetBuffer();
    if (view && view->m_pWnd)
        for (int i = 0; i < b->caretShowCount; ++i)
            view->m_pWnd->HideCaret();
    b->caretShowCount = 0;
    if (redraw && IsSettingOn(m_env.Settings(), kSetUnderLine)) RedrawCaretLine(false);
}

void CQuilloView::PlaceCompositionWindow(CQuilloDoc* doc) {
    if (!doc || !doc->HasLines()) return;
    const CQuilloBuffer* b = doc->GetBuffer();
    const int rows = ViewVisibleRows();
    int row;
    if (b->caretLineNumber < m_nTopLineNo)
        row = -1;
    else if (b->caretLineNumber >= m_nTopLineNo + rows)
        row = rows + 1;
    else
        row = b->caretLineNumber - m_nTopLineNo; // items above the caret add no rows yet
    const int x = b->selectionMode == kSelNone || b->selectionMode == kSelChars
                      ? GetColumnX(doc, b->caretColumn)
                      : GetLineIndentX(doc, b->blockStartLine);
    SetImeWindowPos(doc, x, row);
}

void CQuilloView::SetImeWindowPos(CQuilloDoc*, int x, int row) {
    if (x < 0 || x > ViewVisibleColumns() || row < 0 || row > ViewVisibleRows()) {
        ResetImeWindowPos();
        return;
    }
    if (m_pWnd)
        m_pWnd->SetImeSpot({x * m_nCharWidth, row * m_nLineHeight}, {m_strFontName, m_nLineHeight});
}

void CQuilloView::ResetImeWindowPos() {
    // The composition's default place is the window's top left corner.
    if (m_pWnd) m_pWnd->SetImeSpot({0, 0}, {m_strFontName, m_nLineHeight});
}

bool CQuilloView::EnsureCaretVisible(CQuilloDoc* doc) {
    CQuilloBuffer* b = doc->GetBuffer();
    bool scrolled = false;
    // A window not sized yet shows nothing to bring the caret into: its scroll stays.
    const int columns = ViewVisibleColumns();
    const int left = CentredLeftColumn(GetColumnX(doc, b->caretColumn), m_nLeftColumn, columns);
    if (columns > 0 && left != m_nLeftColumn) {
        SetHScrollPos(doc, left);
        scrolled = true;
    }
    if (ViewVisibleRows() > 0 && GetCaretRow(doc) == -1 &&
        doc->ScrollToLine(b->caretLine, 1, false, 0, true))
        scrolled = true;
    return scrolled;
}

void CQuilloView::SetHScrollPos(CQuilloDoc* doc, int column) {
    if (column == m_nLeftColumn) return;
    CQuilloBuffer* b = doc->GetBuffer();
    // The remembered caret x stays on the same text.
    b->caretX -= column - m_nLeftColumn;
    m_nLeftColumn = column;
    if (!IsSubView()) b->leftColumn = column;
    if (IsSettingOn(m_env.Settings(), kSetHScroll) && m_pWnd)
        m_pWnd->SetScrollInfo(ui::kSbHorz, {0, kLastScrollColumn, ViewVisibleColumns(), column});
}

void CQuilloDoc::UpdateCaretPos(int code) {
    CQuilloView* view = GetActiveDocView();
    if (!view || !view->m_pWnd || !HasLines()) return;
    CQuilloBuffer* b = GetBuffer();
    if (code != 20 && view->EnsureCaretVisible(this)) {
        view->m_pWnd->Invalidate();
        view->m_pWnd->UpdateNow();
        view->UpdateVScrollBar();
    }
    const int row = view->GetCaretRow(this);
    const int x = view->GetColumnX(this, b->caretColumn);
    if (code != 30) b->caretX = x;
    view->m_pWnd->SetCaretPos({x * view->m_nCharWidth, row * view->m_nLineHeight});
    // An object line shows its item selected instead of a caret; items are not built yet.
    if (b->caretLine && HasLineFlag(b->caretLine, LF_OBJECT)) return;
    view->ShowEditCaret(this);
    if (b->selectionMode == kSelNone && b->caretShowCount < 1) view->ShowEditCaret(this);
    if (view->Env().IsImeComposing()) view->PlaceCompositionWindow(this);
}

CQuilloView* CQuilloDoc::GetActiveDocView() {
    CQuilloView* last = nullptr;
    for (ui::View* v : views())
        if (auto* qv = dynamic_cast<CQuilloView*>(v)) last = qv;
    if (!last) return nullptr;
    ui::View* active = last->Env().ActiveFrameView();
    for (ui::View* v : views())
        if (v == active) return static_cast<CQuilloView*>(v);
    return last;
}

void CQuilloDoc::ApplyFontToOtherViews(CQuilloView* skip, const std::string& face, int size,
                                       const LogFont& logFont) {
    bool changed = false;
    for (ui::View* v : views()) {
        auto* qv = dynamic_cast<CQuilloView*>(v);
        if (!qv || qv == skip) continue;
        qv->m_logFont = logFont;
        qv->CreateEditorFonts(face, size);
        qv->RecalcVisibleSize();
        changed = true;
    }
    if (changed) ui::Document::UpdateAllViews(skip, 0, nullptr);
}

} // namespace q3v::ide
