/*
 * Supplies the base surface's fallbacks, which reduce lines and text boxes to FillRect and
 * DrawText, and a recorder that appends calls to calls_ instead of painting. The recorder
 * overrides the fallbacks too, so a line stays one Line entry rather than a series of fills. Dump
 * later prints the entries in call order, and some Call fields change meaning with the op.
 */
#include "ui/core/draw_surface.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace q3v::ui {

DrawSurface::~DrawSurface() = default;

void DrawSurface::DrawLine(int x1, int y1, int x2, int y2, const Color& c) {
    if (x1 == x2 || y1 == y2) {
        // The right and bottom edges of a fill are exclusive, so the + 1 takes in the end point:
        // (5,7) to (2,7) fills 2,7-6,8. Equal points give a single pixel.
        FillRect({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1}, c);
        return;
    }
    // A sloped line pixel by pixel (Bresenham).
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // dy is negative, so err balances the two axes. From (0,0) to (2,1), dx = 2, dy = -1 and err =
    // 1: the first pass steps both x and y, the second only x, giving pixels (0,0), (1,1), (2,1).
    int err = dx + dy;
    for (;;) {
        FillRect({x1, y1, x1 + 1, y1 + 1}, c);
        // Tested after the fill so that the end pixel is drawn as well.
        if (x1 == x2 && y1 == y2) break;
        // Taken once before either step: both conditions must see the same error, and both may
        // hold, which makes a diagonal move.
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

void DrawSurface::DrawTextBox(const Rect& r, std::string_view utf8, unsigned flags) {
    (void)flags;
    DrawText(r.left, r.top, utf8);
}

std::string ColorName(const Color& c) {
    // A system number of 0 or more wins over whatever r, g and b hold.
    if (c.system >= 0) return "sys:" + std::to_string(c.system);
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

void RecordingSurface::SetTextColor(const Color& c) {
    calls_.push_back({Op::TextColor, 0, 0, {}, c, {}, 0, 0, 0});
}

void RecordingSurface::SetBackColor(const Color& c) {
    calls_.push_back({Op::BackColor, 0, 0, {}, c, {}, 0, 0, 0});
}

void RecordingSurface::DrawText(int x, int y, std::string_view utf8) {
    calls_.push_back({Op::Text, x, y, {}, {}, std::string(utf8), 0, 0, 0});
}

void RecordingSurface::FillRect(const Rect& r, const Color& c) {
    calls_.push_back({Op::Fill, 0, 0, r, c, {}, 0, 0, 0});
}

bool RecordingSurface::DrawBitmap(int x, int y, int id, int width, int height) {
    // Returns before recording, so a missing bitmap leaves no trace in calls_.
    if (std::find(missing_.begin(), missing_.end(), id) != missing_.end()) return false;
    calls_.push_back({Op::Bitmap, x, y, {}, {}, {}, id, width, height});
    return true;
}

void RecordingSurface::DrawFocusRect(const Rect& r) {
    calls_.push_back({Op::FocusRect, 0, 0, r, {}, {}, 0, 0, 0});
}

void RecordingSurface::DrawLine(int x1, int y1, int x2, int y2, const Color& c) {
    // The rect holds the end points as given, not sorted, so right may be less than left.
    calls_.push_back({Op::Line, x1, y1, {x1, y1, x2, y2}, c, {}, 0, 0, 0});
}

void RecordingSurface::DrawTextBox(const Rect& r, std::string_view utf8, unsigned flags) {
    // The flags travel in `id`, which Dump prints in hex for this op.
    calls_.push_back({Op::TextBox, r.left, r.top, r, {}, std::string(utf8), static_cast<int>(flags), 0, 0});
}

bool DrawSurface::DrawPicture(const Rect&, std::string_view) { return false; }

bool RecordingSurface::DrawPicture(const Rect& r, std::string_view png) {
    // `id` carries the byte count. An empty picture is still recorded, though the result is false.
    calls_.push_back({Op::Picture, r.left, r.top, r, {}, {}, static_cast<int>(png.size()), 0, 0});
    return !png.empty();
}

namespace {
std::string RectText(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}
} // namespace

std::string RecordingSurface::Dump() const {
    std::string out;
    for (const Call& c : calls_) {
        const std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
        switch (c.op) {
        case Op::TextColor: out += "text-color " + ColorName(c.color); break;
        case Op::BackColor: out += "back-color " + ColorName(c.color); break;
        case Op::Text: out += "text " + at + " " + c.text; break;
        case Op::Fill: out += "fill " + RectText(c.rect) + " " + ColorName(c.color); break;
        case Op::Bitmap:
            out += "bitmap " + at + " #" + std::to_string(c.id);
            // The size is left out only when both are 0; one non-zero value prints both.
            if (c.width || c.height)
                out += " " + std::to_string(c.width) + "x" + std::to_string(c.height);
            break;
        case Op::FocusRect: out += "focus " + RectText(c.rect); break;
        case Op::Line: out += "line " + RectText(c.rect) + " " + ColorName(c.color); break;
        case Op::Picture:
            out += "picture " + RectText(c.rect) + " " + std::to_string(c.id) + " bytes";
            break;
        case Op::TextBox:
            out += "textbox " + RectText(c.rect) + " 0x" + [&] {
                char buf[16];
                std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(c.id));
                return std::string(buf);
            }() + " " + c.text;
            break;
        }
        out += '\n';
    }
    return out;
}

} // namespace q3v::ui
