// The static model's emitter: records checked against the instruction table, stamped with
// the no-short-form flag, queued or written through the record window.
#include "compiler/codegen_static/static_model.h"

#include "compiler/codegen/record/optable.h"

namespace q3v::cgs {

using namespace q3v::cg;

namespace {

// Writes curop at the end of $30 and makes it the window's newest record.
std::uint32_t put_current() {
    const std::uint32_t pos = append_op(oprfile, curop);
    shiftbuf();
    winop[0] = curop;
    winpos[0] = pos;
    return pos;
}

} // namespace

std::uint32_t emit(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                   std::uint32_t op3) {
    if (op != 0 && !has_mode(op, mode)) {
        cg_check("emitter",
                 op_info(op) == nullptr ? "cemit: unknown opcode" : "cemit: unknown mode");
        return 0;
    }
    const OpRec rec{op, mode, op1, op2, op3, shortok == 0 ? 0x0800u : 0u};
    return emit_or_queue(rec, shortok, put_current);
}

} // namespace q3v::cgs
