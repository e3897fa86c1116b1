#include "panel/app/windows/view/view_window.h"

namespace q3v::panel::app {

CZtQ3VViewWindow::CZtQ3VViewWindow(CZtQ3VView& view, QWidget* parent) : ui::ViewWindow(parent), view_(view) {
    SetHandler(&view_);
    view_.SetWindow(this);
}
CZtQ3VViewWindow::~CZtQ3VViewWindow() {
    if (view_.GetWindow() == this) view_.SetWindow(nullptr);
}
void CZtQ3VViewWindow::SetCursor(ui::ViewCursor cursor) { ui::ViewWindow::SetCursor(cursor); }
void CZtQ3VViewWindow::paintEvent(QPaintEvent* event) { ui::ViewWindow::paintEvent(event); }
bool PrintView(CZtQ3VView&, QPrinter&) { return false; }

} // namespace q3v::panel::app
