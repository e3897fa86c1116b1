// Assignment: the store of an evaluated source into an evaluated destination, chosen by the
// destination's type kind from one table; byte and word stores share cg_exop with the
// compound operators the target's memory forms allow.
#include "compiler/codegen/arith.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/immediate_store.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"
#include "compiler/codegen/update.h"

#include <cstdio>

namespace q3v::cg {

using namespace core;
using namespace op;

namespace {

constexpr std::uint32_t kSfrAbsolute = 0xFF20;
constexpr std::uint32_t kLongViaLibrary = 0x80000;
constexpr std::uint32_t kRtDelsab = 135, kRtDels03 = 136, kRtHllsab = 137, kRtHlls03 = 138;

void check(const char* text) {
    cg_check("cg_exp", text);
}

using Store = void (*)(ENode*, ENode*);
struct StoreRow {
    std::uint32_t first, last;
    Store store;
};

constexpr StoreRow kStores[] = {
    {kTyChar, kTyUchar, cg_cstore},   {kTyShort, kTyUint, cg_istore},
    {kTyLong, kTyLdouble, cg_lstore}, {kTyField, kTyUfield, cg_bfstore},
    {kTyBit, kTyBit, cg_bstore},      {kTyStruct, kTyUnion, cg_mstore},
    {kTyEnum, kTyEnum, cg_istore},    {kTyArray, kTyFunc, cg_istore},
};

// The byte instruction of an assignment operator; 0 for an operator cg_exop does not take.
struct OpBytes {
    std::uint32_t op;
    std::uint8_t low, high;
};
constexpr OpBytes kOpBytes[] = {
    {kOpAssign, kMov, kMov},    {kOpAddAssign, kAdd, kAddc}, {kOpSubAssign, kSub, kSubc},
    {kOpAndAssign, kAnd, kAnd}, {kOpXorAssign, kXor, kXor},  {kOpOrAssign, kOr, kOr},
};
const OpBytes* op_bytes(std::uint32_t op) {
    for (const OpBytes& b : kOpBytes)
        if (b.op == op) return &b;
    return nullptr;
}

bool sfr_above(const ENode* n) {
    return n->w[0] == kSfr && n_ofs(const_cast<ENode*>(n)) >= kSfrAbsolute;
}

bool in_a(const ENode* n) {
    return n->w[0] == kInReg && n->w[8] == A;
}

// A byte that `op` with `v` leaves as it was.
bool byte_unchanged(std::uint8_t op, std::uint32_t v) {
    return (op == kAnd && v == 0xFF) || ((op == kOr || op == kXor) && v == 0);
}

// r := r op A, through the exchange (the record has no op r,a form): the order of the
// operands is kept and A holds its byte again afterwards.
void reg_op(std::uint8_t op, std::uint32_t r) {
    cemit4(kXch, 0, A, r);
    cemit4(op, kAR, A, r);
    cemit4(kXch, 0, A, r);
}

// A source in A moves to another byte register so that A can hold the destination.
void off_a(ENode* src) {
    if (!in_a(src)) return;
    ENode tmp;
    const std::uint32_t r = getreg(&tmp, kByte);
    freereg(r);
    use_reg(r, src, kByte);
    emit_byte_move(r, A);
    freereg(A);
    n_reg(src) = r;
}

// The value in A, owned by `v`.
void a_value(ENode* v, const ENode* like) {
    *v = *like;
    use_reg(A, v, kByte);
    set_in_reg(v, A);
}

// The source takes part as it is (op a,<source>), after the destination was read into A.
void combine(std::uint8_t op, ENode* dst, ENode* src, ENode* value) {
    off_a(src);
    a_value(value, src);
    if (dst->w[0] == kIndirect)
        op_regi(kMov, dst);
    else
        emit_load(kMov, A, dst, 0);
    if (src->w[0] == kInReg || src->w[0] == kRegVarOp) {
        cemit4(op, kAR, A, n_reg(src));
        if (src->w[0] == kInReg) freereg(n_reg(src));
    } else if (is_icon(src->w[0])) {
        cemit4(op, kRImm, A, n_sym(src) & 0xFF);
    } else {
        op_aluc(op, src, 0);
    }
}

// The byte combined in A and stored: a register source with `dst_first` after the
// destination was read, any other register source or an assigned one loaded into A and
// combined with the destination, other sources combined with the destination read first.
// Returns the node that holds the value in A.
ENode* through_a(std::uint8_t op, bool assign, bool dst_first, ENode* dst, ENode* src,
                 ENode* value) {
    const bool reg = src->w[0] == kInReg || src->w[0] == kRegVarOp;
    ENode* holder = value;
    if (reg && !assign && dst_first) {
        combine(op, dst, src, value);
    } else if (reg || assign) {
        cg_cregload(A, src);
        if (!assign) emit_load(op, A, dst, 0);
        holder = src;
    } else {
        combine(op, dst, src, value);
    }
    emit_store(kMov, holder, dst, 0);
    return holder;
}

void exop_char(const OpBytes& ob, ENode* dst, ENode* src) {
    const std::uint8_t op = ob.low;
    const bool assign = ob.op == kOpAssign;
    conv2char(src);
    if (src->w[0] == kAddrConst || src->w[0] == kOpStr || src->w[0] == kInCarry) cg_cload(src);
    const std::uint32_t s = dst->w[0], type = n_type(dst);
    ENode value;
    ENode* holder = &value;
    switch (s) {
    case kIndirect:
        if (src->w[0] == kIndirect) cg_cload(src);
        isindex(dst);
        cg_csrcprep(src);
        if (assign) {
            cg_cregload(A, src);
            emit_store(kMov, src, dst, 0);
            holder = src;
        } else if (n_reg(dst) == HL && in_a(src) && ob.op != kOpSubAssign) {
            cemit4(op, kAMem, kMemHlN, n_ofs(dst));
            op_sregi(dst);
            holder = src;
        } else {
            combine(op, dst, src, &value);
            op_sregi(dst);
        }
        freereg(n_reg(dst));
        break;
    case kRegVarOp:
        if (assign && is_icon(src->w[0])) {
            cemit4(kMov, kRImm, n_reg(dst), n_sym(src) & 0xFF);
        } else {
            cg_cregload(A, src);
            if (assign)
                cemit4(kMov, kRA, n_reg(dst), A);
            else
                reg_op(op, n_reg(dst));
            freereg(A);
        }
        freenode(src);
        return;
    case kSfr:
        cg_csrcprep(src);
        if (is_icon(src->w[0]) && (assign || !sfr_above(dst))) {
            cemit5(op, kSfrImm, n_sym(dst), n_ofs(dst), n_sym(src) & 0xFF);
            freenode(src);
            return;
        }
        holder = through_a(op, assign, ob.op == kOpSubAssign || sfr_above(dst), dst, src, &value);
        break;
    case kSregVar:
    case kShortDirect:
    case kFrame:
    case kStatic:
    case kAbsolute: {
        const bool near_abs = s == kAbsolute && n_ofs(dst) >= 0xFE20 && n_ofs(dst) <= 0xFF1F;
        if (is_icon(src->w[0]) && (s == kSregVar || s == kShortDirect || near_abs)) {
            const std::uint32_t v = n_sym(src) & 0xFF;
            if (s != kAbsolute)
                cemit5(op, kSaddrImm, n_sym(dst), n_ofs(dst), v);
            else if (assign)
                immediate_store(false, n_ofs(dst), v);
            else
                cemit4(op, 23, n_ofs(dst), v);
            freenode(src);
            return;
        }
        cg_csrcprep(src);
        const bool dst_first =
            ob.op == kOpSubAssign || (s == kStatic && isreg(DE) == kFree && !in_a(src));
        holder = through_a(op, assign, dst_first, dst, src, &value);
        break;
    }
    default:
        check("cg_exop: unknown node");
        return;
    }
    movnode(dst, holder);
    n_type(dst) = type;
}

// A word constant combined with a short-direct word: two byte immediates, the carry form
// on the high byte, bytes that cannot change skipped (a zero low byte of a sum leaves the
// high byte alone to add).
void word_immediate(const OpBytes& ob, ENode* dst, std::uint32_t v) {
    const std::uint32_t lo = v & 0xFF, hi = (v >> 8) & 0xFF;
    const bool carry = ob.low != ob.high;
    if (carry) {
        if (lo != 0) {
            cemitf(ob.low, kSaddrImm, n_sym(dst), n_ofs(dst), lo);
            cemit5(ob.high, kSaddrImm, n_sym(dst), n_ofs(dst) + 1, hi);
        } else {
            cemit5(ob.low, kSaddrImm, n_sym(dst), n_ofs(dst) + 1, hi);
        }
        return;
    }
    if (!byte_unchanged(ob.low, lo)) cemit5(ob.low, kSaddrImm, n_sym(dst), n_ofs(dst), lo);
    if (!byte_unchanged(ob.low, hi)) cemit5(ob.low, kSaddrImm, n_sym(dst), n_ofs(dst) + 1, hi);
}

// A word register variable combined with a value: AX for a constant sum, else byte by byte.
void word_regvar(const OpBytes& ob, ENode* dst, ENode* src) {
    const std::uint32_t rp = n_reg(dst), rl = 16 + 2 * rp, rh = 17 + 2 * rp;
    ENode value = *src;
    if (is_icon(src->w[0])) {
        const std::uint32_t v = n_sym(src) & 0xFFFF;
        if (ob.op == kOpAssign) {
            cemit4(kMovw, 1, rp, v);
        } else if (ob.low != ob.high) {
            use_reg(AX, &value, kWord);
            emit_pair_move(AX, rp);
            cemit4(ob.low == kAdd ? kAddw : kSubw, 1, AX, v);
            emit_pair_move(rp, AX);
            freereg(AX);
        } else {
            use_reg(A, &value, kByte);
            for (const auto& [r, byte] : {std::pair{rl, v & 0xFF}, std::pair{rh, v >> 8}}) {
                if (byte_unchanged(ob.low, byte)) continue;
                cemit4(kMov, kRImm, A, byte);
                reg_op(ob.low, r);
            }
            freereg(A);
        }
        freenode(src);
        return;
    }
    load_ax(src);
    if (ob.op == kOpAssign) {
        emit_pair_move(rp, AX);
    } else {
        cemit4(kXch, 0, A, X);
        reg_op(ob.low, rl);
        cemit4(kXch, 0, A, X);
        reg_op(ob.high, rh);
    }
    freenode(src);
}

void exop_word(const OpBytes& ob, ENode* dst, ENode* src) {
    if (!ispora(n_type(src)) && type_kind(n_type(src)) != kTyFunc) conv2int(src);
    if (src->w[0] == kRegSwapped) cg_xchg(src);
    if (src->w[0] == kInCarry) cg_iload(src);
    const std::uint32_t s = dst->w[0], type = n_type(dst);
    const bool assign = ob.op == kOpAssign;
    if (s == kRegVarOp) {
        word_regvar(ob, dst, src);
        return;
    }
    if ((s == kShortDirect || s == kSregVar || s == kSfr) && is_icon(src->w[0])) {
        const std::uint32_t v = n_sym(src) & 0xFFFF;
        if (assign)
            cemit5(kMovw, s == kSfr ? 3 : 2, n_sym(dst), n_ofs(dst), v);
        else if (s != kSfr)
            word_immediate(ob, dst, v);
        else
            check("cg_exop: unknown node");
        freenode(src);
        return;
    }
    if (!assign) {
        // The other compound forms come here only through the immediate and register paths.
        check("cg_exop: unknown node");
        return;
    }
    if (s == kAbsolute && is_icon(src->w[0]) && immediate_store(true, n_ofs(dst), n_sym(src))) {
        freenode(src);
        return;
    }
    switch (s) {
    case kSregVar:
    case kShortDirect:
    case kSfr:
    case kIndirect:
    case kFrame:
    case kStatic:
    case kAbsolute:
    case kRtArea:
        break;
    default:
        check("cg_exop: unknown l node");
        return;
    }
    if (s == kIndirect) isindex(dst);
    // The word is stored from AX, wherever it was computed.
    load_ax(src);
    emit_store(kMovw, src, dst, 0);
    if (s == kIndirect) freereg(n_reg(dst));
    movnode(dst, src);
    n_type(dst) = type;
}

// A register source with an offset still to add: the sum into AX.
void fold_offset(ENode* src) {
    const std::uint32_t s = src->w[0];
    if ((s != kInReg && s != kRegSwapped && s != kLongSwapBoth) || n_ofs(src) == 0) return;
    if (s == kRegSwapped) cg_xchg(src);
    const std::uint32_t r = n_reg(src);
    if (r == BC || r == DE || r == HL) {
        use_reg(AX, src, kWord);
        emit_pair_move(AX, r);
        freereg(r);
        n_reg(src) = AX;
    }
    if (n_reg(src) != AX) {
        check("cg_assign: Illegal offset");
        return;
    }
    const auto n = static_cast<std::int32_t>(n_ofs(src));
    if (n < 0)
        cemit4(kSubw, 1, AX, static_cast<std::uint32_t>(-n) & 0xFFFF);
    else
        cemit4(kAddw, 1, AX, n_ofs(src) & 0xFFFF);
    n_ofs(src) = 0;
}

} // namespace

void cg_assign(ENode* dst, ENode* src) {
    fold_offset(src);
    if (type_kind(n_type(dst)) == kTyPointer && is_bank_ptr(n_type(dst))) {
        cg_lstore(dst, src);
        return;
    }
    const std::uint32_t k = type_kind(n_type(dst));
    for (const StoreRow& r : kStores)
        if (k >= r.first && k <= r.last) {
            r.store(dst, src);
            return;
        }
    cg_assign_error(dst, src);
}

void cg_assign_error(ENode* dst, ENode* src) {
    char text[64];
    std::snprintf(text, sizeof text, "cg_assign ltype=%u rtype=%u", type_kind(n_type(dst)),
                  type_kind(n_type(src)));
    check(text);
}

void cg_exop(std::uint32_t op, ENode* dst, ENode* src) {
    const OpBytes* ob = op_bytes(op);
    // An operator that cannot come here: the pass stops through its abort point.
    if (ob == nullptr) cg_fatal("Illegal operand.");
    const std::uint32_t k = type_kind(n_type(dst));
    if (k == kTyChar || k == kTyUchar) {
        exop_char(*ob, dst, src);
        return;
    }
    const bool word = (k >= kTyShort && k <= kTyUint) || (k >= kTyStruct && k <= kTyEnum) ||
                      k == kTyArray || k == kTyPointer;
    if (!word) {
        check("cg_exop: unknown type");
        return;
    }
    exop_word(*ob, dst, src);
}

void cg_csrcprep(ENode* node) {
    if (node->w[0] == kIndirect) {
        isindex(node);
        if (n_reg(node) == DE) cg_cload(node);
    } else if (sfr_above(node)) {
        cg_cload(node);
    }
}

void push_post(std::uint32_t mask) {
    for (const auto& [bit, pair] :
         {std::pair{8u, HL}, std::pair{4u, DE}, std::pair{2u, BC}, std::pair{1u, AX}})
        if (mask & bit) cemit3(kPush, 1, pair);
}

void pop_post(std::uint32_t mask) {
    for (const auto& [bit, pair] :
         {std::pair{1u, AX}, std::pair{2u, BC}, std::pair{4u, DE}, std::pair{8u, HL}})
        if (mask & bit) cemit3(kPop, 1, pair);
}

void cg_cstore(ENode* dst, ENode* src) {
    if (type_kind(n_type(dst)) == kTyStruct || type_kind(n_type(dst)) == kTyUnion)
        settype(dst, kTyChar);
    if (type_kind(n_type(src)) == kTyStruct || type_kind(n_type(src)) == kTyUnion)
        settype(src, kTyChar);
    cg_exop(kOpAssign, dst, src);
}

namespace {

constexpr int kXchAX = -1, kXchwBC = -2;

// Bytes k of a frame word or long copied from one frame variable to another through A.
void frame_bytes(ENode* dst, ENode* src, std::initializer_list<int> steps) {
    for (int k : steps) {
        if (k == kXchAX) {
            cemit4(kXch, 0, A, X);
            continue;
        }
        if (k == kXchwBC) {
            cemit4(kXchw, 29, AX, BC);
            continue;
        }
        const auto b = static_cast<std::uint32_t>(k);
        cemitloc(kMov, kAFrame, A, n_sym(src), n_ofs(src), b);
        cemitloc(kMov, kFrameA, A, n_sym(dst), n_ofs(dst), b);
    }
}
// A constant zero stored into `bytes` bytes of a frame variable through A.
void frame_zero(ENode* dst, ENode* src, std::uint32_t bytes) {
    ENode a;
    a_value(&a, src);
    cemit4(kMov, kRImm, A, 0);
    for (std::uint32_t b = 0; b < bytes; ++b)
        cemitloc(kMov, kFrameA, A, n_sym(dst), n_ofs(dst), b);
    freereg(A);
    const std::uint32_t type = n_type(dst);
    movnode(dst, src);
    n_type(dst) = type;
}

bool word_kind(std::uint32_t k) {
    return k >= kTyShort && k <= kTyUint;
}

} // namespace

void cg_istore(ENode* dst, ENode* src) {
    if (dst->w[0] == kFrame && src->w[0] == kFrame && word_kind(type_kind(n_type(src))) &&
        getautoofs(dst) < 255 && getautoofs(src) < 255) {
        const std::uint32_t type = n_type(dst);
        use_reg(AX, src, kWord);
        frame_bytes(dst, src, {0, kXchAX, 1});
        set_in_reg(src, AX);
        movnode(dst, src);
        n_type(dst) = type;
        return;
    }
    if (dst->w[0] == kFrame && is_icon(src->w[0]) && n_sym(src) == 0 && getautoofs(dst) < 255) {
        frame_zero(dst, src, 2);
        return;
    }
    for (ENode* e : {dst, src}) {
        const std::uint32_t k = type_kind(n_type(e));
        if (k == kTyStruct || k == kTyUnion || k == kTyArray || k == kTyFunc || k == kTyEnum)
            settype(e, k == kTyEnum ? kTyInt : kTyUint);
    }
    cg_exop(kOpAssign, dst, src);
}

namespace {

bool long_kind(std::uint32_t k) {
    return (k >= kTyLong && k <= kTyLdouble) || k == kTyPointer;
}

// The word of the run-time argument area holding word `half` of the long in `code`.
std::uint32_t area_word(std::uint32_t code, std::uint32_t half) {
    return (code == RTL1 ? RTW2 : RTW0) + half;
}
void area_load(std::uint32_t code, std::uint32_t half) {
    cemit5(kMovw, 4, AX, 0, area_word(code, half));
}

// The long in the argument area: where the rule of the register save stack lets the value go.
void hand_on(ENode* dst, ENode* src) {
    const std::uint32_t type = n_type(dst);
    if (rstop != 0 && dst->w[0] != kIndirect) {
        freenode(src);
        return;
    }
    movnode(dst, src);
    n_type(dst) = type;
}

// A long stored by the library: the destination's address into DE (else HL), then the
// routine for that pair.
void library_store(ENode* dst, std::uint32_t via_de, std::uint32_t via_hl) {
    const bool de = isreg(DE) == kFree;
    const std::uint32_t pair = de ? DE : HL;
    if (dst->w[0] == kStatic)
        cemit5(kMovw, 16, pair, n_sym(dst), n_ofs(dst));
    else
        cemit4(kMovw, 1, pair, n_ofs(dst));
    cemit3(kRtcall, 1, de ? via_de : via_hl);
    if (!de) hluseflag = 1;
}

// A long in the run-time argument area stored into a frame, short-direct, static or absolute
// object; true when the destination is one of them.
bool area_to_named(ENode* dst, ENode* src) {
    const std::uint32_t code = n_reg(src), s = dst->w[0];
    if (s != kFrame && s != kShortDirect && s != kSregVar && s != kStatic && s != kAbsolute)
        return false;
    const bool library = (blk().code_bits & kLongViaLibrary) != 0 && code == RTL0 &&
                         (s == kStatic || s == kAbsolute) &&
                         (isreg(DE) == kFree || isreg(HL) == kFree);
    if (library) {
        // The routine reads the area and leaves it as it was: the value goes on from there.
        library_store(dst, kRtDels03, kRtHlls03);
        return true;
    }
    freereg(code);
    use_pair(AXBC, src, kHalf);
    area_load(code, 1);
    if (s == kFrame) {
        cemit4(kMovw, 30, BC, AX);
        cemitloc(kMov, kFrameA, A, n_sym(dst), n_ofs(dst), 3);
        cemit4(kXch, 0, A, X);
        cemitloc(kMov, kFrameA, A, n_sym(dst), n_ofs(dst), 2);
        area_load(code, 0);
        cemit4(kXch, 0, A, X);
        cemitloc(kMov, kFrameA, A, n_sym(dst), n_ofs(dst), 0);
        cemit4(kXch, 0, A, X);
        cemitloc(kMov, kFrameA, A, n_sym(dst), n_ofs(dst), 1);
    } else {
        set_in_reg(src, AXBC);
        emit_store(kMovw, src, dst, 2);
        cemit4(kMovw, 30, BC, AX);
        area_load(code, 0);
        emit_store(kMovw, src, dst, 0);
    }
    set_in_reg(src, AXBC);
    return true;
}

// A long in the argument area stored through a pointer.
void area_through_pointer(ENode* dst, ENode* src) {
    const std::uint32_t code = n_reg(src);
    isindex(dst);
    ENode ax = *src;
    use_reg(AX, &ax, kWord);
    if (n_reg(dst) == HL) {
        const std::uint32_t n = n_ofs(dst);
        for (std::uint32_t half = 0; half < 2; ++half) {
            area_load(code, half);
            cemit4(kMov, kMemA, kMemHlN, n + 2 * half + 1);
            cemit4(kXch, 0, A, X);
            cemit4(kMov, kMemA, kMemHlN, n + 2 * half);
        }
    } else if (t_flag) {
        area_load(code, 1);
        cemit4(kMov, kMemA, kMemDe, 0);
        cemit4(kXch, 0, A, X);
        cemit3(kDecw, 1, DE);
        cemit4(kMov, kMemA, kMemDe, 0);
        cemit3(kDecw, 1, DE);
        area_load(code, 0);
        cemit4(kMov, kMemA, kMemDe, 0);
        cemit4(kXch, 0, A, X);
        cemit3(kDecw, 1, DE);
        cemit4(kMov, kMemA, kMemDe, 0);
        t_flag = 0;
    } else {
        for (std::uint32_t half = 0; half < 2; ++half) {
            area_load(code, half);
            if (half) cemit3(kIncw, 1, DE);
            cemit4(kXch, 0, A, X);
            cemit4(kMov, kMemA, kMemDe, 0);
            cemit4(kXch, 0, A, X);
            cemit3(kIncw, 1, DE);
            cemit4(kMov, kMemA, kMemDe, 0);
        }
    }
    freereg(AX);
}

// A long in AX:BC stored word by word; the source's state says which exchanges the stores
// left behind.
void axbc_store(ENode* dst, ENode* src) {
    const bool de = dst->w[0] == kIndirect && n_reg(dst) == DE;
    bool first_swapped = false, second_swapped = false;
    if (de && t_flag) {
        // DE stands on the last byte: the high word first, downwards.
        cemit4(kXchw, 29, AX, BC);
        emit_store(kMovw, src, dst, 0);
        first_swapped = src->w[0] == kRegSwapped;
        src->w[0] = kInReg;
        cemit3(kDecw, 1, DE);
        cemit4(kXchw, 29, AX, BC);
        t_flag = 1;
        emit_store(kMovw, src, dst, 0);
        second_swapped = src->w[0] == kRegSwapped;
        // AX:BC back to high word in AX, as the upward order leaves it.
        cemit4(kXchw, 29, AX, BC);
        std::swap(first_swapped, second_swapped);
    } else {
        emit_store(kMovw, src, dst, 0);
        first_swapped = src->w[0] == kRegSwapped;
        src->w[0] = kInReg;
        cemit4(kXchw, 29, AX, BC);
        emit_store(kMovw, src, dst, de ? 1 : 2);
        second_swapped = src->w[0] == kRegSwapped;
    }
    if (first_swapped && !second_swapped) {
        check("cg_lstore: illegal node id");
        src->w[0] = kInReg;
        return;
    }
    src->w[0] = first_swapped ? kLongSwapBoth : second_swapped ? kLongSwapLow : kRegSwapped;
}

// The destination's pointer on top of the stack with no pair free to come back into (the
// value in AX:BC, an outer operand in DE, HL the frame's): the value waits in a free argument
// area while the pointer comes back, and is stored from there. False when it cannot.
bool pointer_after_area(ENode* dst, ENode* src) {
    if (n_reg(src) != AXBC || rstop == 0 || spill_entry(rstop - 1).rec.lnode != dst) return false;
    std::uint32_t area = 0;
    for (std::uint32_t a : {RTL1, RTL0}) {
        const std::uint32_t w = a == RTL1 ? RTW2 : RTW0;
        if (area == 0 && isreg(w) == kFree && isreg(w + 1) == kFree) area = a;
    }
    if (area == 0) return false;
    set2larg(area, src);
    if (!reclaim_top(dst, true)) {
        check("cg_lstore: pointer not restored");
        return true;
    }
    area_through_pointer(dst, src);
    freereg(n_reg(dst));
    hand_on(dst, src);
    return true;
}

} // namespace

void cg_lstore(ENode* dst, ENode* src) {
    const std::uint32_t s = dst->w[0];
    const std::uint32_t k = type_kind(n_type(src));
    if (s == kFrame && src->w[0] == kFrame && long_kind(k) && getautoofs(dst) < 253 &&
        getautoofs(src) < 253) {
        use_pair(AXBC, src, kHalf);
        frame_bytes(dst, src, {2, kXchAX, 3, kXchwBC, 0, kXchAX, 1});
        set_in_reg(src, AXBC);
        hand_on(dst, src);
        return;
    }
    if (s == kFrame && is_icon(src->w[0]) && n_sym(src) == 0 && getautoofs(dst) < 253) {
        frame_zero(dst, src, 4);
        return;
    }
    if (is_icon(src->w[0]) && (n_sym(src) & 0xFFFF) == (n_sym(src) >> 16) &&
        (s == kStatic || s == kAbsolute || s == kShortDirect || s == kSregVar)) {
        ENode ax = *src;
        use_reg(AX, &ax, kWord);
        cemit4(kMovw, 1, AX, n_sym(src) & 0xFFFF);
        set_in_reg(&ax, AX);
        emit_store(kMovw, &ax, dst, 0);
        emit_store(kMovw, &ax, dst, 2);
        freereg(AX);
        const std::uint32_t type = n_type(dst);
        movnode(dst, src);
        n_type(dst) = type;
        return;
    }
    if (src->w[0] == kRtArea && (n_reg(src) == RTL0 || n_reg(src) == RTL1) && long_kind(k)) {
        if (area_to_named(dst, src)) {
            hand_on(dst, src);
            return;
        }
        if (s == kIndirect) {
            area_through_pointer(dst, src);
            freereg(n_reg(dst));
            hand_on(dst, src);
            return;
        }
    }
    // With HL taken (the frame pointer), a value read through a pointer fills AX, BC and the
    // pointer's DE: the destination's pointer waits on the stack meanwhile.
    if (s == kIndirect && src->w[0] == kIndirect && n_reg(dst) <= DE &&
        regtbl[n_reg(dst)].lnode == dst && regtbl[HL].pstat != kFree && regtbl[HL].lnode != src) {
        // The load's claim of AX:BC would spill their other occupant above the pointer, which
        // then could not come back: that occupant waits below it. So does DE's, which the
        // value's own pointer moves into (a byte moved out of DE would be spilled by the claim).
        for (std::uint32_t r : {AX, BC, DE}) {
            const RegRec& t = regtbl[r];
            if (r != n_reg(dst) && r != n_reg(src) && (t.pstat == kBusy || t.pstat == kSplit) &&
                t.ltype != kHalf) {
                push_reg(r);
                freereg(r);
            }
        }
        push_reg(n_reg(dst));
        freereg(n_reg(dst));
    }
    cg_lload(src);
    if (src->w[0] != kInReg) return;
    // The destination's pointer spilled for the load comes back before the store.
    if (s == kIndirect && n_reg(dst) <= HL && regtbl[n_reg(dst)].lnode != dst &&
        !reclaim_top(dst, true) && pointer_after_area(dst, src))
        return;
    std::uint32_t code = n_reg(src);
    // The destination's pointer in AX beside the value in BC:DE with HL taken (the frame's):
    // the BC:DE store needs AX for the words and has no pair left for the pointer. The
    // pointer and the value's high word exchange instead, the pointer into DE, the value
    // into AX:BC.
    if (code == BCDE && s == kIndirect && n_reg(dst) == AX && isreg(HL) != kFree &&
        swap_into_long_outer(dst, src)) {
        t_flag = 0;
        code = AXBC;
    }
    if (code == AXBC && (s == kStatic || s == kAbsolute) &&
        (blk().code_bits & kLongViaLibrary) != 0 && (isreg(DE) == kFree || isreg(HL) == kFree)) {
        library_store(dst, kRtDelsab, kRtHllsab);
    } else if (code == BCDE) {
        ENode ax = *src;
        use_reg(AX, &ax, kWord);
        set_in_reg(&ax, AX);
        cemit4(kMovw, 29, AX, BC);
        emit_store(kMovw, &ax, dst, 0);
        ax.w[0] = kInReg;
        cemit4(kMovw, 29, AX, DE);
        emit_store(kMovw, &ax, dst, 2);
        freereg(AX);
    } else if (code == AXBC) {
        if (s == kIndirect) isindex(dst);
        axbc_store(dst, src);
    } else {
        check("cg_lstore: illegal register");
        return;
    }
    if (s == kIndirect) freereg(n_reg(dst));
    hand_on(dst, src);
}

namespace {

bool regvar_in_de() {
    const RegRec& t = regtbl[DE];
    return t.pstat == kRegVar || t.lstat == kRegVar || t.hstat == kRegVar;
}

// The address of a structure operand into the pair r.
void address_into(std::uint32_t r, ENode* n) {
    switch (n->w[0]) {
    case kFrame: {
        const bool save = isreg(AX) != kFree;
        if (save) cemit3(kPush, 1, AX);
        cemit4(kMovw, 29, AX, HL);
        cemit5(kAddw, 22, AX, n_ofs(n), n_sym(n));
        cemit4(kMovw, 30, r, AX);
        if (save) cemit3(kPop, 1, AX);
        break;
    }
    case kStatic:
    case kShortDirect:
    case kSregVar:
    case kAddrConst:
        cemit5(kMovw, 16, r, n_sym(n), n_ofs(n));
        break;
    case kAbsolute:
        cemit4(kMovw, 1, r, n_ofs(n));
        break;
    case kIndirect:
    case kInReg:
        emit_pair_move(r, n_reg(n));
        break;
    default:
        check("cg_mstore: unknown node");
    }
}

// A pointer operand with an offset: the sum in its pair, offset 0. The pair moves on by
// itself (the other operand's address may be in AX); a register variable's pair is kept and
// the sum goes into AX.
void normalise(ENode* n) {
    if (n->w[0] != kIndirect || n_ofs(n) == 0) return;
    const std::uint32_t r = n_reg(n);
    if (r == AX || regtbl[r].pstat != kRegVar) {
        if (r != AX) cemit4(kXchw, 29, AX, r);
        cemit4(kAddw, 1, AX, n_ofs(n));
        if (r != AX) cemit4(kXchw, 29, AX, r);
        n_ofs(n) = 0;
        return;
    }
    use_reg(AX, n, kAddress);
    emit_pair_move(AX, r);
    cemit4(kAddw, 1, AX, n_ofs(n));
    freereg(r);
    n_reg(n) = AX;
    n_ofs(n) = 0;
}

bool through(const ENode* n, std::uint32_t pair) {
    return n->w[0] == kIndirect && n->w[8] == pair;
}

// mov a,[pair]; incw pair / mov [pair],a; incw pair.
void byte_step(std::uint32_t pair, bool store) {
    cemit4(kMov, store ? kMemA : kAMem, pair == DE ? kMemDe : 5, 0);
    cemit3(kIncw, 1, pair);
}

void byte_copy(ENode* dst, ENode* src, std::uint32_t size) {
    const bool swap = regvar_in_de();
    const std::uint32_t p = swap ? HL : DE, q = swap ? DE : HL;
    normalise(dst);
    normalise(src);
    const bool q_free = isreg(q) == kFree;
    const bool case_b = !through(src, q) && through(dst, p);
    const bool save_q = !(case_b && q_free);
    if (save_q) cemitf(kPush, 1, q, 0, 0);
    if (!save_q && q == HL) hluseflag = 1;
    std::uint32_t from = p, to = q;
    if (through(src, q)) {
        address_into(p, dst);
        from = q, to = p;
    } else if (case_b) {
        address_into(q, src);
        from = q, to = p;
    } else {
        address_into(p, src);
        address_into(q, dst);
    }
    const bool named = src->w[0] != kIndirect && src->w[0] != kInReg;
    const std::uint32_t dptr = through(dst, p) || through(dst, q) ? n_reg(dst) : ~0u;
    if (!named && dptr != ~0u) cemit3(kPush, 1, to);
    // The counter: C, else B, else C with BC saved; A kept in X or on the stack.
    const bool c_free = isreg(C) == kFree, b_free = isreg(B) == kFree;
    const std::uint32_t counter = c_free ? C : b_free ? B : C;
    const bool push_bc = !c_free && !b_free;
    if (push_bc) cemit3(kPush, 1, BC);
    const bool a_used = isreg(A) != kFree, x_used = isreg(X) != kFree;
    if (a_used && x_used)
        cemit3(kPush, 1, AX);
    else if (a_used)
        cemit4(kMov, kRA, X, A);
    for (std::uint32_t left = size; left > 0;) {
        const std::uint32_t chunk = left > 256 ? 256 : left;
        cemit4(kMov, kRImm, counter, chunk & 0xFF);
        byte_step(from, false);
        byte_step(to, true);
        cemit5(kDbnz, 4, counter, 1, static_cast<std::uint32_t>(-4));
        left -= chunk;
    }
    if (a_used && x_used)
        cemit3(kPop, 1, AX);
    else if (a_used)
        cemit4(kMov, kAR, A, X);
    if (push_bc) cemit3(kPop, 1, BC);
    if (!named && dptr != ~0u) cemit3(kPop, 1, to);
    if (save_q) cemitf(kPop, 1, q, 0, 0);
    freenode(src);
    if (named) {
        const std::uint32_t type = n_type(dst);
        if (dst->w[0] == kIndirect) freereg(n_reg(dst));
        movnode(dst, src);
        n_type(dst) = type;
    }
}

} // namespace

void cg_mstore(ENode* dst, ENode* src) {
    const std::uint32_t size = typesize(n_type(dst));
    switch (size) {
    case 1:
        cg_cstore(dst, src);
        return;
    case 2:
        cg_istore(dst, src);
        return;
    case 4:
        cg_lstore(dst, src);
        return;
    default:
        byte_copy(dst, src, size);
    }
}

} // namespace q3v::cg
