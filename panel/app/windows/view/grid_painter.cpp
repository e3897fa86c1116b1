#include "panel/app/windows/view/grid_painter.h"

namespace q3v::panel::app {

GridPainter::GridPainter(QPainter& painter, PanelRenderer* renderer)
    : painter_(painter), renderer_(renderer ? renderer : &own_renderer_), surface_(painter) {
    base_ = painter.transform();
}
GridPainter::~GridPainter() = default;
void GridPainter::SetTextColor(const ui::Color& c) { surface_.SetTextColor(c); }
void GridPainter::SetBackColor(const ui::Color& c) { surface_.SetBackColor(c); }
void GridPainter::DrawText(int x, int y, std::string_view t) { surface_.DrawText(x, y, t); }
void GridPainter::FillRect(const ui::Rect& r, const ui::Color& c) { surface_.FillRect(r, c); }
bool GridPainter::DrawBitmap(int x, int y, int id, int w, int h) { return surface_.DrawBitmap(x, y, id, w, h); }
void GridPainter::DrawFocusRect(const ui::Rect& r) { surface_.DrawFocusRect(r); }
void GridPainter::DrawLine(int, int, int, int, const ui::Color&, int) {}
void GridPainter::FrameRect(const ui::Rect&, const ui::Color&) {}
void GridPainter::DrawPanelImage(int, int, const PanelImage&) {}
void GridPainter::SelectFont(std::string_view, double) {}
int GridPainter::TextHeight(std::string_view) { return 0; }
void GridPainter::DrawTextInRect(const ui::Rect&, std::string_view, unsigned) {}
void GridPainter::SetOrigin(int, int) {}
void GridPainter::SetMapping(const ui::Rect&, const ui::Rect&) {}
QString GridPainter::FamilyOf(std::string_view) { return PanelRenderer::FontFamily(); }
void GridPainter::ApplyTransform() {}

} // namespace q3v::panel::app
