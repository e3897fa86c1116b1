/*
 * Paints one list item through an abstract surface: colours, background, picture and text, then
 * the focus frame, all between one save and one restore.
 */
#include "ide/util/bitmap_list_draw.h"

namespace q3v::ide::util {

void DrawBitmapListItem(ListItemSurface& surface, const ListDrawItem& item,
                        const ListColours& colours, unsigned number, std::string_view text) {
    surface.SaveState();
    // A focus change alone skips this block, so the picture and text already on screen stay.
    if (item.index >= 0 && (item.action & (kOdaDrawEntire | kOdaSelect))) {
        const bool selected = item.state & kOdsSelected;
        const uint32_t fore = selected ? colours.highlight_text : colours.window_text;
        const uint32_t back = selected ? colours.highlight : colours.window;
        const uint32_t old_fore = surface.SetTextColor(fore);
        const uint32_t old_back = surface.SetBkColor(back);
        surface.FillSolidRect(item.rect, back);
        if (number != 0) {
            // A bitmap that does not load leaves the item without a picture.
            surface.DrawBitmap(number & 0xffff, 0, item.rect.top, kListBitmapSize,
                               kListBitmapSize);
        }
        surface.TextOut(kListTextX, item.rect.top + kListTextDown, text);
        surface.SetTextColor(old_fore);
        surface.SetBkColor(old_back);
    }
    // No index test here, so an empty list still shows its frame. It follows the fill, which would
    // otherwise paint over it.
    if (item.action & kOdaFocus) surface.DrawFocusRect(item.rect);
    surface.RestoreState();
}

} // namespace q3v::ide::util
