// The view's lifecycle: window creation, initial update, activation, update hints, size,
// focus, input-method composition and the window's end.
#include "ide/editor/quillo_view.h"

#include "ide/document/quillo_doc.h"

namespace q3v::ide {

int CQuilloView::OnCreate() { return 0; }
void CQuilloView::OnInitialUpdate() {}
void CQuilloView::OnActivateView(bool, ui::View*, ui::View*) {}
void CQuilloView::OnUpdate(ui::View*, std::intptr_t, void*) {}
void CQuilloView::OnDestroy() {}
void CQuilloView::OnSize(int, int) {}
void CQuilloView::OnSetFocus() {}
void CQuilloView::OnKillFocusTo(const void*) {}
void CQuilloView::OnImeStartComposition() {}
void CQuilloView::OnImeEndComposition() {}

} // namespace q3v::ide
