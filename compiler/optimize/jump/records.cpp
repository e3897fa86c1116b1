/*
 * Keeps position markers away from the 32-bit record access, where kPosUnknown would narrow to 0
 * and pass for a real position.
 */
#include "compiler/optimize/jump/records.h"

#include "compiler/optimize/state.h"
#include "compiler/optimize/window.h"

namespace q3v::jo {

bool record_at(Pos p, cg::OpRec& r) {
    if (p >= kPosUnknown) {
        r = {};
        return false;
    }
    return po::record_at(std::uint32_t(p), r);
}

void put_record(Pos p, const cg::OpRec& r) {
    if (p < kPosUnknown) cg::put_op(po::vmasm, std::uint32_t(p), r);
}

} // namespace q3v::jo
