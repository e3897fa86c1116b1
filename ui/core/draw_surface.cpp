#include "ui/core/draw_surface.h"

#include <algorithm>

namespace q3v::ui {

DrawSurface::~DrawSurface() = default;

std::string ColorName(const Color& c) {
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
    if (std::find(missing_.begin(), missing_.end(), id) != missing_.end()) return false;
    calls_.push_back({Op::Bitmap, x, y, {}, {}, {}, id, width, height});
    return true;
}

void RecordingSurface::DrawFocusRect(const Rect& r) {
    calls_.push_back({Op::FocusRect, 0, 0, r, {}, {}, 0, 0, 0});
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
            if (c.width || c.height)
                out += " " + std::to_string(c.width) + "x" + std::to_string(c.height);
            break;
        case Op::FocusRect: out += "focus " + RectText(c.rect); break;
        }
        out += '\n';
    }
    return out;
}

} // namespace q3v::ui
