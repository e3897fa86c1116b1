// The recording grid surface of the tests.
#include "panel/app/grid_surface.h"

#include <cmath>
#include <cstdio>

namespace q3v::panel::app {

namespace {

// Four ints of at most 11 characters and three separators make 47, so the buffer cannot cut the
// text.
std::string RectText(const ui::Rect& r) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d,%d-%d,%d", r.left, r.top, r.right, r.bottom);
    return buf;
}

// The %g format drops trailing zeros, so 12.0 is written as 12 and 10.5 as 10.5.
std::string Points(double p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", p);
    return buf;
}

} // namespace

void RecordingGridSurface::SetTextColor(const ui::Color& c) {
    lines_.push_back("textcolor " + ui::ColorName(c));
}
void RecordingGridSurface::SetBackColor(const ui::Color& c) {
    lines_.push_back("backcolor " + ui::ColorName(c));
}

void RecordingGridSurface::DrawText(int x, int y, std::string_view utf8) {
    lines_.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " +
                     std::string(utf8));
}

void RecordingGridSurface::FillRect(const ui::Rect& r, const ui::Color& c) {
    lines_.push_back("fill " + RectText(r) + " " + ui::ColorName(c));
}

// No bitmap is looked up, so the answer is true for any id and size.
bool RecordingGridSurface::DrawBitmap(int x, int y, int id, int width, int height) {
    lines_.push_back("bitmap " + std::to_string(x) + "," + std::to_string(y) + " #" +
                     std::to_string(id) + " " + std::to_string(width) + "x" +
                     std::to_string(height));
    return true;
}

void RecordingGridSurface::DrawFocusRect(const ui::Rect& r) {
    lines_.push_back("focus " + RectText(r));
}

void RecordingGridSurface::DrawLine(int x1, int y1, int x2, int y2, const ui::Color& colour,
                                    int width) {
    lines_.push_back("line " + std::to_string(x1) + "," + std::to_string(y1) + "-" +
                     std::to_string(x2) + "," + std::to_string(y2) + " " + ui::ColorName(colour) +
                     " w" + std::to_string(width));
}

void RecordingGridSurface::FrameRect(const ui::Rect& r, const ui::Color& colour) {
    lines_.push_back("frame " + RectText(r) + " " + ui::ColorName(colour));
}

void RecordingGridSurface::DrawPanelImage(int x, int y, const PanelImage& image) {
    std::string line = "image " + std::to_string(x) + "," + std::to_string(y) + " #" +
                       std::to_string(image.bitmap_id);
    // Texts follow in their order, each in quotes; empty ones leave no trace in the line.
    for (const PanelText& t : image.texts)
        if (!t.text.empty()) line += " '" + t.text + "'";
    lines_.push_back(line);
}

void RecordingGridSurface::SelectFont(std::string_view face, double points) {
    // An empty face without a positive size resets to 9 points, the starting value, which measures
    // 12 units. An empty face with a size keeps that size for TextHeight, although the recorded
    // line says just the default.
    points_ = face.empty() && points <= 0 ? 9.0 : points;
    lines_.push_back(face.empty() ? std::string("font default")
                                  : "font " + std::string(face) + " " + Points(points));
}

// Depends on the last SelectFont alone, not on the text, and records no line.
int RecordingGridSurface::TextHeight(std::string_view) {
    return HeightOf(points_);
}

void RecordingGridSurface::DrawTextInRect(const ui::Rect& r, std::string_view text,
                                          unsigned flags) {
    char f[16];
    // Written with at least two hex digits: vertical centre plus single line gives f0x24, no flags
    // f0x00.
    std::snprintf(f, sizeof f, "f0x%02x", flags);
    lines_.push_back("textin " + RectText(r) + " " + f + " " + std::string(text));
}

// Recorded only: later calls keep the coordinates they were given, so their lines show logical
// positions, not moved ones.
void RecordingGridSurface::SetOrigin(int x, int y) {
    lines_.push_back("origin " + std::to_string(x) + "," + std::to_string(y));
}

void RecordingGridSurface::SetMapping(const ui::Rect& window, const ui::Rect& viewport) {
    lines_.push_back("mapping " + RectText(window) + " to " + RectText(viewport));
}

int RecordingGridSurface::HeightOf(double points) {
    // From 72 points to 96 units an inch: 9 points give exactly 12, 10 give 13.33, rounded to 13.
    return static_cast<int>(std::lround(points * 4.0 / 3.0));
}

} // namespace q3v::panel::app
