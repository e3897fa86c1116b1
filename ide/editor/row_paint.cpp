/*
 * Turns a finished RowDisplayList into fill and text requests on a ui::DrawSurface. Paint splits
 * the cells into runs of equal colours and fills each run's background before drawing its text,
 * with each character's UTF-8 form and width check coming from the Cp932Glyphs cache. Characters
 * that fit their cells are drawn together, the others one by one at their own cell. The line-end
 * arrow comes last, so the fills cannot cover it.
 */
#include "ide/editor/row_paint.h"

#include "platform/codepage.h"

#include <algorithm>
#include <cstdlib>

namespace q3v::ide {

ui::Color ToColor(ColorRef c) {
    return ui::Color::Rgb(uint8_t(c & 0xFF), uint8_t((c >> 8) & 0xFF), uint8_t((c >> 16) & 0xFF));
}

const Cp932Glyphs::Glyph& Cp932Glyphs::Get(uint8_t lead, uint8_t trail,
                                            const ui::FontMetrics* metrics, int cellWidth) {
    // The bytes 0x82 0xA0 give 0x82A0, and a lone "A" gives 0x4100. Metrics and cell width are not
    // in the key, so an entry's `fits` holds only for the font it was first measured with.
    const uint16_t key = uint16_t(lead << 8 | trail);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    std::string bytes(1, char(lead));
    if (trail) bytes += char(trail);
    Glyph g;
    g.utf8 = lead >= 0x80 ? platform::cp932_to_utf8(bytes).value_or("?") : bytes;
    // The width must match exactly, or the characters after it in a joined text would drift off
    // their cells. Without metrics nothing fits and each character is drawn alone.
    g.fits = metrics && metrics->TextWidth(g.utf8) == int(bytes.size()) * cellWidth;
    return cache_.emplace(key, std::move(g)).first->second;
}

namespace {

// The pixels of a one-pixel line from (x0, y0) up to but not including (x1, y1), filled as
// vertical runs.
void Stroke(ui::DrawSurface& s, int x0, int y0, int x1, int y1, const ui::Color& color) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    int runX = 0, runTop = 0, runBottom = 0;
    bool open = false;
    const auto flush = [&] {
        if (open) s.FillRect({runX, runTop, runX + 1, runBottom}, color);
    };
    for (int i = 0; i < steps; ++i) {
        // Adding half the divisor, with the sign of the direction, rounds to nearest: for a
        // distance of 3 in 4 steps the offsets are 0, 1, 2, 2. Equal end points give no steps, so
        // there is no division by zero.
        const int x = x0 + ((x1 - x0) * i * 2 + (x1 >= x0 ? steps : -steps)) / (2 * steps);
        const int y = y0 + ((y1 - y0) * i * 2 + (y1 >= y0 ? steps : -steps)) / (2 * steps);
        if (open && x == runX && (y == runBottom || y == runTop - 1)) {
            runTop = std::min(runTop, y);
            runBottom = std::max(runBottom, y + 1);
            continue;
        }
        flush();
        open = true;
        runX = x;
        runTop = y;
        runBottom = y + 1;
    }
    flush();
}

} // namespace

void RowPainter::PaintArrow(ui::DrawSurface& surface, int cell, int row, ColorRef color) const {
    const double w = w_, h = h_;
    // B is the row's bottom edge. With 8x16 cells, cell 0 of row 0 has its shaft at x 4 from y 3
    // to 11, and both head strokes start at y 12.
    const double X = double(cell) * w, B = double(row + 1) * h;
    const auto px = [](double v) { return int(v); };
    const int midX = px(X + 0.5 * w);
    const int top = px(B - 0.8 * h), foot = px(B - 0.2 * h);
    const ui::Color c = ToColor(color);
    Stroke(surface, midX, top, midX, foot, c);
    Stroke(surface, midX, foot, px(X + 0.8 * w), px(B - 0.6 * h), c);
    Stroke(surface, midX, foot, px(X + 0.3 * w), px(B - 0.6 * h), c);
}

void RowPainter::Paint(ui::DrawSurface& surface, const RowDisplayList& row) {
    const auto& cells = row.cells;
    const int y = row.row * h_;
    size_t i = 0;
    while (i < cells.size()) {
        const CellColors colors = cells[i].colors;
        size_t j = i;
        // A lead byte takes its trail byte along whatever that cell's colours, so a character is
        // not split between runs.
        while (j < cells.size() && cells[j].colors == colors)
            j += (platform::is_cp932_lead(cells[j].byte) && j + 1 < cells.size()) ? 2 : 1;
        j = std::min(j, cells.size());
        const int left = (row.firstCell + int(i)) * w_;
        const ui::Color back = ToColor(colors.back);
        surface.FillRect({left, y, (row.firstCell + int(j)) * w_, y + h_}, back);
        surface.SetTextColor(ToColor(colors.text));
        surface.SetBackColor(back);
        // Characters that fit their cells are gathered and drawn as one text.
        int batchX = 0;
        batch_.clear();
        const auto flush = [&] {
            while (!batch_.empty() && batch_.back() == ' ') batch_.pop_back();
            if (!batch_.empty()) surface.DrawText(batchX, y, batch_);
            batch_.clear();
        };
        for (size_t k = i; k < j;) {
            const uint8_t b = cells[k].byte;
            const bool wide = platform::is_cp932_lead(b);
            const int x = (row.firstCell + int(k)) * w_;
            k += wide ? 2 : 1;
            if (wide && k > cells.size()) break; // a lead byte in the last cell
            const Cp932Glyphs::Glyph& g =
                glyphs_.Get(b, wide ? cells[k - 1].byte : 0, metrics_, w_);
            if (g.fits) {
                // Leading blanks are skipped, as the fill already shows them; inner ones stay to
                // keep the spacing.
                if (batch_.empty() && b == ' ') continue;
                if (batch_.empty()) batchX = x;
                batch_ += g.utf8;
                continue;
            }
            flush();
            if (b != ' ') surface.DrawText(x, y, g.utf8);
        }
        flush();
        i = j;
    }
    if (row.arrowCell >= 0) PaintArrow(surface, row.arrowCell, row.row, row.arrowColor);
}

} // namespace q3v::ide
