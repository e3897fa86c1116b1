/*
 * Carries out the requests of an open on one editor pane, forwarding them to the pane's
 * CQuilloView or through it to the document. Only a reference to the pane is held, so the pane
 * must outlive the adapter. The view is fetched anew on each call, and scrolling and caret
 * placement do nothing while the view has no document.
 */
#include "ide/app/windows/view_open_adapter.h"

#include "ide/document/quillo_doc.h"
#include "ide/view/windows/quillo_view_window.h"

namespace q3v::ide::app {

void ViewOpenAdapter::MarkCommentLines() { pane_.View().MarkCommentLines(); }

void ViewOpenAdapter::CreateEditorFonts() {
    CQuilloView& v = pane_.View();
    v.CreateEditorFonts(v.GetFontName(), v.GetFontSize());
}

void ViewOpenAdapter::UpdateVisibleSize() {
    const ui::ViewRect r = pane_.ClientRect();
    pane_.View().UpdateVisibleSize(r.width(), r.height());
}

void ViewOpenAdapter::ScrollToLine(LINENODE* line) {
    if (CQuilloDoc* doc = pane_.View().GetDocPtr()) doc->ScrollToLine(line);
}

void ViewOpenAdapter::UpdateCaretPos(int reason) {
    if (CQuilloDoc* doc = pane_.View().GetDocPtr()) doc->UpdateCaretPos(reason);
}

void ViewOpenAdapter::UpdateVScrollBar() {
    pane_.View().UpdateVScrollBar();
}

void ViewOpenAdapter::CreateInsertCaret() {
    pane_.View().CreateInsertCaret(pane_.View().GetDocPtr());
}

void ViewOpenAdapter::CreateOverwriteCaret() {
    pane_.View().CreateOverwriteCaret(pane_.View().GetDocPtr());
}

// Sets the two fields and nothing else: no scroll, repaint or check follows here, so the line and
// its number must already agree.
void ViewOpenAdapter::SetTopLine(LINENODE* line, int number) {
    CQuilloView& v = pane_.View();
    v.m_pTopLine = line;
    v.m_nTopLineNo = number;
}

void ViewOpenAdapter::RepaintNow() {
    pane_.Invalidate();
    // repaint() paints before it returns, where an update would wait for the event loop.
    pane_.viewport()->repaint();
}

ViewFonts ViewOpenAdapter::GetFonts() {
    const CQuilloView& v = pane_.View();
    return {v.GetFontName(),       v.GetFontSize(),       v.GetPrintFontName(),
            v.GetPrintFontSize(),  v.GetHeaderFontName(), v.GetHeaderFontSize(),
            v.GetFooterFontName(), v.GetFooterFontSize()};
}

// Applies the print, header and footer fonts only; the editor face and size that GetFonts also
// reports are not set from here.
void ViewOpenAdapter::SetFonts(const ViewFonts& f) {
    CQuilloView& v = pane_.View();
    v.SetPrintFontName(f.printFace);
    v.SetPrintFontSize(f.printSize);
    v.SetHeaderFontName(f.headerFace);
    v.SetHeaderFontSize(f.headerSize);
    v.SetFooterFontName(f.footerFace);
    v.SetFooterFontSize(f.footerSize);
}

void ViewOpenAdapter::ClearSourceRenameLists() {
    CQuilloView& v = pane_.View();
    v.m_listCreatedSources.clear();
    v.m_listRenamedLayers.clear();
    v.m_listRenamePairs.clear();
}

} // namespace q3v::ide::app
