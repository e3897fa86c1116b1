/*
 * Keeps one function's frame sizes; bytes taken from reg_in_frame leave the other totals alone.
 */
#include "compiler/front/frame.h"

#include "compiler/front/parser.h"

namespace q3v::front {

FrameSizes frame;

void frame_reset() {
    frame = FrameSizes{};
}

void frame_take_register(std::uint32_t size) {
    if (frame.reg_in_frame >= size) {
        frame.reg_in_frame -= size;
        return;
    }
    // Nesting deeper than kDeclLevels is charged to the last level.
    std::uint32_t level = dclstkidx < kDeclLevels ? dclstkidx : kDeclLevels - 1;
    offstk[level] += size;
    frame.local += size;
    frame.max_local += size;
}

} // namespace q3v::front
