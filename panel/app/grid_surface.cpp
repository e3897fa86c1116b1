// The recording grid surface of the tests.
#include "panel/app/grid_surface.h"

namespace q3v::panel::app {

void RecordingGridSurface::SetTextColor(const ui::Color&) {}
void RecordingGridSurface::SetBackColor(const ui::Color&) {}
void RecordingGridSurface::DrawText(int, int, std::string_view) {}
void RecordingGridSurface::FillRect(const ui::Rect&, const ui::Color&) {}
bool RecordingGridSurface::DrawBitmap(int, int, int, int, int) { return true; }
void RecordingGridSurface::DrawFocusRect(const ui::Rect&) {}
void RecordingGridSurface::DrawLine(int, int, int, int, const ui::Color&, int) {}
void RecordingGridSurface::FrameRect(const ui::Rect&, const ui::Color&) {}
void RecordingGridSurface::DrawPanelImage(int, int, const PanelImage&) {}
void RecordingGridSurface::SelectFont(std::string_view, double) {}
int RecordingGridSurface::TextHeight(std::string_view) { return 0; }
void RecordingGridSurface::DrawTextInRect(const ui::Rect&, std::string_view, unsigned) {}
void RecordingGridSurface::SetOrigin(int, int) {}
void RecordingGridSurface::SetMapping(const ui::Rect&, const ui::Rect&) {}
int RecordingGridSurface::HeightOf(double points) { return static_cast<int>(points * 4.0 / 3.0 + 0.5); }

} // namespace q3v::panel::app
