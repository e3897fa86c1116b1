// Paints row display lists on a DrawSurface: each run of cells with the same colours gets
// its background filled, then each character is drawn at its cell × the cell width, so a
// glyph's own advance never moves a column. CP932 is converted for painting only.
#pragma once

#include "ide/editor/row_display_list.h"
#include "ui/core/draw_surface.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace q3v::ide {

ui::Color ToColor(ColorRef c);

// The character of one or two CP932 bytes as UTF-8; a byte pair without a Unicode form
// gives "?". Kept per painter, so a paint converts each distinct character once.
class Cp932Glyphs {
  public:
    const std::string& Get(uint8_t lead, uint8_t trail);

  private:
    std::unordered_map<uint16_t, std::string> cache_;
};

class RowPainter {
  public:
    RowPainter(int cellWidth, int lineHeight) : w_(cellWidth), h_(lineHeight) {}
    void Paint(ui::DrawSurface& surface, const RowDisplayList& row);
    // The line-end arrow in `cell` of `row`: two one-pixel strokes, as filled pixel runs.
    void PaintArrow(ui::DrawSurface& surface, int cell, int row, ColorRef color) const;

  private:
    int w_, h_;
    Cp932Glyphs glyphs_;
};

} // namespace q3v::ide
