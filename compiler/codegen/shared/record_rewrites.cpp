// The record rewrites both models' record writers share.
#include "compiler/codegen/shared/record_rewrites.h"

#include "compiler/codegen/record/symbols.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/core/record_file.h"

namespace q3v::cg {
using namespace op;

std::uint32_t window_write(const OpRec& r) {
    shiftbuf();
    winop[0] = r;
    winpos[0] = append_op(oprfile, r);
    return winpos[0];
}

std::uint32_t window_write_plain(const OpRec& r) {
    winpos[0] = 0;
    return append_op(oprfile, r);
}

std::uint32_t put_line_record(const OpRec& rec) {
    const std::uint32_t end = core::vgetpos(oprfile);
    if (end > kRecWords) {
        const std::uint32_t last = end - kRecWords;
        const OpRec prev = get_op(oprfile, last);
        if (prev.op == kVar) {
            const SymbolDecl* s = symbol_at(prev.op1);
            if (s != nullptr && (s->storage & kStorageFixed) && s->number != 0) return 0;
        } else if (prev.op == kLine) {
            put_op(oprfile, last, rec);
            return last;
        }
    }
    return append_op(oprfile, rec);
}

bool shorten_or_drop(OpRec& c, bool short_ok) {
    if ((c.op == kMovw || c.op == kXchw) && (c.mode == 29 || c.mode == 30) && c.op1 == c.op2)
        return true;
    if ((c.op == kAddw || c.op == kSubw) && c.mode == 1 && short_ok) {
        const bool one = c.op2 == 1, minus = (c.op2 & 0xFFFF) == 0xFFFF;
        if (one || minus) {
            c.op = (one == (c.op == kAddw)) ? kIncw : kDecw;
            c.op2 = 0;
        }
        return false;
    }
    if ((c.op == kAdd || c.op == kSub) && (c.mode == 2 || c.mode == 3) && short_ok) {
        std::uint32_t& n = c.mode == 2 ? c.op2 : c.op3;
        const bool one = (n & 0xFF) == 1, minus = (n & 0xFF) == 0xFF;
        if (one || minus) {
            c.op = (one == (c.op == kAdd)) ? kInc : kDec;
            n = 0;
            if (c.mode == 2) c.mode = 4;
        }
        return false;
    }
    if ((c.op == kAnd || c.op == kOr || c.op == kXor) && (c.mode == 2 || c.mode == 3)) {
        const std::uint32_t n = (c.mode == 2 ? c.op2 : c.op3) & 0xFF;
        return c.op == kAnd ? n == 0xFF : n == 0;
    }
    return false;
}

bool volatile_object(std::uint32_t sym, bool reg_or_short) {
    const SymbolDecl* s = symbol_at(sym);
    if (s == nullptr || !(s->quals & kQualVolatile)) return false;
    return !reg_or_short || (s->storage & (kStorageRegister | kStorageShort)) != 0;
}

} // namespace q3v::cg
