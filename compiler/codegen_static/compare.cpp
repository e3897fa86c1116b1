// The six relations of the static model as 0/1 values and as conditional jumps: the
// dispatch by type, the zero tests they reduce to, relations of bits (decided by a constant,
// combined in CY, or ordered as two bits in A) and relations of two constants.
#include "compiler/codegen_static/compare.h"

#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/relation_table.h"
#include "compiler/codegen/shared/walk.h"

#include <cstdio>

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

std::uint32_t mirror(std::uint32_t op) {
    return relation_row(op).mirror;
}
bool in_register(const ENode* n) {
    return n->w[0] == kDInReg;
}
bool zero_const(const ENode* n) {
    return const_of(n, 0);
}
bool bit_const(const ENode* n, std::uint32_t v) {
    return iscon(n) && (d_val(const_cast<ENode*>(n)) & 1) == v;
}

// == and != with the constant 0 on one side: the other operand, moved into l, and the sense
// of its zero test (1: not zero).
bool zero_test(std::uint32_t op, ENode* l, ENode* r, int& sense) {
    if (op != kOpEq && op != kOpNe) return false;
    if (!zero_const(l) && !zero_const(r)) return false;
    if (zero_const(l)) movnode(l, r);
    sense = op == kOpNe ? 1 : 0;
    return true;
}

// The bit relations a constant decides or reduces to one bit's test.
enum class BitFold { None, True, False, Test };
struct BitFolded {
    BitFold how = BitFold::None;
    ENode* bit = nullptr; // the operand tested
    int sense = 0;        // 1: the relation holds when the bit is 1
};

BitFolded fold_bits(std::uint32_t op, ENode* l, ENode* r) {
    const bool l0 = bit_const(l, 0), l1 = bit_const(l, 1);
    const bool r0 = bit_const(r, 0), r1 = bit_const(r, 1);
    if ((l0 && op == kOpLe) || (l1 && op == kOpGe) || (r1 && op == kOpLe) || (r0 && op == kOpGe))
        return {BitFold::True, l0 || l1 ? r : l, 0};
    if ((l1 && op == kOpLt) || (l0 && op == kOpGt) || (r0 && op == kOpLt) || (r1 && op == kOpGt))
        return {BitFold::False, l0 || l1 ? r : l, 0};
    if (!l0 && !l1 && !r0 && !r1) return {};
    ENode* other = l0 || l1 ? r : l;
    const bool zero = l0 || r0;
    // <=, >=, == against 0 hold when the bit is 0, against 1 when it is 1; !=, <, > the
    // other way round.
    const bool eq_like = op == kOpLe || op == kOpGe || op == kOpEq;
    return {BitFold::Test, other, eq_like != zero ? 1 : 0};
}

// The steps that test A = 2 * first + second for an ordered relation: dec A, or cmp A,#2,
// then the branch taken when the relation holds.
struct BitOrderRow {
    std::uint32_t op;
    bool dec;
    std::uint8_t branch;
};
constexpr BitOrderRow kBitOrder[] = {
    {kOpLt, true, kBz},
    {kOpGt, false, kBz},
    {kOpLe, false, kBnz},
    {kOpGe, true, kBnz},
};
const BitOrderRow& bit_order_row(std::uint32_t op) {
    for (const BitOrderRow& row : kBitOrder)
        if (row.op == op) return row;
    cg_fatal("Illegal bit operation");
}
void bit_order_test(const BitOrderRow& row) {
    if (row.dec)
        cemit3(kDec, kByteReg, kA);
    else
        cemit4(kCmp, kRImm, kA, 2);
}

void const_result(ENode* l, ENode* other, std::uint32_t v) {
    freenode(other);
    make_const(l, v);
    settype(l, kTyInt);
}

// Where a bit lands: into CY (through A for a bit in a register).
void into_carry(ENode* n) {
    cg_bload(n);
}

std::int64_t const_value(ENode* n, bool& is_unsigned) {
    const std::uint32_t k = cg_tname(n);
    const std::uint32_t v = d_val(n);
    is_unsigned = true;
    switch (k) {
    case kTyUchar:
        return v & 0xFF;
    case kTyUshort:
    case kTyUint:
    case kTyPointer:
        return v & 0xFFFF;
    case kTyField:
    case kTyUfield:
    case kTyBit:
        return v;
    case kTyChar:
        is_unsigned = false;
        return static_cast<std::int8_t>(v & 0xFF);
    case kTyShort:
    case kTyInt:
    case kTyEnum:
        is_unsigned = false;
        return static_cast<std::int16_t>(v & 0xFFFF);
    default:
        is_unsigned = false;
        return static_cast<std::int32_t>(v);
    }
}

bool holds(std::uint32_t op, std::int64_t a, std::int64_t b) {
    switch (op) {
    case kOpLt:
        return a < b;
    case kOpGt:
        return a > b;
    case kOpLe:
        return a <= b;
    case kOpGe:
        return a >= b;
    case kOpEq:
        return a == b;
    default:
        return a != b;
    }
}

// The bit relations' jump form after the folds.
void bit_jump(std::uint32_t op, std::uint32_t label, ENode* l, ENode* r) {
    if (!is_relation_op(op)) cg_fatal("Illegal bit operation");
    const BitFolded f = fold_bits(op, l, r);
    switch (f.how) {
    case BitFold::True:
        freenode(f.bit);
        cg_jmp(label);
        return;
    case BitFold::False:
        freenode(f.bit);
        return;
    case BitFold::Test:
        cg_btstjmp(f.bit, f.sense, label);
        return;
    case BitFold::None:
        break;
    }
    if (op == kOpEq || op == kOpNe) {
        cg_genbcmp(l, r);
        cemit3(op == kOpEq ? kBnc : kBc, kBranch, label);
        return;
    }
    const BitOrderRow& row = bit_order_row(order_bits(op, l, r));
    freereg(kA);
    bit_order_test(row);
    cemit3(row.branch, kBranch, label);
}

} // namespace

void cg_genbcmp(ENode* l, ENode* r) {
    if (l->w[0] == kDCarry || r->w[0] == kDCarry) {
        rel_check("cg_genbcmp: unknown bit node");
        return;
    }
    bool left_cy;
    if (in_register(l) && in_register(r))
        left_cy = in_a(l) && !in_a(r);
    else
        left_cy = in_register(l) || !in_register(r);
    ENode* cy = left_cy ? l : r;
    ENode* other = left_cy ? r : l;
    into_carry(cy);
    bitop(kXor1, other);
    if (cy != l) movnode(l, cy);
    l->w[0] = kDCarry;
    settype(l, kTyBit);
}

std::uint32_t order_bits(std::uint32_t op, ENode* l, ENode* r) {
    const bool lr = in_register(l), rr = in_register(r);
    if (lr || rr) {
        ENode* to_a = nullptr;
        ENode* to_cy = nullptr;
        if (lr != rr) {
            to_a = lr ? l : r;
            to_cy = lr ? r : l;
        } else if (in_a(l) && !in_a(r)) {
            to_a = r;
            to_cy = l;
        } else {
            to_a = l;
            to_cy = r;
        }
        if (to_a == r) op = mirror(op);
        into_carry(to_cy);
        cg_cregload(kA, to_a);
        cemit4(kRolc, kByteReg, kA, 1);
        cemit4(kAnd, kRImm, kA, 3);
    } else {
        use_reg(kA, l, kTagByte);
        cemit4(kMov, kRImm, kA, 0);
        into_carry(l);
        cemit4(kRolc, kByteReg, kA, 1);
        into_carry(r);
        cemit4(kRolc, kByteReg, kA, 1);
    }
    assreg(kA, l, kTagByte);
    return op;
}

void cg_compare(std::uint32_t op, ENode* l, ENode* r) {
    if (iscon(l) && iscon(r)) return exp_opt(op, 0, l, r);
    field_operand(l);
    field_operand(r);
    switch (rel_class(cg_tname(l))) {
    case RelClass::Byte:
        return cg_ccompare(op, l, r);
    case RelClass::Word:
        return cg_icompare(op, l, r);
    case RelClass::Bit:
        return cg_bcompare(op, l, r);
    default: {
        char text[80];
        std::snprintf(text, sizeof text, "cg_compare opr=%u ltype=%u rtype=%u", op, cg_tname(l),
                      cg_tname(r));
        rel_check(text);
    }
    }
}

void cg_icompare(std::uint32_t op, ENode* l, ENode* r) {
    int sense = 0;
    if (zero_test(op, l, r, sense)) return cg_inot(l, sense == 1 ? 0 : 1);
    value_from_branch(l, word_relation(op, l, r), false);
}

void cg_ccompare(std::uint32_t op, ENode* l, ENode* r) {
    int sense = 0;
    if (zero_test(op, l, r, sense)) return cg_cnot(l, sense == 1 ? 0 : 1);
    value_from_branch(l, byte_relation(op, l, r), byte_arith());
}

void cg_bcompare(std::uint32_t op, ENode* l, ENode* r) {
    const BitFolded f = fold_bits(op, l, r);
    switch (f.how) {
    case BitFold::True:
        return const_result(l, f.bit, 1);
    case BitFold::False:
        return const_result(l, f.bit, 0);
    case BitFold::Test:
        if (f.bit != l) movnode(l, f.bit);
        return cg_bnot(l, f.sense == 1 ? 0 : 1);
    case BitFold::None:
        break;
    }
    std::uint32_t reg = kA;
    const std::uint32_t label = getlabel();
    if (op == kOpEq || op == kOpNe) {
        cg_genbcmp(l, r);
        reg = getreg(l, kTagByte);
        cemit4(kMov, kRImm, reg, 1);
        cemit3(op == kOpEq ? kBnc : kBc, kBranch, label);
    } else {
        const BitOrderRow& row = bit_order_row(order_bits(op, l, r));
        bit_order_test(row);
        cemit4(kMov, kRImm, kA, 1);
        cemit3(row.branch, kBranch, label);
    }
    cemit3(kDec, kByteReg, reg);
    genlabelo(label, 0);
    value_in(l, reg, kTyChar);
}

void cg_ccjump(std::uint32_t op, std::uint32_t label, ENode* l, ENode* r) {
    if (iscon(l) && iscon(r)) return exp_opt(op, label, l, r);
    int sense = 0;
    if (zero_test(op, l, r, sense)) return cg_tstjmp(l, sense, label);
    field_operand(l);
    field_operand(r);
    const RelClass c = rel_class(cg_tname(l));
    if (c != RelClass::Bit && c != RelClass::Other && !is_relation_op(op))
        cg_fatal("Illegal operand.");
    std::uint8_t branch = 0;
    switch (c) {
    case RelClass::Byte:
        branch = byte_relation(op, l, r);
        break;
    case RelClass::Word:
        branch = word_relation(op, l, r);
        break;
    case RelClass::Bit:
        return bit_jump(op, label, l, r);
    default:
        cg_fatal("cg_ccjump: unknown type");
    }
    cemit3(branch, kBranch, label);
}

void exp_opt(std::uint32_t op, std::uint32_t label, ENode* l, ENode* r) {
    bool is_unsigned = false, unused = false;
    std::int64_t a = const_value(l, is_unsigned);
    std::int64_t b = const_value(r, unused);
    if (is_unsigned && cg_tname(l) == kTyUchar) b &= 0xFF;
    if (is_unsigned &&
        (cg_tname(l) == kTyUshort || cg_tname(l) == kTyUint || cg_tname(l) == kTyPointer))
        b &= 0xFFFF;
    if (is_unsigned && b < 0) b = static_cast<std::uint32_t>(b);
    const bool h = holds(op, a, b);
    if (label != 0) {
        if (h) cg_jmp(label);
        return;
    }
    make_const(l, h ? 1 : 0);
    settype(l, kTyInt);
}

} // namespace q3v::cgs
