// What the grid view draws on: a ui::DrawSurface with the few things more the grid needs —
// lines with a pen, 1-pixel frames, panel pictures (the model's image descriptions), fonts
// by face and size, texts aligned in a rectangle, and the logical-to-device mapping of the
// screen and the printed page. The Qt form paints with a QPainter and the panel pictures'
// renderer (windows/view/grid_painter.h); RecordingGridSurface keeps the calls for tests.
#pragma once

#include "panel/model/panel_bitmap.h"
#include "ui/core/draw_surface.h"

#include <string>
#include <string_view>
#include <vector>

namespace q3v::panel::app {

// Alignment of DrawTextInRect.
enum GridTextFlag : unsigned {
    kGridTextLeft = 0x00,
    kGridTextCenter = 0x01,
    kGridTextRight = 0x02,
    kGridTextTop = 0x00,
    kGridTextVCenter = 0x04,
    kGridTextBottom = 0x08,
    kGridTextSingleLine = 0x20,
};

class GridSurface : public ui::DrawSurface {
  public:
    using ui::DrawSurface::DrawLine;
    // A line from (x1, y1) to (x2, y2), both ends included, `width` pixels wide.
    virtual void DrawLine(int x1, int y1, int x2, int y2, const ui::Color& colour, int width) = 0;
    // A 1-pixel frame along the inside of `r` (right and bottom exclusive).
    virtual void FrameRect(const ui::Rect& r, const ui::Color& colour) = 0;
    // A panel picture with its top-left corner at (x, y).
    virtual void DrawPanelImage(int x, int y, const PanelImage& image) = 0;
    // Texts from now on in `face` at `points` (72 to the inch of the logical picture, which
    // has 96 units to the inch); an empty face is the surface's default font.
    virtual void SelectFont(std::string_view face, double points) = 0;
    // Height in logical units of `text` in the current font.
    virtual int TextHeight(std::string_view text) = 0;
    // `text` placed in `r` by the flags (one line, no clipping).
    virtual void DrawTextInRect(const ui::Rect& r, std::string_view text, unsigned flags) = 0;
    // Logical (0, 0) drawn at (x, y) of the current mapping's logical space (a viewport
    // origin move); (0, 0) undoes it.
    virtual void SetOrigin(int x, int y) = 0;
    // The logical rectangle `window` fills the device rectangle `viewport`, each axis scaled
    // by itself; an empty window restores the one-to-one mapping.
    virtual void SetMapping(const ui::Rect& window, const ui::Rect& viewport) = 0;
};

// Records every call (the DrawSurface ones through ui::RecordingSurface's format).
class RecordingGridSurface : public GridSurface {
  public:
    using GridSurface::DrawLine;
    void SetTextColor(const ui::Color& c) override;
    void SetBackColor(const ui::Color& c) override;
    void DrawText(int x, int y, std::string_view utf8) override;
    void FillRect(const ui::Rect& r, const ui::Color& c) override;
    bool DrawBitmap(int x, int y, int id, int width = 0, int height = 0) override;
    void DrawFocusRect(const ui::Rect& r) override;
    void DrawLine(int x1, int y1, int x2, int y2, const ui::Color& colour, int width) override;
    void FrameRect(const ui::Rect& r, const ui::Color& colour) override;
    void DrawPanelImage(int x, int y, const PanelImage& image) override;
    void SelectFont(std::string_view face, double points) override;
    int TextHeight(std::string_view text) override;
    void DrawTextInRect(const ui::Rect& r, std::string_view text, unsigned flags) override;
    void SetOrigin(int x, int y) override;
    void SetMapping(const ui::Rect& window, const ui::Rect& viewport) override;

    // One line per call, e.g. "line 10,20-30,40 0,255,0 w3", "image 94,30 #10070",
    // "font MS GOTHIC 12", "textin 30,62-90,80 f0x24 Input", "origin 0,100".
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // The line height TextHeight answers for a font of `points` (points × 4 / 3, rounded).
    static int HeightOf(double points);

  private:
    std::vector<std::string> lines_;
    double points_ = 9.0;
};

} // namespace q3v::panel::app
