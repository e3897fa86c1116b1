// memset and memcpy of the static model as loops in line: the destination runs in HL, the
// source in DE, a count up to 256 in C with dbnz (256 as 0), a larger or word count in BC
// tested before each byte. The pairs the argument loads may disturb are pushed around them
// and the pushes dropped again when nothing touched the pair.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/intrinsic_util.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/pushpop.h"
#include "compiler/codegen/shared/steps.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

constexpr std::uint32_t kByteCountLimit = 257; // counts below it run in C (256 as 0)

constexpr Step kMovAC{kMov, op::kAR, kA, kC}, kOrAB{kOr, op::kAR, kA, kB};
constexpr Step kXchAX{kXch, op::kAR, kA, kX};
constexpr Step kStoreHl{kMov, op::kMemA, kAtHl, 0}, kLoadDe{kMov, op::kAMem, kAtDe, 0};
constexpr Step kIncHl{kIncw, op::kPair, kHL}, kIncDe{kIncw, op::kPair, kDE};
constexpr Step kDecBc{kDecw, op::kPair, kBC};
// The word-count loops: the test of BC for 0 (memset keeps A's fill value in X meanwhile)
// and the body.
constexpr Step kFillTest[] = {kXchAX, kMovAC, kOrAB, kXchAX};
constexpr Step kFillBody[] = {kStoreHl, kIncHl, kDecBc};
constexpr Step kCopyTest[] = {kMovAC, kOrAB};
constexpr Step kCopyBody[] = {kLoadDe, kStoreHl, kDecBc, kIncDe, kIncHl};

struct Block {
    bool cpy = false;
    bool dst_fixed = false, count_const = false, byte_count = true;
    ENode dst_again;
};

// The pop of a push kept at `pushed`, the pair claimed for `owner`; both records emptied when
// the pair was not written in between.
void undo_push(std::uint32_t pushed, std::uint32_t pair, std::uint32_t reg, ENode* owner,
               std::uint32_t tag) {
    if (pushed == 0) return;
    use_reg(reg, owner, tag);
    const std::uint32_t pop = cemit3(kPop, op::kPair, pair);
    if (pair_untouched(pair, pushed, pop, kStaticPushPop) == 0) {
        cmodify(pushed, op::kEmpty, 0, 0, 0, 0);
        cmodify(pop, op::kEmpty, 0, 0, 0, 0);
    }
}

void save_dst(const Block& b) {
    if (!b.dst_fixed) cemitf(kPush, op::kPair, kHL, 0, 0);
}
void restore_dst(const Block& b) {
    if (!b.dst_fixed) cemitf(kPop, op::kPair, kHL, 0, 0);
}

// A byte count that may be 0 at run time skips the loop (dbnz would run it 256 times).
void zero_test(const Block& b, std::uint32_t end) {
    if (b.count_const) return;
    cemit4(kInc, op::kByteReg, kC, 0);
    cemit4(kDec, op::kByteReg, kC, 0);
    cemit3(op::kBz, op::kBranch, end);
}

// The loops of memset and memcpy: a word count tested before each byte, a byte count by dbnz.
struct Loop {
    std::span<const Step> word_test, word_body, byte_body;
};
constexpr Step kFillByte[] = {kStoreHl, kIncHl};
constexpr Step kCopyByte[] = {kLoadDe, kStoreHl, kIncDe, kIncHl};
constexpr Loop kFill{kFillTest, kFillBody, kFillByte}, kCopy{kCopyTest, kCopyBody, kCopyByte};

void block_loop(const Block& b, const Loop& l) {
    if (!b.byte_count) {
        const std::uint32_t top = getlabel(), end = getlabel();
        save_dst(b);
        genlabel(top, 0);
        emit_steps(l.word_test);
        cemit3(op::kBz, op::kBranch, end);
        emit_steps(l.word_body);
        cemit3(kBr, op::kBranch, top);
        genlabel(end, 0);
        restore_dst(b);
        return;
    }
    const std::uint32_t end = getlabel();
    zero_test(b, end);
    save_dst(b);
    counter_loop_steps(Counter{kC, false}, static_cast<std::uint32_t>(l.byte_body.size()),
                       l.byte_body);
    restore_dst(b);
    genlabel(end, 0);
}

// A constant, also under casts (its evaluation writes nothing).
bool constant_arg(const ENode* n) {
    while (n != nullptr && n->w[0] == kOpCast)
        n = expr_node(n->w[4]);
    return iscon(n);
}

// The destination pointer in HL is the value; a fixed one is loaded again after the loop.
void block_result(const Block& b, ENode* call, ENode* dst) {
    freenode(dst);
    if (b.dst_fixed) {
        ENode again = b.dst_again;
        if (t_questflag == 0) oprmode(1);
        cg_iregload(kHL, &again);
        if (t_questflag == 0) oprmode(0);
    }
    freereg(kHL);
    result_reg(call, kHL, kTagAddr, kTyPointer);
}

} // namespace

void cg_memfunc(const Builtin& bi, ENode* call, ENode* args) {
    const BuiltinArgs a = builtin_args(bi, args, 3);
    ENode* dst = a.a[0];
    ENode* src = a.a[1];
    ENode* cnt = a.a[2];
    Block b;
    b.cpy = bi.code == 1;
    if (constant_arg(cnt)) cg_exp(cnt);
    b.count_const = iscon(cnt);
    if (b.count_const && word_value(cnt) == 0) {
        cg_exp(src);
        freenode(src);
        eval_word(dst);
        cg_iregload(kHL, dst);
        block_result(b, call, dst);
        return;
    }
    const bool src_fixed =
        constant_arg(src) || (b.cpy && src->w[0] == kDStr && src->w[3] == 0 && src->w[4] == 0);
    const bool de_pushed = b.cpy && isreg(kDE) != kStFree;
    if (de_pushed) cemit3(kPush, op::kPair, kDE);

    eval_word(dst);
    b.dst_again = *dst;
    cg_iregload(kHL, dst);
    b.dst_fixed = iscon(&b.dst_again) || b.dst_again.w[0] == kDAddrConst;
    std::uint32_t push_hl = 0;
    if (!(src_fixed && b.count_const)) {
        push_hl = cemit3(kPush, op::kPair, kHL);
        freereg(kHL);
    }

    std::uint32_t push_bc = 0;
    if (!b.count_const) {
        cg_exp(cnt);
        b.byte_count = cg_tname(cnt) == kTyUchar;
        if (b.byte_count) {
            conv2char(cnt);
            cg_cregload(kC, cnt);
        } else {
            conv2int(cnt);
            cg_iregload(kBC, cnt);
        }
        if (!src_fixed) {
            push_bc = cemit3(kPush, op::kPair, kBC);
            freereg(b.byte_count ? kC : kBC);
        }
    }

    if (!b.cpy) {
        eval_byte(src);
        cg_cregload(kA, src);
    } else {
        eval_word(src);
        if (!de_pushed) {
            cg_iregload(kDE, src);
        } else if (!(src->w[0] == kDRegVar && d_reg(src) == kDE)) {
            cg_iregload(kAX, src);
            cemit4(kMovw, op::kRpAx, kDE, kAX);
            freereg(kAX);
        }
    }
    if (b.count_const) {
        const std::uint32_t v = word_value(cnt);
        b.byte_count = v < kByteCountLimit;
        if (b.byte_count)
            cg_cregload(kC, cnt);
        else
            cg_iregload(kBC, cnt);
    }

    const std::uint32_t count_reg = b.byte_count ? kC : kBC;
    undo_push(push_bc, kBC, count_reg, cnt, b.byte_count ? kTagByte : kTagWord);
    undo_push(push_hl, kHL, kHL, dst, kTagAddr);
    if (b.cpy) {
        use_reg(kAX, nullptr, kTagWord);
    } else if (!b.byte_count) {
        // X keeps the fill value while A tests BC.
        use_reg(kX, nullptr, kTagByte);
        freereg(kX);
    }
    block_loop(b, b.cpy ? kCopy : kFill);

    if (b.cpy) {
        if (de_pushed)
            cemit3(kPop, op::kPair, kDE);
        else
            freereg(kDE);
        freereg(kAX);
    }
    freereg(count_reg);
    freereg(kA);
    freenode(src);
    freenode(cnt);
    block_result(b, call, dst);
}

} // namespace q3v::cgs
