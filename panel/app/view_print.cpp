// Printing the design: page 1 is the grid picture with the title, row and column numbers,
// page 2 the property list of the panels.
#include "panel/app/view.h"

#include "panel/app/zentro_strings.h"

#include <cstdio>

namespace q3v::panel::app {

namespace {

std::string Entry(const char* format, int a, int b, const std::string& caption) {
    char buf[32];
    if (b < 0)
        std::snprintf(buf, sizeof buf, format, a);
    else
        std::snprintf(buf, sizeof buf, format, a, b);
    return buf + caption;
}

} // namespace

bool CZtQ3VView::OnPreparePrinting(ViewPrintInfo& info) {
    if (m_env.IsBusy()) return false;
    info.min_page = 1;
    info.max_page = 2;
    return true;
}

void CZtQ3VView::OnBeginPrinting() {
    m_bPrinting = true;
}

void CZtQ3VView::OnEndPrinting() {
    m_bPrinting = false;
    if (m_pWnd) m_pWnd->Invalidate();
    Repaint();
}

ui::Rect CZtQ3VView::PrintWindow() const {
    // The window starts 70 units left of and 10 above the picture, which is drawn 100
    // units lower for the title; it reaches 70 units further right and 100 further down
    // than the screen picture, so the OUTPUT column and the lowest row are on the paper.
    const GridGeometry g = Geometry();
    return {-70, -10, g.columns() * 32 + 188, g.rows() * 32 + 150};
}

void CZtQ3VView::OnPrepareDC(GridSurface& surface, ViewPrintInfo* info) {
    if (m_env.IsBusy()) return;
    if (!info) return;
    const ui::Rect window = PrintWindow();
    surface.SetMapping(window, info->page_device);
    info->draw_rect = window;
}

void CZtQ3VView::OnPrint(GridSurface& surface, ViewPrintInfo& info) {
    if (m_env.IsBusy()) return;
    if (info.current_page == 1)
        OnDraw(surface);
    else if (info.current_page == 2)
        PrintPropertyList(surface, info.draw_rect);
}

void CZtQ3VView::PrintPropertyList(GridSurface& s, const ui::Rect& draw_rect) {
    const CPanelBoard* b = Board();
    const GridGeometry g = Geometry();
    const std::string face = ZentroText(kZsPrintFace);
    s.SetTextColor(ui::Color::Rgb(0, 0, 0));
    s.SelectFont(face, 18);
    s.DrawText(30, 30, ZentroText(kZsPropertiesTitle));
    s.SelectFont(face, 12);
    const int h = s.TextHeight("0");

    auto listed = [](const CPanelCell* c) {
        return c && c->GetPart() && !c->IsContinuation() && !c->GetCaption().empty();
    };

    int y = 62;
    s.DrawText(30, y, ZentroText(kZsInputTitle));
    for (int row = 1; b && row <= g.rows(); ++row) {
        const CPanelCell* c = b->GetCell(kInputColumn, row);
        if (!listed(c)) continue;
        s.DrawText(90, y, Entry("(--,%02d): ", row, -1, c->GetCaption()));
        y += h;
    }
    y += h;
    s.DrawText(30, y, ZentroText(kZsOutputTitle));
    for (int row = 1; b && row <= g.rows(); ++row) {
        const CPanelCell* c = b->GetCell(kOutputColumn, row);
        if (!listed(c)) continue;
        s.DrawText(90, y, Entry("(--,%02d): ", row, -1, c->GetCaption()));
        y += h;
    }
    const int base = y;
    y += h;
    s.DrawText(30, y, ZentroText(kZsProcessTitle));
    int cx = 90;
    bool second_column = false;
    for (int x = 1; b && x <= g.columns(); ++x) {
        for (int row = 1; row <= g.rows(); ++row) {
            const CPanelCell* c = b->GetCell(x, row);
            if (!listed(c)) continue;
            s.DrawText(cx, y, Entry("(%02d,%02d): ", x, row, c->GetCaption()));
            y += h;
            if (y > draw_rect.bottom && !second_column) {
                second_column = true;
                cx = (draw_rect.left + draw_rect.right) / 2;
                y = base + h;
            }
        }
    }
    s.SelectFont({}, 0);
}

} // namespace q3v::panel::app
