/*
 * Fills the child window with a splitter whose factory wraps a new CQuilloView of the one document
 * in each pane. Lookups go through Pane, which answers null for a missing splitter or row.
 */
#include "ide/app/windows/editor_child.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/windows/quillo_view_window.h"
#include "ui/qt/splitter_wnd.h"

namespace q3v::ide::app {

CEditorChildWnd::CEditorChildWnd(CQuilloDoc& doc, QuilloViewEnv& env, QtScreenFonts& fonts)
    : doc_(doc) {
    // `env` and `fonts` are captured by reference, so both must outlive any later call of this
    // factory.
    SetClient(new ui::SplitterWnd([this, &env, &fonts](int) -> QWidget* {
        QuilloViewWindow* w = QuilloViewWindow::Create(std::make_unique<CQuilloView>(env), doc_, fonts);
        if (w && onViewCreated) onViewCreated(*w);
        return w;
    }));
}

// The panes go before the document they show.
CEditorChildWnd::~CEditorChildWnd() {
    delete widget();
}

QuilloViewWindow* CEditorChildWnd::Pane(int row) const {
    ui::SplitterWnd* s = Splitter();
    return s && row < s->GetRowCount() ? qobject_cast<QuilloViewWindow*>(s->GetPane(row, 0))
                                       : nullptr;
}

CQuilloView* CEditorChildWnd::FirstPaneView() const {
    QuilloViewWindow* p = Pane(0);
    return p ? &p->View() : nullptr;
}

QuilloViewWindow* CEditorChildWnd::ActivePane() const {
    ui::SplitterWnd* s = Splitter();
    return s ? Pane(s->ActiveRow()) : nullptr;
}

bool CEditorChildWnd::HoldsView(const CQuilloView& view) const {
    // Rows not yet made come back null and are skipped; views match by address.
    for (int r = 0; r < ui::SplitterWnd::kMaxRows; ++r)
        if (QuilloViewWindow* p = Pane(r); p && &p->View() == &view) return true;
    return false;
}

ui::View* CEditorChildWnd::GetActiveView() const {
    ui::SplitterWnd* s = Splitter();
    QuilloViewWindow* p = s ? Pane(s->ActiveRow()) : nullptr;
    // Falls back to the first pane, which ActivePane does not do.
    if (!p) p = Pane(0);
    return p ? &p->View() : nullptr;
}

} // namespace q3v::ide::app
