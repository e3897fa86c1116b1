// The argument-load records of the calls and the removal of a push/pop pair that protected
// a register nobody wrote.
#include "compiler/codegen_static/calls.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/pushpop.h"

namespace q3v::cgs {

using namespace q3v::cg;
using namespace q3v::cg::op;

std::uint32_t cemitp(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                     std::uint32_t op3) {
    const std::uint32_t pos = cemit5(op, mode, op1, op2, op3);
    if (pos != 0) {
        OpRec r = get_op(oprfile, pos);
        r.flags |= kFlagArgLoad;
        put_op(oprfile, pos, r);
        if (winpos[0] == pos) winop[0].flags |= kFlagArgLoad;
    }
    return pos;
}

int checkwritereg(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos) {
    return pair_untouched(pair, pushpos, poppos, kStaticPushPop);
}

void drop_pushpop(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos) {
    if (checkwritereg(pair, pushpos, poppos) != 0) return;
    cmodify(pushpos, kEmpty, 0, 0, 0, 0);
    cmodify(poppos, kEmpty, 0, 0, 0, 0);
}

} // namespace q3v::cgs
