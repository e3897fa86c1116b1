// The byte and word compare emitters of the static model and the branch each relation of
// bytes and words ends in: unsigned compares (the operand order chosen by one table for
// words), the signed compare with a constant, and the signed compare of two variables
// inline or through the run-time routines.
#include "compiler/codegen_static/compare.h"

#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/relation_table.h"
#include "compiler/codegen/shared/rt_numbers.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

bool equality(std::uint32_t op) {
    return op == kOpEq || op == kOpNe;
}
// > and <=: compared as second against first.
bool reversed_order(std::uint32_t op) {
    return op == kOpGt || op == kOpLe;
}
std::uint32_t mirror(std::uint32_t op) {
    return relation_row(op).mirror;
}
std::uint32_t addr_low(const ENode* n) {
    return n->w[7] & 0xFF;
}
bool through(const ENode* n, std::uint32_t pair) {
    return n->w[0] == kDIndirect && n->w[8] == pair;
}
bool inline_signed() {
    return (blk().code_bits & 0x01) != 0;
}

void release(ENode* n) {
    const std::uint32_t k = n->w[0];
    if (k == kDInReg || k == kDSwapped || k == kDIndirect || k == kDIndexed) freenode(n);
}

// --- words: the operand order ------------------------------------------------------------

// Operand classes of the word table.
enum WordClass : std::uint8_t {
    kInReg = 1,   // 1000, 1002 (restored), 1004 not in AX
    kInAx = 2,    // the same in AX
    kPointer = 4, // 1001
    kConst = 8,   // a constant or string literal
    kAddr = 16,   // 2000
    kDirect = 32, // 1003, 1005, 2001, 2003, 2004
    kOther = 64,
};
constexpr std::uint8_t kReg = kInReg | kInAx, kConstant = kConst | kAddr, kAny = 0x7F;

std::uint8_t word_class(const ENode* n) {
    const std::uint32_t k = n->w[0];
    if (k == kDInReg || k == kDSwapped || k == kDRegVar) return n->w[8] == kAX ? kInAx : kInReg;
    if (k == kDIndirect) return kPointer;
    if (is_icon(k) || k == kDStr) return kConst;
    if (k == kDAddrConst) return kAddr;
    if (k == kDArea || k == kDSaddr || k == kDStatic || k == kDAbsLow || k == kDAbsSaddr)
        return kDirect;
    return kOther;
}

enum class Order : std::uint8_t {
    AFirst,      // a into AX, compared with b
    BFirst,      // b into AX, compared with a
    BytesAB,     // byte by byte, a against b
    BytesBA,     // byte by byte, b against a
    PairWithAx,  // a in a pair, b in AX: high bytes, then low bytes
    BHlAFirst,   // b through HL: a first, else bytes (b, a)
    AHlBFirst,   // a through HL: b first, else bytes (a, b)
    EqAHlBFirst, // equality and a through HL: b first, else bytes (a, b)
    EqBFirst,    // equality: b first, else bytes (a, b)
    BHlBytesAB,  // b through HL: bytes (a, b), else bytes (b, a)
};
struct OrderRow {
    std::uint8_t a, b;
    Order order;
};
// First match wins.
constexpr OrderRow kWordOrder[] = {
    {kReg, kPointer, Order::BHlAFirst},    {kReg, kInAx, Order::PairWithAx},
    {kReg, kAny, Order::AFirst},           {kPointer, kConst, Order::AFirst},
    {kPointer, kReg, Order::AHlBFirst},    {kPointer, kDirect, Order::EqAHlBFirst},
    {kPointer, kAddr, Order::AFirst},      {kPointer, kAny, Order::BytesAB},
    {kConstant, kConstant, Order::AFirst}, {kConstant, kAny, Order::BFirst},
    {kDirect, kPointer, Order::BHlAFirst}, {kDirect, kInAx, Order::BFirst},
    {kDirect, kAny, Order::AFirst},        {kOther, kDirect, Order::EqBFirst},
    {kOther, kConstant, Order::AFirst},    {kOther, kReg, Order::BFirst},
    {kOther, kPointer, Order::BHlBytesAB}, {kOther, kAny, Order::BytesAB},
};

// x into AX, compared with y; 1 when x is b.
int ax_first(ENode* x, ENode* y, int is_b) {
    cg_iregload(kAX, x);
    emit_alui(kCmp, x, y);
    return is_b;
}
int bytes(ENode* x, ENode* y, int is_b) {
    op_aluisub(kCmp, x, y);
    freenode(x);
    return is_b;
}

// The pair p compared with AX: high bytes, then low bytes.
void pair_against_ax(std::uint32_t p) {
    const std::uint32_t label = getlabel();
    cemit4(kCmp, kRA, high_of(p), kA);
    cemit3(kBnz, kBranch, label);
    cemit4(kXch, kAR, kA, kX);
    cemit4(kCmp, kRA, low_of(p), kA);
    genlabelo(label, 0);
}

int pair_with_ax(ENode* a) {
    const std::uint32_t p = a->w[8];
    pair_against_ax(p);
    if (a->w[0] != kDRegVar) freereg(p);
    freereg(kAX);
    return 0;
}

int run_order(Order o, std::uint32_t op, ENode* a, ENode* b) {
    switch (o) {
    case Order::AFirst:
        return ax_first(a, b, 0);
    case Order::BFirst:
        return ax_first(b, a, 1);
    case Order::BytesAB:
        return bytes(a, b, 0);
    case Order::BytesBA:
        return bytes(b, a, 1);
    case Order::PairWithAx:
        return pair_with_ax(a);
    case Order::BHlAFirst:
        return through(b, kHL) ? ax_first(a, b, 0) : bytes(b, a, 1);
    case Order::AHlBFirst:
        return through(a, kHL) ? ax_first(b, a, 1) : bytes(a, b, 0);
    case Order::EqAHlBFirst:
        return equality(op) && through(a, kHL) ? ax_first(b, a, 1) : bytes(a, b, 0);
    case Order::EqBFirst:
        return equality(op) ? ax_first(b, a, 1) : bytes(a, b, 0);
    case Order::BHlBytesAB:
        return through(b, kHL) ? bytes(a, b, 0) : bytes(b, a, 1);
    }
    return 0;
}

// --- signed forms ---------------------------------------------------------------------------

// x compared with the constant c as signed bytes or words: the sign bit inverted on both
// sides for a negative constant, else CY or-ed with the sign of x. The branch of the
// relation (its mirror when the constant came first).
std::uint8_t signed_with_const(std::uint32_t op, ENode* x, ENode* c, bool word, bool c_first) {
    const std::uint32_t v = d_val(c);
    const std::uint32_t sign = word ? 0x8000 : 0x80;
    if (word)
        cg_iregload(kAX, x);
    else
        cg_cregload(kA, x);
    if (v >= sign) {
        cemit4(kXor, kRImm, kA, 0x80);
        if (word)
            cemit4(kCmpw, kRpImm, kAX, (v ^ sign) & 0xFFFF);
        else
            cemit4(kCmp, kRImm, kA, (v ^ sign) & 0xFF);
    } else {
        if (word)
            cemit4(kCmpw, kRpImm, kAX, v & 0xFFFF);
        else
            cemit4(kCmp, kRImm, kA, v & 0xFF);
        cemit4(kOr1, 2, kA, 7);
    }
    freenode(x);
    freenode(c);
    return relation_row(c_first ? mirror(op) : op).branch;
}

void flip_sign() {
    cemit4(kXor, kRImm, kA, 0x80);
}

// Two signed variables with their sign bits inverted, compared unsigned: first against
// second, where > and <= take r first.
std::uint8_t signed_inline(std::uint32_t op, ENode* l, ENode* r, bool word) {
    ENode* first = reversed_order(op) ? r : l;
    ENode* second = reversed_order(op) ? l : r;
    const std::uint32_t acc = word ? kAX : kA;
    const auto load = [&](ENode* n) {
        if (word)
            cg_iregload(kAX, n);
        else
            cg_cregload(kA, n);
    };
    const bool first_in_acc = first->w[0] == kDInReg && first->w[8] == acc;
    if (first_in_acc) {
        // The first operand leaves the accumulator for the second, then is compared from
        // its register against it.
        flip_sign();
        load(second);
        flip_sign();
        const std::uint32_t p = first->w[8];
        if (!word)
            cemit4(kCmp, kRA, p, kA);
        else
            pair_against_ax(p);
        freenode(first);
        freenode(second);
    } else {
        load(second);
        flip_sign();
        load(first);
        flip_sign();
        if (word) {
            emit_alui(kCmp, first, second);
        } else {
            emit_aluc(kCmp, second, 0, 2);
            freereg(kA);
        }
        freenode(first);
        freenode(second);
    }
    return relation_row(op).ordered;
}

// Two signed variables through cscmp or iscmp.
std::uint8_t signed_call(std::uint32_t op, ENode* l, ENode* r, bool word) {
    ENode* first = reversed_order(op) ? r : l;
    ENode* second = reversed_order(op) ? l : r;
    if (word)
        intbinary(first, second, rt::kIscmp, rt::kIscmp);
    else
        charbinary(first, second, rt::kCscmp, rt::kCscmp);
    freenode(first);
    freenode(second);
    return relation_row(op).ordered;
}

std::uint8_t signed_relation(std::uint32_t op, ENode* l, ENode* r, bool word) {
    if (iscon(r) && !iscon(l)) return signed_with_const(op, l, r, word, false);
    if (iscon(l) && !iscon(r)) return signed_with_const(op, r, l, word, true);
    if (!word) {
        usable_byte(l);
        usable_byte(r);
    }
    return inline_signed() ? signed_inline(op, l, r, word) : signed_call(op, l, r, word);
}

bool ordered_relation(std::uint32_t op) {
    return is_relation_op(op) && !equality(op);
}

} // namespace

void usable_byte(ENode* n) {
    if (n->w[0] == kDIndirect || n->w[0] == kDIndexed) isindex(n);
    // Only mov reads [de]: a byte behind DE, also one isindex has just moved there from AX or
    // BC (HL taken), comes into A.
    if (through(n, kDE)) cg_cload(n);
}

int cg_genccmp(std::uint32_t op, ENode* a, ENode* b) {
    if (equality(op)) {
        const bool swap =
            (iscon(a) && !iscon(b)) ||
            (a->w[0] == kDSfr && b->w[0] == kDSfr && addr_low(b) >= 0x20 && addr_low(a) < 0x20) ||
            (b->w[0] == kDSfr && a->w[0] != kDSfr);
        if (swap) return cg_genccmp(op, b, a) == 0 ? 1 : 0;
    }
    if (iscon(a) && iscon(b)) cg_cregload(kA, a);
    if (iscon(b)) {
        const std::uint32_t v = d_val(b) & 0xFF;
        const std::uint32_t k = a->w[0];
        if (k == kDArea || k == kDSaddr) {
            cemit5(kCmp, kSaddrImm, d_val(a), d_ofs(a), v);
        } else if (k == kDSfr && addr_low(a) < 0x20) {
            cemit5(kCmp, kSfrImm, d_val(a), d_ofs(a), v);
        } else if (k == kDAbsSaddr) {
            cemit4(kCmp, 23, d_ofs(a) & 0xFFFF, v);
        } else {
            cg_cregload(kA, a);
            cemit4(kCmp, kRImm, kA, v);
            freereg(kA);
        }
        release(a);
        return 0;
    }
    cg_cregload(kA, a);
    emit_aluc(kCmp, b, 0, 2);
    freereg(kA);
    return 0;
}

int cg_ccmp(std::uint32_t op, ENode* l, ENode* r) {
    usable_byte(l);
    usable_byte(r);
    // An operand just stored from A is loaded back, so the reload can go.
    if (isprestore(l, 1) && r->w[0] != kDInReg)
        cg_cload(l);
    else if (isprestore(r, 1) && l->w[0] != kDInReg)
        cg_cload(r);
    if (in_a(r)) {
        emit_aluc(kCmp, l, 0, 2);
        freereg(kA);
        return 1;
    }
    if (in_a(l)) {
        emit_aluc(kCmp, r, 0, 2);
        freereg(kA);
        return 0;
    }
    if (reversed_order(op)) return cg_genccmp(op, r, l) == 0 ? 1 : 0;
    return cg_genccmp(op, l, r);
}

int cg_genicmp(std::uint32_t op, ENode* a, ENode* b) {
    for (ENode* n : {a, b})
        if (n->w[0] == kDSfr || n->w[0] == kDAbsSfr) cg_iload(n);
    word_through_index_pairs(a, b);
    if (a->w[0] == kDIndirect && b->w[0] == kDIndirect) {
        isindex(a);
        isindex(b);
        return through(b, kDE) ? bytes(b, a, 1) : bytes(a, b, 0);
    }
    for (ENode* n : {a, b}) {
        if (n->w[0] == kDSwapped) cg_xchg(n);
        if (n->w[0] == kDIndirect) isindex(n);
    }
    const auto in_reg_or_pointer = [](const ENode* n) {
        return n->w[0] == kDInReg || n->w[0] == kDIndirect;
    };
    if (isprestore(a, 2) && !in_reg_or_pointer(b))
        cg_iload(a);
    else if (isprestore(b, 2) && !in_reg_or_pointer(a))
        cg_iload(b);
    const std::uint8_t ca = word_class(a), cb = word_class(b);
    for (const OrderRow& row : kWordOrder)
        if ((row.a & ca) && (row.b & cb)) return run_order(row.order, op, a, b);
    return 0;
}

int cg_icmp(std::uint32_t op, ENode* l, ENode* r) {
    if (reversed_order(op)) return cg_genicmp(op, r, l) == 0 ? 1 : 0;
    return cg_genicmp(op, l, r);
}

std::uint8_t word_relation(std::uint32_t op, ENode* l, ENode* r) {
    const std::uint32_t lk = cg_tname(l);
    if (!ordered_relation(op) || !is_signed_kind(lk) || lk == kTyChar) {
        for (ENode* n : {l, r}) {
            const std::uint32_t k = cg_tname(n);
            if ((k == kTyPointer || k == kTyArray) && n->w[0] == kDIndirect) cg_iload(n);
        }
        if (cg_icmp(op, l, r)) op = mirror(op);
        return relation_row(op).branch;
    }
    return signed_relation(op, l, r, true);
}

std::uint8_t byte_relation(std::uint32_t op, ENode* l, ENode* r) {
    const std::uint32_t lk = cg_tname(l), rk = cg_tname(r);
    // A signed char meets an unsigned one as ints do, bytes kept or not.
    if (lk == kTyChar && rk == kTyUchar) {
        // A negative char is below every unsigned char, with Z cleared.
        usable_byte(r);
        cg_cregload(kA, l);
        const std::uint32_t label = getlabel();
        cemit2(kClr1, 15);
        cemit4(kMov1, 2, kA, 7);
        cemit3(kBc, kBranch, label);
        emit_aluc(kCmp, r, 0, 2);
        freereg(kA);
        genlabelo(label, 0);
        return relation_row(op).branch;
    }
    if (lk == kTyUchar && rk == kTyChar) return byte_relation(mirror(op), r, l);
    if (lk != kTyChar || !ordered_relation(op)) {
        if (cg_ccmp(op, l, r)) op = mirror(op);
        return relation_row(op).branch;
    }
    return signed_relation(op, l, r, false);
}

} // namespace q3v::cgs
