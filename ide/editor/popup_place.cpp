/*
 * Computes pop-up positions and hint widths from plain numbers, without touching a window or
 * keeping state.
 */
#include "ide/editor/popup_place.h"

#include <algorithm>

namespace q3v::ide {

PopupSpot PlacePopup(PopupKind kind, int caretX, int caretTop, int lineHeight, int width,
                     int height, const PopupArea& area) {
    PopupSpot s;
    const int below = caretTop + lineHeight;
    s.y = below + height <= area.bottom ? below : caretTop - height;
    if (caretX + width <= area.right) s.x = caretX;
    else if (kind == PopupKind::list) s.x = caretX - width;
    else s.x = caretX > (area.left + area.right) / 2 ? caretX - width : caretX;
    return s;
}

// With 30 bytes and an average width of 8 the result is 7 * 30 = 210; with 20 bytes, 140 is raised
// to 150.
int HintWidth(int averageCharWidth, size_t prototypeBytes) {
    const int w = std::max(averageCharWidth, 1);
    return std::max(150, (w - 1) * int(prototypeBytes));
}

} // namespace q3v::ide
