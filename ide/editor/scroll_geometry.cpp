/*
 * Both functions are plain arithmetic on their arguments and touch no bar or view: the caller
 * applies the placement or the column it gets back.
 */
#include "ide/editor/scroll_geometry.h"

#include "ide/editor/column_geometry.h"

#include <algorithm>

namespace q3v::ide {

VScrollPlacement PlaceVScroll(int visibleLines, int extraRows, int rows, int topLineNo,
                              int hiddenRows, bool topIsFirstLine) {
    VScrollPlacement v;
    v.info.min = 0;
    v.info.max = std::min(kVScrollLimit, std::max(0, visibleLines - 1 + extraRows));
    v.info.page = rows;
    // A document of one or two visible lines stays at position 0.
    int p = visibleLines - 1 > 1 ? topLineNo + hiddenRows : 0;
    if (visibleLines >= kVScrollLimit) {
        // The 64-bit product cannot overflow for long documents. With 40001 visible lines and p =
        // 1000 the quotient is 817, the mask leaves 768, and both lastThumb and the bar's position
        // become 767.
        const int64_t scaled = int64_t(p) * kVScrollScale / (visibleLines - 1);
        p = int(uint32_t(scaled) & kVScrollMask);
        if (p == 0) p = 1;
        v.scaled = true;
        v.lastThumb = p - 1;
    }
    // A bar shows a position before its range as its first one.
    v.info.pos = std::max(0, p - 1);
    v.disableNoScroll = topIsFirstLine && v.info.max < v.info.page;
    return v;
}

int HScrollTarget(int code, int position, int leftColumn, int pageColumns) {
    const int page = std::max(0, pageColumns - 1);
    switch (code) {
    case ui::kSbPageUp:
        return std::max(0, leftColumn - page);
    case ui::kSbPageDown:
        return std::min(leftColumn + page, kLastScrollColumn);
    case ui::kSbThumbTrack:
        return position;
    case ui::kSbTop:
        return 0;
    case ui::kSbBottom:
        // The last page: the final column at the right edge.
        return std::max(0, kLastScrollColumn - page);
    default:
        return -1;
    }
}

} // namespace q3v::ide
