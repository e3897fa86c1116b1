// Drawing one item of the bitmap list box: a 16 x 16 picture at the box's left edge and the
// item's text beside it, in the window's or the selection's colours, and the focus frame.
// Plain C++ on a DrawSurface, so the calls can be recorded.
#pragma once

#include "ui/core/draw_surface.h"

#include <string_view>

namespace q3v::ide::util {

// What to draw (the draw action) and the item's state.
enum ListDrawAction : unsigned { kOdaDrawEntire = 1, kOdaSelect = 2, kOdaFocus = 4 };
enum ListItemState : unsigned { kOdsSelected = 1 };

struct ListDrawItem {
    int index = -1; // -1: an empty box, which draws its focus frame only
    unsigned action = 0;
    unsigned state = 0;
    // The item's rectangle; its left edge is the box's x = 0 at the present scroll position.
    q3v::ui::Rect rect;
};

constexpr int kListBitmapSize = 16;
constexpr int kListTextX = 20;
constexpr int kListTextDown = 3;
// The horizontal extent an item's text needs: its width plus the picture column.
constexpr int kListExtentMargin = 21;

// `number`: the item's bitmap resource identifier (its low 16 bits), 0 for none.
void DrawBitmapListItem(q3v::ui::DrawSurface& surface, const ListDrawItem& item,
                        unsigned number, std::string_view text);

} // namespace q3v::ide::util
