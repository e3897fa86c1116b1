// Drawing one item of the bitmap list box: a 16 x 16 picture at the left edge and the
// item's text beside it, in the window's or the selection's colours, and the focus frame.
// Plain C++ on a small surface, so the calls can be recorded; the list box's window paints
// them with Qt.
#pragma once

#include "ide/util/app_util.h"

#include <cstdint>
#include <string_view>

namespace q3v::ide::util {

// What to draw (the draw action) and the item's state.
enum ListDrawAction : unsigned { kOdaDrawEntire = 1, kOdaSelect = 2, kOdaFocus = 4 };
enum ListItemState : unsigned { kOdsSelected = 1 };

struct ListDrawItem {
    int index = -1;
    unsigned action = 0;
    unsigned state = 0;
    Rect rect;
};

// The system colours the item uses, 0xRRGGBB.
struct ListColours {
    uint32_t window_text = 0x000000;
    uint32_t window = 0xffffff;
    uint32_t highlight_text = 0xffffff;
    uint32_t highlight = 0x000080;
};

class ListItemSurface {
public:
    virtual ~ListItemSurface() = default;
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;
    // Each answers the colour it replaces.
    virtual uint32_t SetTextColor(uint32_t colour) = 0;
    virtual uint32_t SetBkColor(uint32_t colour) = 0;
    virtual void FillSolidRect(const Rect& rect, uint32_t colour) = 0;
    // The bitmap resource `id` at (x, y), cx by cy; false when it does not load.
    virtual bool DrawBitmap(unsigned id, int x, int y, int cx, int cy) = 0;
    // Unclipped text with its top left at (x, y).
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual void DrawFocusRect(const Rect& rect) = 0;
};

constexpr int kListBitmapSize = 16;
constexpr int kListTextX = 20;
constexpr int kListTextDown = 3;
// The horizontal extent an item's text needs: its width plus the picture column.
constexpr int kListExtentMargin = 21;

// `number`: the item's bitmap resource identifier (its low 16 bits), 0 for none.
void DrawBitmapListItem(ListItemSurface& surface, const ListDrawItem& item,
                        const ListColours& colours, unsigned number, std::string_view text);

} // namespace q3v::ide::util
