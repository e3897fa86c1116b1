/*
 * Ties the grid view and its Qt window together and feeds both kinds of output. The constructor
 * makes each known to the other and the destructor undoes it. Paints and printed pages are drawn
 * by the same view, but a window keeps its panel renderer between paints, while a print job makes
 * one for its pages.
 */
#include "panel/app/windows/view/view_window.h"

#include "panel/app/windows/view/grid_painter.h"
#include "panel/art/art_init.h"
#include "ui/qt/print_surface.h"

#include <QCursor>
#include <QPaintEvent>
#include <QPixmap>

namespace q3v::panel::app {

CZtQ3VViewWindow::CZtQ3VViewWindow(CZtQ3VView& view, QWidget* parent)
    : ui::ViewWindow(parent), view_(view) {
    art::InitPanelArt();
    SetHandler(&view_);
    view_.SetWindow(this);
    viewport()->setMouseTracking(true);
}

CZtQ3VViewWindow::~CZtQ3VViewWindow() {
    // A view that has meanwhile been given another window keeps that one.
    if (view_.GetWindow() == this) view_.SetWindow(nullptr);
    SetHandler(nullptr);
}

void CZtQ3VViewWindow::SetCursor(ui::ViewCursor cursor) {
    ui::ViewWindow::SetCursor(cursor);
    const int icon = view_.CursorIcon();
    // With 0 the view has no cursor of its own, so the one the base class has just set stays.
    if (icon == 0) return;
    const QPixmap p(QStringLiteral(":/q3v/cursor/%1.png").arg(icon));
    if (p.isNull()) return;
    // The border cursor points from its centre, the others from their tip.
    const int hot = icon == kCurBorder ? 16 : 0;
    viewport()->setCursor(QCursor(p, hot, hot));
}

void CZtQ3VViewWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    const QRect r = event->rect();
    // QRect::right() is left + width - 1, so a rectangle 720 wide from 0 gives 719; adding 1
    // passes the exclusive edge, 720.
    PaintView(view_, painter, renderer_,
              ui::ViewRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
}

bool PrintView(CZtQ3VView& view, QPrinter& printer) {
    ViewPrintInfo info;
    if (!view.OnPreparePrinting(info)) return false;
    view.OnBeginPrinting();
    PanelRenderer renderer;
    ui::PrintJob job;
    job.pages = info.max_page;
    job.draw_page = [&](ui::DrawSurface& page, int number) {
        auto& print = static_cast<ui::PrintSurface&>(page);
        GridPainter surface(print.painter(), &renderer);
        info.current_page = number;
        info.page_device = print.PageRect();
        view.OnPrepareDC(surface, &info);
        view.OnPrint(surface, info);
    };
    const bool ok = ui::PrintPages(printer, job);
    view.OnEndPrinting();
    return ok;
}

} // namespace q3v::panel::app
