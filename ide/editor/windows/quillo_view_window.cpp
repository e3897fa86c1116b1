/*
 * Hosts an editor view in a Qt window that owns it, linking the two on construction and unlinking
 * them in a fixed order on destruction.
 */
#include "ide/editor/windows/quillo_view_window.h"

#include "ide/document/quillo_doc.h"

namespace q3v::ide {

QuilloViewWindow::QuilloViewWindow(std::unique_ptr<CQuilloView> view, QtScreenFonts& fonts,
                                   QWidget* parent)
    : ui::ViewWindow(parent), m_view(std::move(view)), m_fonts(fonts) {
    m_view->SetWindow(this);
    SetHandler(m_view.get());
}

QuilloViewWindow* QuilloViewWindow::Create(std::unique_ptr<CQuilloView> view, CQuilloDoc& doc,
                                           QtScreenFonts& fonts, QWidget* parent) {
    // Taken before the move below, which leaves `view` empty.
    CQuilloView* v = view.get();
    auto* wnd = new QuilloViewWindow(std::move(view), fonts, parent);
    doc.AddView(v);
    if (v->OnCreate() != 0) {
        // The destructor also runs after a failed OnCreate, so OnDestroy is called for that view
        // too.
        delete wnd;
        return nullptr;
    }
    v->OnInitialUpdate();
    return wnd;
}

QuilloViewWindow::~QuilloViewWindow() {
    SetHandler(nullptr);
    m_view->OnDestroy();
    m_view->SetWindow(nullptr);
    m_view.reset(); // leaves its document
}

void QuilloViewWindow::paintEvent(QPaintEvent* event) {
    viewport()->setFont(QtFontOf(m_view->m_pFont.get(), m_fonts));
    ui::ViewWindow::paintEvent(event);
}

} // namespace q3v::ide
