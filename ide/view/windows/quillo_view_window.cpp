#include "ide/view/windows/quillo_view_window.h"

#include "ide/document/quillo_doc.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>

namespace q3v::ide {
namespace {

// The widget that had the focus before the change being delivered: the focus-change signal
// of a change comes after its focus events, so at a focus-in this still names the widget
// the focus came from (null when it came from another program).
QPointer<QWidget>& LastFocus() {
    static QPointer<QWidget> last;
    static const bool hooked = [] {
        QObject::connect(qApp, &QApplication::focusChanged,
                         [](QWidget*, QWidget* now) { last = now; });
        return true;
    }();
    (void)hooked;
    return last;
}

} // namespace

QuilloViewWindow::QuilloViewWindow(std::unique_ptr<CQuilloView> view, QtScreenFonts& fonts,
                                   QWidget* parent)
    : ui::ViewWindow(parent), m_view(std::move(view)), m_fonts(fonts) {
    m_view->SetWindow(this);
    SetHandler(m_view.get());
    m_completion = std::make_unique<ViewCompletion>(*m_view, viewport());
    LastFocus();
}

const void* QuilloViewWindow::FocusPartner(QWidget* widget) const {
    if (widget && (widget == this || isAncestorOf(widget)))
        return static_cast<const ui::ViewHost*>(this);
    return widget;
}

void QuilloViewWindow::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    m_view->OnSetFocusFrom(FocusPartner(LastFocus().data()));
}

void QuilloViewWindow::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (m_completion) m_completion->CloseAll();
    m_view->OnKillFocusTo(FocusPartner(QApplication::focusWidget()));
}

QuilloViewWindow* QuilloViewWindow::Create(std::unique_ptr<CQuilloView> view, CQuilloDoc& doc,
                                           QtScreenFonts& fonts, QWidget* parent) {
    CQuilloView* v = view.get();
    auto* wnd = new QuilloViewWindow(std::move(view), fonts, parent);
    doc.AddView(v);
    if (v->OnCreate() != 0) {
        delete wnd;
        return nullptr;
    }
    v->OnInitialUpdate();
    return wnd;
}

QuilloViewWindow::~QuilloViewWindow() {
    m_completion.reset();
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
