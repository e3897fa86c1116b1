// The grid view's window: a ui::ViewWindow that paints the view through a GridPainter
// (one renderer kept for the window's life) and shows the view's own cursors (icons 241,
// 185, 242 and 252 of the panel pictures).
#pragma once

#include "panel/app/view.h"
#include "panel/model/windows/panel_renderer.h"
#include "ui/qt/view_window.h"

#include <QPrinter>

namespace q3v::panel::app {

class CZtQ3VViewWindow : public ui::ViewWindow {
    Q_OBJECT
  public:
    // Joins `view` (SetHandler and SetWindow); the view must outlive the window or leave it.
    explicit CZtQ3VViewWindow(CZtQ3VView& view, QWidget* parent = nullptr);
    ~CZtQ3VViewWindow() override;

    CZtQ3VView& View() const { return view_; }
    void SetCursor(ui::ViewCursor cursor) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CZtQ3VView& view_;
    PanelRenderer renderer_;
};

// Prints the view's two pages on `printer` (a PDF file, a real printer or a preview page):
// OnPreparePrinting, OnBeginPrinting, per page OnPrepareDC and OnPrint, OnEndPrinting.
// False when the view refused (main frame busy) or the printer failed.
bool PrintView(CZtQ3VView& view, QPrinter& printer);

} // namespace q3v::panel::app
