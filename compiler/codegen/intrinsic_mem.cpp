// Built-ins of memory blocks: memset and memcpy as loops in line. The destination pointer
// runs in DE and the source in HL (exchanged in norec functions, whose parameters use HL's
// neighbours); a count up to 256 runs in C with dbnz, a larger or int one in BC.
#include "compiler/codegen/arith_common.h"
#include "compiler/codegen/calls.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/intrinsics.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operand.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace arith;
using namespace op;
using core::kTyUchar;

namespace {

constexpr std::uint32_t kByteCountLimit = 257; // counts below it run in C (256 as 0)

std::uint32_t mem_of(std::uint32_t pair) {
    return pair == HL ? kMemHl : kMemDe;
}

std::uint32_t push_pair(std::uint32_t pair) {
    return cemit3(kPush, kPair, pair);
}

// The pop of an earlier push; both become empty records when nothing between them changed
// the pair.
void pop_pair(std::uint32_t pair, std::uint32_t pushed) {
    if (pushed == 0) return;
    const std::uint32_t pop = cemit3(kPop, kPair, pair);
    if (chkpushpop(pair, pushed, pop) == 0) {
        cmodify(pushed, kEmpty, 0, 0, 0, 0);
        cmodify(pop, kEmpty, 0, 0, 0, 0);
    }
}

// A constant or the address of a static object: loaded again after the loop instead of
// being saved around it.
bool reloadable(const ENode* d) {
    return is_icon(d->w[0]) || (d->w[0] == kAddrConst && !is_frame_address(d));
}

// What the loop needs to know of its operands.
struct Block {
    bool memcpy = false;
    std::uint32_t dp = DE, sp = HL;
    ENode* dst = nullptr;
    ENode dst_again;
    bool again = false;
    bool byte_count = true, count_const = false;
};

// The destination, evaluated and in its pair.
void destination(Block& b, ENode* d) {
    cg_exp(d);
    conv2int(d);
    b.again = reloadable(d);
    if (b.again) b.dst_again = *d;
    cg_iregload(b.dp, d);
    b.dst = d;
}

// A variable count: C for an unsigned char, else BC as an int.
void variable_count(Block& b, ENode* n) {
    cg_exp(n);
    b.byte_count = kind_of(n) == kTyUchar;
    if (b.byte_count) {
        conv2char(n);
        cg_cregload(C, n);
    } else {
        conv2int(n);
        cg_iregload(BC, n);
    }
}

void constant_count(Block& b, ENode* n) {
    const std::uint32_t v = value(n) & 0xFFFF;
    b.byte_count = v < kByteCountLimit;
    if (b.byte_count) {
        use_reg(C, n, kByte);
        cemit4(kMov, kRImm, C, v & 0xFF);
    } else {
        use_reg(BC, n, kWord);
        cemit4(kMovw, kRpImm, BC, v);
    }
}

// A count that may be 0 at run time skips the byte loop (dbnz would run it 256 times).
void zero_test(const Block& b, std::uint32_t end) {
    if (b.count_const) return;
    emit({{kInc, kByteReg, C}, {kDec, kByteReg, C}}, true);
    cemitf(kBz, kBranch, end, 0, 0);
}

// The loop over the bytes: memset stores A, memcpy moves a byte through A.
void loop(const Block& b) {
    const std::uint32_t dm = mem_of(b.dp), sm = mem_of(b.sp);
    const Step load{kMov, kAMem, sm, 0}, store{kMov, kMemA, dm, 0};
    const Step next_d{kIncw, kPair, b.dp}, next_s{kIncw, kPair, b.sp};
    const std::uint32_t end = getlabel();
    std::uint32_t saved = 0;
    if (b.byte_count) {
        zero_test(b, end);
        if (!b.again) saved = push_pair(b.dp);
        if (b.memcpy) {
            const Step body[] = {load, store, next_d, next_s};
            counter_loop(C, 4, body);
        } else {
            const Step body[] = {store, next_d};
            counter_loop(C, 2, body);
        }
        if (saved != 0) cemit3(kPop, kPair, b.dp);
        cemit3(kLabel, kBranch, end);
        return;
    }
    if (!b.again) saved = push_pair(b.dp);
    const std::uint32_t top = getlabel();
    cemit3(kLabel, kBranch, top);
    const Step c_to_a{kMov, kAR, A, C}, or_b{kOr, kAR, A, B}, xch_x{kXch, kAR, A, X};
    if (b.memcpy)
        emit({c_to_a, or_b});
    else
        emit({xch_x, c_to_a, or_b, xch_x});
    cemitf(kBz, kBranch, end, 0, 0);
    if (b.memcpy)
        emit({load, store, {kDecw, kPair, BC}, next_d, next_s});
    else
        emit({store, next_d, {kDecw, kPair, BC}});
    cemitf(kBr, kBranch, top, 0, 0);
    cemit3(kLabel, kBranch, end);
    if (saved != 0) cemit3(kPop, kPair, b.dp);
}

// The count's register, which a constant count holds without owning it.
void count_free(const Block& b) {
    freereg(b.byte_count ? C : BC);
}

// The call node becomes the destination pointer in its pair (a constant one loaded again).
void block_result(Block& b, ENode* node) {
    if (b.again) {
        freenode(b.dst);
        oprmode(1);
        cg_iregload(b.dp, &b.dst_again);
        oprmode(0);
        b.dst = &b.dst_again;
    }
    const std::uint32_t type = n_type(node);
    movnode(node, b.dst);
    n_type(node) = type;
}

// A constant count is known now; a constant 0 asks for nothing but the destination.
bool zero_count(Block& b, ENode* n) {
    b.count_const = is_icon(n->w[0]);
    return b.count_const && (value(n) & 0xFFFF) == 0;
}

// Only the destination is loaded; the other argument is evaluated for its effects.
void nothing_to_do(Block& b, ENode* node, ENode* other) {
    cg_exp(other);
    freenode(other);
    b.again = false;
    block_result(b, node);
}

void memset_inline(Block& b, ENode* node, const IntrinsicArgs& a) {
    ENode* v = a.a[1];
    ENode* n = a.a[2];
    const bool zero = zero_count(b, n);
    {
        const UnsignedConversions unsigned_args;
        destination(b, a.a[0]);
    }
    if (zero) {
        nothing_to_do(b, node, v);
        return;
    }
    const bool value_const = is_icon(v->w[0]);
    const std::uint32_t push_d = value_const && b.count_const ? 0 : push_pair(b.dp);
    std::uint32_t push_c = 0;
    if (!b.count_const) {
        const UnsignedConversions unsigned_args;
        variable_count(b, n);
        if (!value_const) push_c = push_pair(BC);
    }
    // The fill value alone is converted as C converts it, not by the unsigned reading.
    cg_exp(v);
    conv2char(v);
    cg_cregload(A, v);
    if (b.count_const) constant_count(b, n);
    pop_pair(BC, push_c);
    pop_pair(b.dp, push_d);
    ENode x_held;
    if (!b.byte_count) use_reg(X, &x_held, kByte);
    loop(b);
    if (!b.byte_count) freereg(X);
    freenode(v);
    freenode(n);
    count_free(b);
    block_result(b, node);
}

void memcpy_inline(Block& b, ENode* node, const IntrinsicArgs& a) {
    ENode* d = a.a[0];
    ENode* s = a.a[1];
    ENode* n = a.a[2];
    if (zero_count(b, n)) {
        destination(b, d);
        nothing_to_do(b, node, s);
        return;
    }
    const RegRec sp_before = regtbl[b.sp];
    const bool sp_busy = isreg(b.sp) != kFree;
    const std::uint32_t push_s = sp_busy ? push_pair(b.sp) : 0;
    destination(b, d);
    const bool source_const = is_icon(s->w[0]) || s->w[0] == kOpStr;
    const std::uint32_t push_d = source_const && b.count_const ? 0 : push_pair(b.dp);
    std::uint32_t push_c = 0;
    if (!b.count_const) {
        variable_count(b, n);
        if (!source_const) push_c = push_pair(BC);
    }
    cg_exp(s);
    conv2int(s);
    if (sp_busy && !(s->w[0] == kRegVarOp && n_reg(s) == b.sp)) {
        // The pair's owner was saved above: the source comes in through AX.
        load_ax(s);
        regtbl[b.sp] = RegRec{};
        cemit4(kMovw, kRpAx, b.sp, AX);
        freereg(AX);
        assreg(b.sp, s, kWord);
        s->w[0] = kInReg;
        n_reg(s) = b.sp;
    } else {
        cg_iregload(b.sp, s);
    }
    if (b.count_const) constant_count(b, n);
    pop_pair(BC, push_c);
    pop_pair(b.dp, push_d);
    ENode a_held;
    use_reg(A, &a_held, kByte);
    loop(b);
    freereg(A);
    freenode(s);
    freenode(n);
    count_free(b);
    if (push_s != 0) {
        cemit3(kPop, kPair, b.sp);
        regtbl[b.sp] = sp_before;
    }
    block_result(b, node);
}

} // namespace

void meminline(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    const IntrinsicArgs a = intrinsic_arg_list(in, func, args, 3);
    Block b;
    b.memcpy = in.number == 1;
    if (func_type == 1) std::swap(b.dp, b.sp);
    if (b.memcpy) {
        const UnsignedConversions unsigned_args;
        memcpy_inline(b, node, a);
    } else {
        memset_inline(b, node, a);
    }
}

} // namespace q3v::cg
