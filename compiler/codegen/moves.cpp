// The instructions that carry a value from one register to another.
#include "compiler/codegen/tracker.h"

#include "compiler/codegen/operand.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/tracker_internal.h"

namespace q3v::cg {
namespace {

constexpr std::uint8_t kMovw = 1, kXchw = 2, kMov = 10, kXch = 11, kPush = 60, kPop = 61;

} // namespace

// With AX on either side one movw is enough. Two other pairs go over the stack, which leaves AX
// alone: BC to HL becomes push BC, pop HL.
void emit_pair_move(std::uint32_t dst, std::uint32_t src) {
    if (dst == src) return;
    if (dst == AX) {
        cemit4(kMovw, 29, AX, src);
    } else if (src == AX) {
        cemit4(kMovw, 30, dst, AX);
    } else {
        cemit3(kPush, 1, src);
        cemit3(kPop, 1, dst);
    }
}

void emit_byte_move(std::uint32_t dst, std::uint32_t src) {
    if (dst == src) return;
    if (dst >= 130) {
        // Argument bytes go through A.
        if (isreg(A) == kFree) {
            cemit5(kMov, 5, A, 0, src);
            cemit5(kMov, 12, A, 0, dst);
        } else {
            // A is in use: the exchange parks its value in src, the store leaves A unchanged, and
            // the second exchange puts both back.
            cemit5(kXch, 5, A, 0, src);
            cemit5(kMov, 12, A, 0, dst);
            cemit5(kXch, 5, A, 0, src);
        }
        return;
    }
    if (dst == A) {
        cemit4(kMov, 0, A, src);
    } else if (src == A) {
        cemit4(kMov, 18, dst, A);
    } else {
        // With A=1 and src=2, the exchange gives A=2 and src=1, dst becomes 2, and the last
        // exchange restores A=1 and src=2.
        cemit4(kXch, 0, A, src);
        cemit4(kMov, 18, dst, A);
        cemit4(kXch, 0, A, src);
    }
}

void emit_word_move(std::uint32_t dst, std::uint32_t src) {
    if (dst == src) return;
    // AX carries the word, so a value living there is pushed first and popped once the store is
    // done.
    bool save = isreg(AX) != kFree;
    if (save) cemit3(kPush, 1, AX);
    cemit5(kMovw, 4, AX, 0, src);
    cemit5(kMovw, 9, AX, 0, dst);
    if (save) cemit3(kPop, 1, AX);
}

void store_long_in_area(std::uint32_t area, std::uint32_t from) {
    const std::uint32_t low = area == RTL0 ? RTW0 : RTW2;
    if (from == AXBC) {
        // The low word must be stored before BC is copied over AX. BC survives, but AX ends up
        // holding the high word.
        cemit5(kMovw, 9, AX, 0, low);
        cemit4(kMovw, 29, AX, BC);
        cemit5(kMovw, 9, AX, 0, low + 1);
        return;
    }
    // BC:DE: each word passes through AX by an exchange, which leaves AX as it was.
    for (std::uint32_t i = 0; i < 2; ++i) {
        const std::uint32_t pair = i == 0 ? BC : DE;
        cemit4(kXchw, 29, AX, pair);
        cemit5(kMovw, 9, AX, 0, low + i);
        cemit4(kXchw, 29, AX, pair);
    }
}

void move_pair(std::uint32_t dst, std::uint32_t src) {
    if (dst == src) return;
    if (dst == BCDE) {
        // From AX=1 (low), BC=2 (high), DE=3 this leaves BC=1, DE=2, AX=3: the old DE is kept in
        // AX, not lost.
        cemit4(kXchw, 29, AX, BC);
        cemit4(kXchw, 29, AX, DE);
    } else if (dst == AXBC) {
        cemit4(kXchw, 29, AX, DE);
        cemit4(kXchw, 29, AX, BC);
    } else {
        reg::check("move_pair: Unknown register");
    }
}

// Emits nothing: after the table entries change places, each owning node is told its new register.
// A split pair has one node per byte, so both are renumbered; otherwise lnode stands for the whole
// pair.
void swap_records(std::uint32_t a, std::uint32_t b) {
    std::swap(regtbl[a], regtbl[b]);
    for (std::uint32_t r : {a, b}) {
        RegRec& t = regtbl[r];
        if (t.pstat == kSplit) {
            if (t.lnode) t.lnode->reg() = reg::byte_number(r, false);
            if (t.hnode) t.hnode->reg() = reg::byte_number(r, true);
        } else if (t.lnode) {
            t.lnode->reg() = r;
        }
    }
}

void xch_reg(std::uint32_t a, std::uint32_t b) {
    if (a > HL || b > HL) {
        reg::check("xch_reg: Unknown register");
        return;
    }
    swap_records(a, b);
    if (a == AX) {
        cemit4(kXchw, 29, AX, b);
    } else if (b == AX) {
        cemit4(kXchw, 29, AX, a);
    } else {
        cemit4(kXchw, 29, AX, b);
        cemit4(kXchw, 29, AX, a);
        cemit4(kXchw, 29, AX, b);
    }
}

// The two bytes of a value exchanged in place; kind 1002 marks a value so exchanged.
void cg_xchg(ENode* node) {
    std::uint32_t r = node->reg();
    if (r == AX) {
        cemit4(kXch, 0, A, X);
    } else if (r == BC || r == DE || r == HL) {
        cemit4(kXchw, 29, AX, r);
        cemit4(kXch, 0, A, X);
        cemit4(kXchw, 29, AX, r);
    } else if (r == 10 || r == 11) {
        // xchg_long sets the node's state itself, so the toggle at the end must be skipped.
        xchg_long(node);
        return;
    } else {
        reg::check("cg_xchg: Unknown register");
        return;
    }
    node->w[0] = node->w[0] == 1002 ? 1000 : 1002;
}

} // namespace q3v::cg
