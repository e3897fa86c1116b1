#include "ide/util/bitmap_list_draw.h"

namespace q3v::ide::util {

using q3v::ui::Color;

void DrawBitmapListItem(q3v::ui::DrawSurface& surface, const ListDrawItem& item,
                        unsigned number, std::string_view text) {
    if (item.index >= 0 && (item.action & (kOdaDrawEntire | kOdaSelect))) {
        const bool selected = item.state & kOdsSelected;
        const Color back = Color::System(selected ? q3v::ui::kColorHighlight : q3v::ui::kColorWindow);
        surface.SetTextColor(
            Color::System(selected ? q3v::ui::kColorHighlightText : q3v::ui::kColorWindowText));
        surface.SetBackColor(back);
        surface.FillRect(item.rect, back);
        const int x0 = item.rect.left;
        // A bitmap that does not load leaves the item without a picture.
        if (number != 0)
            surface.DrawBitmap(x0, item.rect.top, int(number & 0xffff), kListBitmapSize,
                               kListBitmapSize);
        surface.DrawText(x0 + kListTextX, item.rect.top + kListTextDown, text);
    }
    if (item.action & kOdaFocus) surface.DrawFocusRect(item.rect);
}

} // namespace q3v::ide::util
