// The grid view's picture: column titles, the INPUT and OUTPUT columns with their signal
// pictures, the process area's dots and panels, the outline, the jumper relation, the
// selection and the drag frame; on the printed page 1 the title, row and column numbers.
#include "panel/app/view.h"

#include "panel/app/zentro_strings.h"

#include <algorithm>
#include <cstdio>

namespace q3v::panel::app {

namespace {

const ui::Color kWhite = ui::Color::Rgb(255, 255, 255);
const ui::Color kGrey = ui::Color::System(ui::kColorGrayText);
const ui::Color kGreen = ui::Color::Rgb(0, 255, 0);
const ui::Color kRed = ui::Color::Rgb(255, 0, 0);
const ui::Color kBlack = ui::Color::Rgb(0, 0, 0);

std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

int CentreX(const ui::Rect& r) {
    return r.left + r.width() / 2;
}
int CentreY(const ui::Rect& r) {
    return r.top + r.height() / 2;
}

} // namespace

void CZtQ3VView::OnPaint(ui::DrawSurface* surface, const ui::ViewRect&) {
    auto* grid = dynamic_cast<GridSurface*>(surface);
    if (!grid) return;
    OnPrepareDC(*grid, nullptr);
    OnDraw(*grid);
}

void CZtQ3VView::DrawCell(GridSurface& s, const CPanelCell& cell, const ui::Rect& r) const {
    if (!cell.GetPart()) return;
    int y = r.top;
    for (const PanelImage& image : cell.images()) {
        s.DrawPanelImage(r.left, y, image);
        y += image.height > 0 ? image.height : 32;
    }
    if (cell.IsIncomplete()) s.DrawBitmap(CentreX(r) - 6, CentreY(r) - 6, kBmpIncomplete, 12, 12);
}

void CZtQ3VView::DrawSignal(GridSurface& s, int x, int y, char side, const ui::Rect& r) const {
    const CPanelBoard* b = Board();
    const Position top = b->GetPanelTop(x, y);
    const CPanelCell* panel = b->GetCell(top.x, top.y);
    const int on = panel ? panel->GetConnector(side, y - top.y) : 0;
    s.DrawBitmap(CentreX(r) - 16, CentreY(r) - 8, on == 1 ? kBmpSignalOn : kBmpSignalOff, 32, 16);
}

void CZtQ3VView::OnDraw(GridSurface& s) {
    const GridGeometry g = Geometry();
    const CPanelBoard* b = Board();
    const bool printing = m_bPrinting;
    const bool simulating = m_env.IsSimulating();

    // The screen picture is drawn in one piece with the scroll position as its origin; the
    // window's paint is double-buffered, so nothing flickers.
    ui::ViewPoint scroll{};
    int width = std::max(g.ScrollWidth(), m_clientWidth);
    int height = g.ScrollHeight();
    if (!printing) {
        scroll = ScrollPosition();
        width = std::max(width, scroll.x + m_clientWidth);
        height = std::max(height, scroll.y + m_clientHeight);
        s.SetOrigin(-scroll.x, -scroll.y);
    }
    s.FillRect({0, 0, width, height}, kWhite);
    s.SetTextColor(kBlack);
    s.SetBackColor(kWhite);

    if (printing) {
        s.SelectFont({}, 0);
        s.DrawText(0, 0, m_env.DocumentTitle());
        s.SetOrigin(0, 100);
    }

    s.SelectFont({}, 0);
    s.DrawText(30, 10, ZentroText(kZsInputTitle));
    s.DrawText(g.columns() * 32 + 94, 10, ZentroText(kZsOutputTitle));
    if (printing) s.SelectFont(ZentroText(kZsPrintFace), 9);

    // The INPUT column (row numbers when printing), then the OUTPUT column.
    for (int pass = 0; pass < 2; ++pass) {
        const int x = pass == 0 ? kInputColumn : kOutputColumn;
        for (int y = 1; y <= g.rows(); ++y) {
            const ui::Rect r = g.CellRect(x, y);
            const CPanelCell* cell = b ? b->GetCell(x, y) : nullptr;
            if (cell) {
                DrawCell(s, *cell, r);
                if (simulating) DrawSignal(s, x, y, pass == 0 ? 'R' : 'L', r);
            } else if (!printing) {
                s.FillRect({r.left, r.top, r.right, r.bottom}, kWhite);
                s.FrameRect(r, kGrey);
            }
            if (printing && pass == 0)
                s.DrawTextInRect({r.left - 20, r.top, r.right, r.bottom}, TwoDigits(y),
                                 kGridTextLeft | kGridTextVCenter | kGridTextSingleLine);
        }
    }

    // The process area: a dot at every cell's lower-left corner, then the panels.
    for (int x = 1; x <= g.columns(); ++x) {
        for (int y = 1; y <= g.rows(); ++y) {
            const ui::Rect r = g.CellRect(x, y);
            if (!printing) {
                s.DrawLine(r.left - 1, r.bottom, r.left + 1, r.bottom, kGrey, 1);
                s.DrawLine(r.left, r.bottom - 1, r.left, r.bottom + 1, kGrey, 1);
            }
            if (const CPanelCell* cell = b ? b->GetCell(x, y) : nullptr) DrawCell(s, *cell, r);
        }
        if (printing) {
            const ui::Rect first = g.CellRect(x, 1);
            s.DrawTextInRect({first.left, first.top - 36, first.right, first.top - 4}, TwoDigits(x),
                             kGridTextCenter | kGridTextBottom | kGridTextSingleLine);
        }
    }

    if (!printing) {
        s.FrameRect(g.Outline(), kGrey);
        for (const GridCell& from : m_jumperFrom) {
            const ui::Rect a = g.CellRect(from.x, from.y);
            for (const GridCell& to : m_jumperTo) {
                const ui::Rect z = g.CellRect(to.x, to.y);
                s.DrawLine(CentreX(a), CentreY(a), CentreX(z), CentreY(z), kGreen, 3);
            }
        }
        if (!StoredSelection().empty()) s.FrameRect(g.RangeRect(RangeOf(GetSelection())), kRed);
        // The frame that follows the mouse while panels are dragged, in logical units.
        if (m_dragShown) {
            const ui::Rect f{m_rcDrag.left + scroll.x, m_rcDrag.top + scroll.y,
                             m_rcDrag.right + scroll.x, m_rcDrag.bottom + scroll.y};
            s.FrameRect(f, kBlack);
            s.FrameRect({f.left + 1, f.top + 1, f.right - 1, f.bottom - 1}, kBlack);
        }
    }

    s.SetOrigin(0, 0);
    UpdateRomStatus();
}

} // namespace q3v::panel::app
