#include "panel/model/panel_bitmap.h"

#include <cstring>

namespace q3v::panel {

namespace {

// The wide pictures of the INPUT and OUTPUT columns; every other panel picture is 32 x 32.
bool is_wide(int id) {
    return (id >= 10070 && id <= 10082) || id == 218 || id == 219 ||
           (id >= 10060 && id <= 10069) || (id >= 10083 && id <= 10099);
}

bool present(const char* s) { return s && *s; }

} // namespace

bool PanelBitmapSize(int id, int& width, int& height) {
    if (id <= 0 || id >= 60000) return false;
    width = is_wide(id) ? 64 : 32;
    height = 32;
    return true;
}

int CPanelBitmap::LoadWithLabels(int id, const char* title, const char* left,
                                 const char* right, unsigned colour) {
    image_ = PanelImage{};
    int w = 0, h = 0;
    if (!PanelBitmapSize(id, w, h)) return 0;
    image_.bitmap_id = id;
    image_.width = w;
    image_.height = h;
    if (!title && !left && !right) return 1;

    // The title's band reaches down to the labels' (a line of the title font is 12 pixels).
    const Rect title_rect{4, 5, w - 3, h / 2 + 1};
    const int top = h / 2 + 2, bottom = h - 2;
    Rect left_rect{4, top, w - 4, bottom};
    Rect right_rect{3, top, w - 4, bottom};
    if (present(left) && present(right)) {
        size_t ll = std::strlen(left), rl = std::strlen(right);
        int x = w / 2;
        if (ll > rl) x = static_cast<int>(w * 0.6);
        else if (rl > ll) x = static_cast<int>(w * 0.4);
        left_rect = {4, top, x, bottom};
        right_rect = {x, top, w - 4, bottom};
    }
    // A title stays whole: without labels it may take the box's lower half for a second
    // line; beside labels it is set smaller while it is wider than its band.
    if (title) {
        const bool alone = !present(left) && !present(right);
        image_.texts.push_back({title, alone ? Rect{4, 5, w - 3, bottom} : title_rect, PanelFont::title,
                                kTextVCenter | (alone ? kTextWordBreak : kTextShrink), colour});
    }
    if (present(left))
        image_.texts.push_back(
            {left, left_rect, PanelFont::label, kTextVCenter | kTextEndEllipsis, colour});
    if (present(right))
        image_.texts.push_back({right, right_rect, PanelFont::label,
                                kTextRight | kTextVCenter | kTextEndEllipsis, colour});
    return 1;
}

} // namespace q3v::panel
