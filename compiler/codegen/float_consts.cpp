#include "compiler/codegen/float_consts.h"

#include "compiler/codegen/expr_walk.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"

namespace q3v::cg {

std::uint32_t putfval(std::uint32_t lo, std::uint32_t hi) {
    std::uint8_t bytes[8];
    core::store_le(bytes, 4, lo);
    core::store_le(bytes + 4, 4, hi);
    const int sym = core::current_vmsym();
    const std::uint32_t pos = core::v_alloc(sym, 8);
    core::vput(sym, pos, bytes, 8);
    return pos;
}

std::uint32_t putfval(const fp::FpDouble& d) {
    return putfval(d.lo, d.hi);
}

fp::FpDouble getdval(std::uint32_t pos) {
    std::uint8_t bytes[8] = {};
    if (pos != 0) core::vget(core::current_vmsym(), pos, bytes, 8);
    return {core::load_le(bytes, 4), core::load_le(bytes + 4, 4)};
}

std::uint32_t getfval(std::uint32_t pos) {
    return float_bits(pos);
}

FloatWords float2hex(std::uint32_t pos) {
    FloatWords w{};
    float2hex(pos, w.low, w.high);
    return w;
}

} // namespace q3v::cg
