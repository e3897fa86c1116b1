// Paints row display lists on a DrawSurface: each run of cells with the same colours gets
// its background filled, then each character is drawn at its cell × the cell width, so a
// glyph's own advance never moves a column. Given the font's metrics, characters whose
// advance is exactly their cells go out together as one text (the fixed-pitch screen fonts
// do not kern). CP932 is converted for painting only.
#pragma once

#include "ide/editor/row_display_list.h"
#include "ui/core/draw_surface.h"
#include "ui/core/font_metrics.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace q3v::ide {

// A 0x00BBGGRR colour value as a drawing colour.
ui::Color ToColor(ColorRef c);

// The character of one or two CP932 bytes as UTF-8; a byte pair without a Unicode form
// gives "?". Kept per painter, so a paint converts each distinct character once.
class Cp932Glyphs {
  public:
    struct Glyph {
        std::string utf8;
        bool fits = false; // its advance is its cells × the cell width
    };
    // `metrics` and `cellWidth` decide `fits` when the glyph is first met.
    const Glyph& Get(uint8_t lead, uint8_t trail, const ui::FontMetrics* metrics = nullptr,
                     int cellWidth = 0);

  private:
    std::unordered_map<uint16_t, Glyph> cache_;
};

class RowPainter {
  public:
    // Without metrics every character is drawn on its own.
    RowPainter(int cellWidth, int lineHeight, const ui::FontMetrics* metrics = nullptr)
        : w_(cellWidth), h_(lineHeight), metrics_(metrics) {}
    void Paint(ui::DrawSurface& surface, const RowDisplayList& row);
    // The line-end arrow in `cell` of `row`: two one-pixel strokes, as filled pixel runs.
    void PaintArrow(ui::DrawSurface& surface, int cell, int row, ColorRef color) const;

  private:
    int w_, h_;
    const ui::FontMetrics* metrics_;
    Cp932Glyphs glyphs_;
    std::string batch_;
};

} // namespace q3v::ide
