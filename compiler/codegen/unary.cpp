// The one-operand arithmetic operators: negation, complement, increment and decrement, and
// the truth values of an int, a long and a bit. Each operator chooses its routine by the
// operand's type kind from one table.
#include "compiler/codegen/arith.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/const_fold.h"
#include "compiler/codegen/shared/field_sign.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"
#include "compiler/codegen/update.h"

#include <cstdio>

namespace q3v::cg {

using namespace core;
using namespace op;

std::uint32_t incdec_field_flag = 0;

namespace {

constexpr std::uint32_t kCharArith = 0x08;
constexpr std::uint32_t kSfrAbsolute = 0xFF20;
constexpr std::uint32_t kRtLsinc = rt::ls(rt::kInc), kRtLuinc = rt::lu(rt::kInc),
                        kRtLsdec = rt::ls(rt::kDec), kRtLudec = rt::lu(rt::kDec),
                        kRtLsrev = rt::ls(rt::kRev), kRtLurev = rt::lu(rt::kRev),
                        kRtLscom = rt::ls(rt::kCom), kRtLucom = rt::lu(rt::kCom),
                        kRtLsnot = rt::ls(rt::kNot), kRtLunot = rt::lu(rt::kNot);
using rt::kFdec, rt::kFinc, rt::kFrev;

bool char_arith() {
    return (blk().code_bits & kCharArith) != 0;
}

void type_error(const char* format, std::uint32_t a, std::uint32_t b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    cg_check("cg_exp", text);
}

// Kinds that share a routine: char, int-sized, long, floating, bit-field, bit, pointer.
enum class Cls { Char, Int, Long, Float, Field, Bit, Pointer, None };
Cls class_of(std::uint32_t kind) {
    switch (kind) {
    case kTyChar:
    case kTyUchar:
        return Cls::Char;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyEnum:
        return Cls::Int;
    case kTyLong:
    case kTyUlong:
        return Cls::Long;
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        return Cls::Float;
    case kTyField:
    case kTyUfield:
        return Cls::Field;
    case kTyBit:
        return Cls::Bit;
    case kTyPointer:
        return Cls::Pointer;
    default:
        return Cls::None;
    }
}

// ---- negation ----

// A constant's negation and complement are held as its type holds them: -1u is 0FFFFH.
void neg_const(ENode* n) {
    n_sym(n) = fit_to_kind(0u - n_sym(n), kind_of(n));
}

void cg_imin(ENode* n) {
    if (is_icon(n->w[0])) return neg_const(n);
    if (n->w[0] == kFrame && getautoofs(n) < 254) {
        use_reg(AX, n, kWord);
        cemit4(kMovw, 1, AX, 0);
        cemitloc(kSub, kAFrame, A, n_sym(n), n_ofs(n), 0);
        cemit4(kXch, 0, A, X);
        cemitloc(kSubc, kAFrame, A, n_sym(n), n_ofs(n), 1);
        set_in_reg(n, AX);
        return;
    }
    load_ax(n);
    for (int i = 0; i < 2; ++i) {
        cemit4(kXch, 0, A, X);
        cemit4(kXor, kRImm, A, 0xFF);
    }
    cemit3(kIncw, 1, AX);
}

// Operands that sub a,<operand> reaches directly.
bool alu_operand(ENode* n) {
    switch (n->w[0]) {
    case kShortDirect:
    case kSregVar:
    case kRegVarOp:
    case kRtArea:
    case kStatic:
    case kAbsolute:
        return true;
    case kSfr:
        return n_ofs(n) < kSfrAbsolute;
    case kFrame:
        return getautoofs(n) < 255;
    default:
        return false;
    }
}

void cg_cmin(ENode* n) {
    if (!char_arith()) {
        conv2int(n);
        cg_imin(n);
        return;
    }
    if (is_icon(n->w[0])) return neg_const(n);
    const std::uint32_t type = n_type(n);
    if (alu_operand(n)) {
        ENode a = *n;
        use_reg(A, &a, kByte);
        cemit4(kMov, kRImm, A, 0);
        op_aluc(kSub, n, 0);
        set_in_reg(&a, A);
        movnode(n, &a);
    } else {
        cg_cregload(A, n);
        cemit4(kXor, kRImm, A, 0xFF);
        cemit3(kInc, 4, A);
    }
    n_type(n) = type;
}

void cg_bmin(ENode* n) {
    // A one-bit value is its own negation.
    if (char_arith()) return;
    conv2int(n);
    cg_imin(n);
}

// ---- complement ----

void compl_const(ENode* n) {
    n_sym(n) = fit_to_kind(~n_sym(n), kind_of(n));
}

void cg_icompl(ENode* n) {
    if (is_icon(n->w[0])) return compl_const(n);
    load_ax(n);
    cemit4(kXor, kRImm, A, 0xFF);
    cemit4(kXch, 0, A, X);
    cemit4(kXor, kRImm, A, 0xFF);
    n->w[0] = kRegSwapped;
}

void cg_ccompl(ENode* n) {
    if (char_arith()) {
        if (is_icon(n->w[0])) return compl_const(n);
        const std::uint32_t type = n_type(n);
        cg_cregload(A, n);
        cemit4(kXor, kRImm, A, 0xFF);
        n_type(n) = type;
        return;
    }
    if (kind_of(n) == kTyUchar && !is_icon(n->w[0])) {
        // The complement of a value below 256 as an int: its high byte is all ones.
        cg_cregload(A, n);
        // The byte stays in A, now the low byte of the int.
        freereg(A);
        use_reg(AX, n, kWord);
        cemit4(kXor, kRImm, A, 0xFF);
        cemit4(kMov, kRImm, X, 0xFF);
        set_in_reg(n, AX);
        n->w[0] = kRegSwapped;
        settype(n, kTyInt);
        return;
    }
    conv2int(n);
    cg_icompl(n);
}

void cg_bcompl(ENode* n) {
    if (!char_arith()) {
        conv2int(n);
        cg_icompl(n);
        return;
    }
    cg_bload_node(n);
    cemit2(kNot1, 4);
    Pending p(true);
    carry_into_a(n);
}

} // namespace

void cg_min(ENode* node) {
    if (is_field_kind(kind_of(node))) cg_bfload(node);
    switch (class_of(kind_of(node))) {
    case Cls::Char:
        return cg_cmin(node);
    case Cls::Int:
        return cg_imin(node);
    case Cls::Long:
        return longunary(node, kRtLsrev, kRtLurev);
    case Cls::Float:
        return floatunary(node, kFrev);
    case Cls::Bit:
        return cg_bmin(node);
    default:
        type_error("cg_min ptype=%d", kind_of(node));
    }
}

void cg_compl(ENode* node) {
    if (is_field_kind(kind_of(node))) cg_bfload(node);
    switch (class_of(kind_of(node))) {
    case Cls::Char:
        return cg_ccompl(node);
    case Cls::Int:
        return cg_icompl(node);
    case Cls::Long:
        return longunary(node, kRtLscom, kRtLucom);
    case Cls::Bit:
        return cg_bcompl(node);
    default:
        type_error("cg_compl ptype=%d", kind_of(node));
    }
}

// ---- increment and decrement ----

namespace {

struct Step {
    bool inc, post;
};

// An object the increment can update: one in memory or a register variable.
bool object_state(std::uint32_t s) {
    return s == kRegVarOp || is_memory_state(s);
}

void cg_cincdec(const Step& st, ENode* n) {
    const std::uint8_t op = st.inc ? kInc : kDec, inverse = st.inc ? kDec : kInc;
    const std::uint32_t s = n->w[0];
    const std::uint32_t type = n_type(n);
    if (s == kRtArea) {
        cemit4(op, 3, 0, n_reg(n));
    } else if (s == kRegVarOp) {
        cemit3(op, 4, n_reg(n));
    } else if (s == kShortDirect || s == kSregVar) {
        cemit4(op, 3, n_sym(n), n_ofs(n));
    } else if (s == kSfr && n_ofs(n) < kSfrAbsolute) {
        cemit4(op, 6, n_sym(n), n_ofs(n));
    } else if (object_state(s)) {
        if (s == kIndirect) isindex(n);
        ENode v = *n;
        use_reg(A, &v, kByte);
        emit_load(kMov, A, n, 0);
        cemit3(op, 4, A);
        set_in_reg(&v, A);
        emit_store(kMov, &v, n, 0);
        if (s == kIndirect) freereg(n_reg(n));
        movnode(n, &v);
    } else {
        cg_error(306);
        return;
    }
    if (!st.post) return;
    Pending p;
    if (n->w[0] != kInReg) {
        ENode v = *n;
        use_reg(A, &v, kByte);
        if (n->w[0] == kRegVarOp)
            emit_byte_move(A, n_reg(n));
        else
            emit_load(kMov, A, n, 0);
        set_in_reg(&v, A);
        movnode(n, &v);
    }
    cemit3(inverse, 4, A);
    n_type(n) = type;
}

// A word object read into AX, stepped by `apply`, written back; the node then holds AX.
template <typename F> bool word_update(ENode* n, F apply) {
    const std::uint32_t s = n->w[0];
    if (!object_state(s)) {
        cg_error(306);
        return false;
    }
    if (s == kIndirect) isindex(n);
    ENode v = *n;
    use_reg(AX, &v, kWord);
    emit_load(kMovw, AX, n, 0);
    apply();
    set_in_reg(&v, AX);
    // The load through DE left DE on the high byte: the store runs downwards.
    if (s == kIndirect && n_reg(n) == DE) t_flag = 1;
    emit_store(kMovw, &v, n, 0);
    if (s == kIndirect) freereg(n_reg(n));
    movnode(n, &v);
    return true;
}

// The value of a postfix step on a word: the register variable or the stored copy in AX,
// then the inverse step.
template <typename F> void word_value(ENode* n, F inverse) {
    Pending p;
    if (n->w[0] == kRegSwapped) cg_xchg(n);
    if (n->w[0] == kRegVarOp) {
        ENode v = *n;
        use_reg(AX, &v, kWord);
        emit_pair_move(AX, n_reg(n));
        set_in_reg(&v, AX);
        movnode(n, &v);
    }
    inverse();
}

void cg_iincdec(const Step& st, ENode* n) {
    const std::uint8_t op = st.inc ? kIncw : kDecw, inverse = st.inc ? kDecw : kIncw;
    if (n->w[0] == kRegVarOp) {
        cemit3(op, 1, n_reg(n));
    } else if (!word_update(n, [&] { cemit3(op, 1, AX); })) {
        return;
    }
    if (st.post) word_value(n, [&] { cemit3(inverse, 1, AX); });
}

void cg_pincdec(const Step& st, ENode* n) {
    const std::uint32_t target = typ_load(n_type(n)).ref();
    const char* text = st.inc ? "++" : "--";
    const std::uint32_t size = type_kind(target) == kTyFunc ? 0 : typesize(target);
    if (size == 0) {
        cg_error(533, text);
        return;
    }
    if (size == 1) return cg_iincdec(st, n);
    const std::uint8_t op = st.inc ? kAddw : kSubw, inverse = st.inc ? kSubw : kAddw;
    if (n->w[0] == kRegVarOp && size <= 4) {
        for (std::uint32_t i = 0; i < size; ++i)
            cemit3(st.inc ? kIncw : kDecw, 1, n_reg(n));
    } else if (!word_update(n, [&] { cemit4(op, 1, AX, size); })) {
        return;
    }
    if (st.post) word_value(n, [&] { cemit4(inverse, 1, AX, size); });
}

// The stored value is still in the argument bytes 0-3 (the store read it from there): the
// node names them again for the inverse step of a postfix operator (before any pending
// records: releasing a node drops them).
void area_again(ENode* n) {
    if (n->w[0] == kRtArea && n_reg(n) == RTL0) return;
    freenode(n);
    use_pair(RTL0, n, kHalf);
    n->w[0] = kRtArea;
    n_reg(n) = RTL0;
    n_ofs(n) = 0;
}

// AX:BC stepped by one: the carry of the low word reaches BC.
void long_step(bool inc) {
    const std::uint32_t label = getlabel();
    cemitf(inc ? kAddw : kSubw, 1, AX, 1, 0);
    cemit3(kBnc, 5, label);
    cemit3(inc ? kIncw : kDecw, 1, BC);
    cemit3(kLabel, 5, label);
}

void cg_lincdec(const Step& st, ENode* n) {
    const bool sgn = kind_of(n) == kTyLong;
    const std::uint32_t ptr = pointer_of(n);
    const bool de = ptr == DE;
    ENode copy = *n;
    if (n->w[0] != kRtArea) {
        cg_lload(n);
        keep_pointer(&copy, ptr);
    }
    if (n->w[0] == kRtArea) {
        longunary(n, st.inc ? kRtLsinc : kRtLuinc, st.inc ? kRtLsdec : kRtLudec);
        if (de) t_flag = 1;
        cg_assign(&copy, n);
        movnode(n, &copy);
        if (st.post) {
            area_again(n);
            Pending p;
            const std::uint32_t back =
                st.inc ? (sgn ? kRtLsdec : kRtLudec) : (sgn ? kRtLsinc : kRtLuinc);
            cemit3(kRtcall, 0, back);
        }
        return;
    }
    long_step(st.inc);
    if (de) t_flag = 1;
    cg_assign(&copy, n);
    movnode(n, &copy);
    if (!st.post) return;
    Pending p;
    cg_lload(n);
    long_step(!st.inc);
}

void cg_fincdec(const Step& st, ENode* n) {
    ENode copy = *n;
    keep_pointer(&copy, pointer_of(n));
    into_long_area(n);
    floatunary(n, st.inc ? kFinc : kFdec);
    cg_assign(&copy, n);
    movnode(n, &copy);
    if (!st.post) return;
    area_again(n);
    Pending p;
    cemit3(kRtcall, 0, st.inc ? kFdec : kFinc);
}

// The bit mask of a field width, 0 to 16.
constexpr std::uint32_t kBitMask[17] = {0,     1,      3,      7,      0xF,   0x1F,
                                        0x3F,  0x7F,   0xFF,   0x1FF,  0x3FF, 0x7FF,
                                        0xFFF, 0x1FFF, 0x3FFF, 0x7FFF, 0xFFFF};

void cg_bincdec(const Step& st, ENode* n);

void cg_bfincdec(const Step& st, ENode* n) {
    const Field f = field_of(n_type(n));
    const bool sign = core::field_is_signed(core::typ_load(n_type(n)));
    if (f.width == 1 && (n->w[0] == kShortDirect || n->w[0] == kSregVar)) {
        ENode one;
        make_icon(&one, 1, kTyInt);
        cg_exmove(kOpXorAssign, n, &one);
        if (!st.post) return;
        Pending p(true);
        cg_bload_node(n);
        cemit2(kNot1, 4);
        carry_into_a(n);
        if (sign) {
            // A signed one-bit field's value is 0 or -1, not a bit.
            cemit4(kAnd, kRImm, A, 1);
            emit_field_sign(1, true);
            settype(n, core::kTyChar);
        }
        return;
    }
    const std::uint32_t ptr = pointer_of(n);
    const bool byte = f.in_byte();
    ENode dst = *n;
    cg_bfload(n);
    keep_pointer(&dst, ptr);
    {
        // The value is in A or AX now: one step of its width.
        const std::uint8_t op = byte ? (st.inc ? kInc : kDec) : (st.inc ? kIncw : kDecw);
        cemit3(op, byte ? 4 : 1, byte ? A : AX);
    }
    if (ptr == DE) incdec_field_flag = t_flag = 1;
    ENode keep = dst;
    cg_assign(&dst, n);
    incdec_field_flag = 0;
    // The stepped value is spent; releasing only its register keeps the pending move of DE
    // back onto the field (releasing the node would drop it).
    const bool in_memory = is_memory_state(dst.w[0]);
    if (in_memory && holds_reg(n->w[0])) freereg(n_reg(n));
    movnode(n, &dst);
    n_type(n) = n_type(&keep);
    // A whole byte or word was stored as it stood: the register holds the new value.
    if (!st.post && !in_memory && n->w[0] == kInReg) {
        settype(n, core::field_value_kind(core::typ_load(n_type(&keep))));
        return;
    }
    // The value: the field read again from where it was stored (read later, through a
    // pointer the store left on the field's byte, it would be a byte too far).
    if (!in_memory) {
        if (holds_reg(n->w[0])) freereg(n_reg(n));
        *n = keep;
    }
    Pending p;
    // A whole byte in the unit's second byte was stored as a plain byte through DE, which the
    // load left on that byte: back onto the unit, where the field's read starts.
    if (ptr == DE && byte && f.width == 8 && f.byte != 0 && n->w[0] == kIndirect &&
        n_reg(n) == DE)
        cemit3(kDecw, kPair, DE);
    cg_bfload(n);
    if (!st.post) return;
    const std::uint32_t mask = kBitMask[f.width > 16 ? 16 : f.width];
    // The step undone wraps within the field's width, and a signed field's sign is extended
    // again.
    if (byte) {
        cemit3(st.inc ? kDec : kInc, 4, A);
        cemit4(kAnd, kRImm, A, mask);
        if (sign) emit_field_sign(f.width, true);
        return;
    }
    cemit3(st.inc ? kDecw : kIncw, 1, AX);
    if ((mask & 0xFF) < 0xFF) {
        cemit4(kXch, 0, A, X);
        cemit4(kAnd, kRImm, A, mask & 0xFF);
        cemit4(kXch, 0, A, X);
    }
    cemit4(kAnd, kRImm, A, mask >> 8);
    if (sign) emit_field_sign(f.width, false);
}

void cg_bincdec(const Step& st, ENode* n) {
    ENode bit = *n;
    ENode two;
    make_icon(&two, 2, kTyInt);
    cg_bstore(n, &two);
    if (!st.post) return;
    freenode(n);
    *n = bit;
    Pending p(true);
    cg_bload_node(n);
    cemit2(kNot1, 4);
    carry_into_a(n);
}

} // namespace

void cg_incdec(std::uint32_t opcode, ENode* node) {
    if (opcode != kOpPreInc && opcode != kOpPreDec && opcode != kOpPostInc &&
        opcode != kOpPostDec) {
        cg_fatal("Illegal operand.");
    }
    const Step st{opcode == kOpPreInc || opcode == kOpPostInc,
                  opcode == kOpPostInc || opcode == kOpPostDec};
    const std::uint32_t keep = aryoptflag;
    aryoptflag |= 0x01;
    // The pointer settles in DE or HL before a copy of the operand is kept for the store.
    if (node->w[0] == kIndirect) isindex(node);
    switch (class_of(kind_of(node))) {
    case Cls::Char:
        cg_cincdec(st, node);
        break;
    case Cls::Int:
        cg_iincdec(st, node);
        break;
    case Cls::Long:
        cg_lincdec(st, node);
        break;
    case Cls::Float:
        cg_fincdec(st, node);
        break;
    case Cls::Field:
        cg_bfincdec(st, node);
        break;
    case Cls::Bit:
        cg_bincdec(st, node);
        break;
    case Cls::Pointer:
        cg_pincdec(st, node);
        break;
    default:
        type_error("cg_incdec opr=%d ptype=%d", opcode, kind_of(node));
    }
    aryoptflag = keep;
}

// ---- truth values ----

void cg_itruth(ENode* node, int sense) {
    if (is_icon(node->w[0])) {
        const bool zero = n_sym(node) == 0;
        make_icon(node, sense ? zero : !zero, kTyInt);
        return;
    }
    if (node->w[0] == kIndirect) isindex(node);
    if (node->w[0] == kIndirect && n_reg(node) == HL) {
        const std::uint32_t keep = aryoptflag;
        aryoptflag |= kAryByteWise;
        ENode v = *node;
        use_reg(AX, &v, kWord);
        cemit4(kMov, kAMem, kMemHlN, n_ofs(node));
        cemit4(kOr, kAMem, kMemHlN, n_ofs(node) + 1);
        aryoptflag = keep;
        freereg(HL);
        set_in_reg(&v, AX);
        movnode(node, &v);
    } else if (node->w[0] == kFrame && getautoofs(node) < 254 &&
               type_kind(n_type(node)) != kTyArray) {
        // (A frame array stands for its address, which the load below forms.)
        ENode v = *node;
        use_reg(AX, &v, kWord);
        cemitloc(kMov, kAFrame, A, n_sym(node), n_ofs(node), 0);
        cemitloc(kOr, kAFrame, A, n_sym(node), n_ofs(node), 1);
        set_in_reg(&v, AX);
        movnode(node, &v);
    } else {
        // An address with an offset still to add (&a[1] of a frame array) is tested whole,
        // and the 0 or 1 takes no offset with it.
        load_ax(node);
        fold_offset(node, "cg_itruth: Illegal offset");
        cemit4(kOr, kAR, A, X);
    }
    n_ofs(node) = 0;
    const std::uint32_t label = getlabel();
    cemit4(kMovw, 1, AX, 0);
    cemit3(sense ? kBnz : kBz, 5, label);
    cemit3(kInc, 4, X);
    cemit3(kLabel, 5, label);
    settype(node, kTyInt);
}

void cg_lnot(ENode* node) {
    if (is_icon(node->w[0])) {
        make_icon(node, n_sym(node) == 0, kTyInt);
        return;
    }
    ax_answer_call(node, kRtLsnot, kRtLunot, false);
}

void cg_btruth(ENode* node, int sense) {
    if (is_icon(node->w[0])) {
        const bool set = (n_sym(node) & 1) != 0;
        make_icon(node, sense ? !set : set, kTyInt);
        return;
    }
    bit_operand(node);
    if (node->w[0] == kInReg) cg_bload_node(node);
    const std::uint32_t label = getlabel();
    ENode v = *node;
    const std::uint32_t r = getreg(&v, kByte);
    // The bit instructions reach short-direct and SFR bits; anything else goes through CY.
    const std::uint32_t s = node->w[0];
    const bool named = s == kSfr || s == kBitVar || s == kShortDirect || s == kSregVar;
    if (!named && s != kInCarry) cg_bload_node(node);
    cemit4(kMov, kRImm, r, 0);
    if (named)
        cemit5(sense ? kBt : kBf, s == kSfr ? 1 : 0, n_sym(node), bit_address(node), label);
    else
        cemit3(sense ? kBc : kBnc, 5, label);
    cemit3(kInc, 4, r);
    cemit3(kLabel, 5, label);
    set_in_reg(&v, r);
    movnode(node, &v);
    settype(node, kTyChar);
}

} // namespace q3v::cg
