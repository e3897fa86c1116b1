// Empty bodies for the caret and scroll members the view's own code calls, until
// view_caret.cpp and view_scroll.cpp define them (this file then goes).
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_view.h"

namespace q3v::ide {

void CQuilloView::CreateInsertCaret(CQuilloDoc*) {}
void CQuilloView::CreateOverwriteCaret(CQuilloDoc*) {}
void CQuilloView::ShowEditCaret(CQuilloDoc*) {}
void CQuilloView::HideCaretAll(CQuilloDoc*, bool) {}
int CQuilloView::GetCaretRow(CQuilloDoc*) { return -1; }
void CQuilloView::PlaceCompositionWindow(CQuilloDoc*) {}
void CQuilloView::ResetImeWindowPos() {}
void CQuilloView::UpdateVScrollBar() {}

void CQuilloDoc::UpdateCaretPos(int) {}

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

} // namespace q3v::ide
