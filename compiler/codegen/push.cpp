// Pushing a call argument: widened or narrowed by its prototype, words high first, and
// structures word by word or copied into reserved stack space.
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/float_consts.h"
#include "compiler/codegen/func_address.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/operand.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {
namespace {

using namespace core;

constexpr std::uint8_t kMovw = 1, kAddw = 3, kSubw = 4, kMov = 10, kXch = 11, kIncw = 22,
                       kDecw = 23, kPush = 60, kPop = 61, kDbnz = 90, kCounts = 238;
constexpr std::uint32_t kAtDe = 4, kAtHl = 5;

void check(const char* text, ENode* node) {
    cg_check("cg_exp", text);
    node->w[0] = kInReg;
}

std::uint32_t pair_of(std::uint32_t byte) {
    return (byte - X) / 2;
}

void push_pair(std::uint32_t r) {
    cemit3(kPush, 1, r);
}

// The value's registers released once it is on the stack (a register variable stays).
void release(ENode* node) {
    if (node->w[0] == kInReg || node->w[0] == kRegSwapped) freereg(n_reg(node));
}

void push_char(ENode* node, int prototyped) {
    if (char_as_word() || !prototyped) {
        conv2int(node);
        cg_iload(node);
        push_pair(n_reg(node));
        return;
    }
    conv2char(node);
    const std::uint32_t s = node->w[0], r = n_reg(node);
    if ((s == kInReg || s == kRegVarOp) && (r == X || r == C || r == E || r == L)) {
        push_pair(pair_of(r));
        return;
    }
    cg_cregload(X, node);
    push_pair(AX);
}

void push_word(ENode* node) {
    if (node->w[0] != kRegVarOp) cg_iload(node);
    push_pair(n_reg(node));
}

// A long high word first: constants through a free pair, memory through AX, values in
// registers from their long register.
void push_long_reg(ENode* node);

void push_long(ENode* node) {
    const std::uint32_t s = node->w[0];
    if (is_icon(s)) {
        const std::uint32_t v = n_sym(node), lo = v & 0xFFFF, hi = v >> 16;
        ENode tmp;
        const std::uint32_t r = getreg(&tmp, kWord);
        if (lo == hi) {
            cemit4(kMovw, 1, r, v & 0xFFFF);
            push_pair(r);
            push_pair(r);
        } else {
            cemit4(kMovw, 1, r, hi);
            push_pair(r);
            cemit4(kMovw, 1, r, lo);
            push_pair(r);
        }
        freereg(r);
        return;
    }
    const bool memory = s == kIndirect || s == kSregVar || s == kShortDirect || s == kFrame ||
                        s == kStatic || s == kAbsolute || s == kSfr;
    if (memory) {
        if (s == kIndirect) isindex(node);
        const bool de = s == kIndirect && n_reg(node) == DE;
        const std::uint32_t ptr = s == kIndirect ? n_reg(node) : ~0u;
        use_reg(AX, node, kWord);
        emit_load(kMovw, AX, node, 2);
        if (de)
            for (int i = 0; i < 3; ++i)
                cemit3(kDecw, 1, DE);
        push_pair(AX);
        emit_load(kMovw, AX, node, 0);
        push_pair(AX);
        freereg(AX);
        if (ptr != ~0u) freereg(ptr);
        return;
    }
    if (s == kAddrConst && is_bank_ptr(n_type(node))) {
        // The bank word first, then the address.
        ENode tmp;
        const std::uint32_t r = getreg(&tmp, kWord);
        bank_word(r, n_sym(node));
        push_pair(r);
        freereg(r);
        cg_iload(node);
        push_pair(n_reg(node));
        freereg(n_reg(node));
        return;
    }
    nodereg_push();
    cg_lload(node);
    nodereg_pop();
    push_long_reg(node);
}

void push_float(ENode* node) {
    if (node->w[0] == kOpFloat) {
        const FloatWords f = float2hex(n_sym(node));
        use_reg(AX, node, kWord);
        cemit4(kMovw, 1, AX, f.high);
        push_pair(AX);
        cemit4(kMovw, 1, AX, f.low);
        push_pair(AX);
        freereg(AX);
        return;
    }
    if (node->w[0] != kRegVarOp) cg_lload(node);
    push_long_reg(node);
}

void push_bit(ENode* node) {
    if (is_icon(node->w[0])) {
        ENode tmp;
        const std::uint32_t r = getreg(&tmp, kWord);
        cemit4(kMovw, 1, r, n_sym(node) & 1);
        push_pair(r);
        freereg(r);
        return;
    }
    bit2int(node);
    if (node->w[0] == kRegSwapped) {
        cemit4(kXch, 0, A, X);
        node->w[0] = kInReg;
    }
    push_pair(n_reg(node));
}

void push_long_reg(ENode* node) {
    if (n_reg(node) == BCDE) {
        push_pair(DE);
        push_pair(BC);
    } else if (n_reg(node) == AXBC) {
        push_pair(BC);
        push_pair(AX);
    } else {
        check("cg_push: unknown long register", node);
        return;
    }
    freereg(n_reg(node));
}

bool named(std::uint32_t s) {
    return s == kSregVar || s == kShortDirect || s == kFrame || s == kStatic || s == kAbsolute;
}

// An object through DE: two bytes, or four with BC free (the words kept in BC and AX) or busy
// (read downwards from the last byte).
void push_through_de(std::uint32_t size) {
    auto word_up = [] {
        cemit4(kMov, 8, kAtDe, 0);
        cemit4(kXch, 0, A, X);
        cemit3(kIncw, 1, DE);
        cemit4(kMov, 8, kAtDe, 0);
    };
    if (size == 2) {
        word_up();
        push_pair(AX);
    } else if (isreg(BC) == kFree) {
        word_up();
        cemit4(kMovw, 30, BC, AX);
        cemit3(kIncw, 1, DE);
        word_up();
        push_pair(AX);
        push_pair(BC);
    } else {
        for (int i = 0; i < 3; ++i)
            cemit3(kIncw, 1, DE);
        for (int w = 0; w < 2; ++w) {
            if (w) cemit3(kDecw, 1, DE);
            cemit4(kMov, 8, kAtDe, 0);
            cemit4(kXch, 0, A, X);
            cemit3(kDecw, 1, DE);
            cemit4(kMov, 8, kAtDe, 0);
            cemit4(kXch, 0, A, X);
            push_pair(AX);
        }
    }
}

// The object copied byte by byte into stack space reserved below SP.
void push_by_copy(ENode* node, std::uint32_t size) {
    const std::uint32_t s = node->w[0];
    if (s == kIndirect && (n_reg(node) == AX || n_reg(node) == DE)) {
        // The copy reads SP through AX and writes through DE: the structure's address
        // (a ?: of structures leaves it in AX) waits in BC or HL.
        const std::uint32_t from = n_reg(node);
        const std::uint32_t to = isreg(BC) == kFree ? BC : isreg(HL) == kFree ? HL : ~0u;
        if (to == ~0u) {
            check("cg_push: no pair for the structure's address", node);
            return;
        }
        freereg(from);
        use_reg(to, node, kAddress);
        emit_pair_move(to, from);
        n_reg(node) = to;
        if (to == HL) hluseflag = 1;
    }
    cemit2(kMovw, 14);
    cemit4(kSubw, 1, AX, size);
    cemit2(kMovw, 13);
    cemit5(kCounts, 0, 0, 0, size);
    ENode dst;
    use_reg(DE, &dst, kAddress);
    cemit4(kMovw, 30, DE, AX);
    push_pair(HL);
    if (s == kFrame) {
        cemit4(kMovw, 29, AX, HL);
        cemit5(kAddw, 22, AX, n_ofs(node), n_sym(node));
        cemit4(kMovw, 30, HL, AX);
    } else if (s == kStatic) {
        cemit5(kMovw, 16, HL, n_sym(node), n_ofs(node));
    } else if (s == kAbsolute) {
        cemit4(kMovw, 1, HL, n_ofs(node));
    } else if (s == kIndirect) {
        const std::uint32_t r = n_reg(node);
        emit_pair_move(AX, r);
        if (n_ofs(node) != 0) cemit4(kAddw, 1, AX, n_ofs(node));
        cemit4(kMovw, 30, HL, AX);
        freereg(r);
    } else {
        check("cg_push: not implement struct assignment pid.", node);
        freereg(DE);
        return;
    }
    std::uint32_t counter = C;
    bool pushed_bc = false;
    if (isreg(C) != kFree) {
        if (isreg(B) == kFree) {
            counter = B;
        } else {
            push_pair(BC);
            pushed_bc = true;
        }
    }
    const bool a_busy = isreg(A) != kFree, x_busy = isreg(X) != kFree;
    if (a_busy) {
        if (x_busy)
            push_pair(AX);
        else
            cemit4(kMov, 18, X, A);
    }
    for (std::uint32_t left = size; left > 0;) {
        const std::uint32_t chunk = left < 256 ? left : 256;
        cemit4(kMov, 2, counter, chunk & 0xFF);
        cemit4(kMov, 8, kAtHl, 0);
        cemit3(kIncw, 1, HL);
        cemit4(kMov, 9, kAtDe, 0);
        cemit3(kIncw, 1, DE);
        cemit5(kDbnz, 4, counter, 1, static_cast<std::uint32_t>(-4));
        left -= chunk;
    }
    if (a_busy) {
        if (x_busy)
            cemit3(kPop, 1, AX);
        else
            cemit4(kMov, 0, A, X);
    }
    if (pushed_bc) cemit3(kPop, 1, BC);
    cemit3(kPop, 1, HL);
    freereg(DE);
}

void push_struct(ENode* node) {
    std::uint32_t size = typesize(n_type(node));
    const std::uint32_t s = node->w[0];
    if (size == 1) {
        settype(node, kTyUchar);
        push_char(node, 0);
        return;
    }
    if (s == kInReg || s == kRegSwapped) {
        // A structure of up to four bytes held in registers (a structure assignment from a
        // call's result, say) is pushed as the word or long of its size.
        const std::uint32_t as = size <= 2 ? kTyInt : kTyLong;
        settype(node, as);
        if (as == kTyInt)
            push_word(node);
        else
            push_long(node);
        return;
    }
    size = (size + 1) & ~1u;
    const bool small_named = named(s) && size < 8 && (s != kFrame || n_ofs(node) + size <= 254);
    if (small_named) {
        use_reg(AX, node, kWord);
        for (std::uint32_t w = size; w >= 2; w -= 2) {
            emit_load(kMovw, AX, node, w - 2);
            push_pair(AX);
        }
        freereg(AX);
        return;
    }
    if (s == kIndirect && (size == 2 || size == 4)) {
        isindex(node);
        const std::uint32_t ptr = n_reg(node);
        use_reg(AX, node, kWord);
        if (ptr == DE) {
            push_through_de(size);
        } else {
            for (std::uint32_t w = size; w >= 2; w -= 2) {
                emit_regi(kMovw, node, w - 2);
                push_pair(AX);
            }
        }
        freereg(AX);
        freereg(ptr);
        return;
    }
    push_by_copy(node, size);
}

} // namespace

void cg_push(ENode* node, int prototyped) {
    const std::uint32_t kind = cg_basename(node);
    if (kind == kTyField || kind == kTyUfield) cg_bfload(node);
    switch (cg_basename(node)) {
    case kTyChar:
    case kTyUchar:
        push_char(node, prototyped);
        break;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyEnum:
    case kTyArray:
        push_word(node);
        break;
    case kTyPointer:
    case kTyFunc:
        if (is_bank_ptr(n_type(node)))
            push_long(node);
        else
            push_word(node);
        break;
    case kTyLong:
    case kTyUlong:
        push_long(node);
        break;
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        push_float(node);
        break;
    case kTyBit:
        push_bit(node);
        break;
    case kTyInter: {
        const std::string name = n_sym(node) != 0 ? sym_name(n_sym(node)) : std::string();
        cg_error(547, name.empty() ? " " : name.c_str());
        return;
    }
    case kTyStruct:
    case kTyUnion:
        push_struct(node);
        break;
    default:
        check("cg_push: unknown type", node);
        return;
    }
    release(node);
}

} // namespace q3v::cg
