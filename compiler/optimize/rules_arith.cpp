// The arithmetic families: add (AD), sub (SB), addc (AC), addw (AW), subw (SW), incw and
// decw (IW). Immediate sums stay 32-bit values: the encoder takes the low byte or word.
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_pat.h"

namespace q3v::po {
namespace {

using namespace pat;

bool same_a() {
    return p(1).op1 == c0().op1;
}

// p1's operand b (or c) takes the sum; cur is deleted.
void fold_b(std::uint32_t v) {
    p(1).op2 = v;
    write_slot(1);
    delete_cur();
}
void fold_c(std::uint32_t v) {
    p(1).op3 = v;
    write_slot(1);
    delete_cur();
}

const Row kAD[] = {
    {"AD1", {R(kOpAdd, 2), R(kOpAdd, 2)}, same_a, [] { fold_b(p(1).op2 + c0().op2); }},
    {"AD2", {R(kOpAdd, 2), R(kOpSub, 2)}, same_a, [] { fold_b(p(1).op2 - c0().op2); }},
    {"AD3",
     {R(kOpAdd, 0, kAny, kX), R(kOpMov, 8), R(kOpMov, 2, kX)},
     [] { return free_after({kX}); }, // X no longer gets the immediate
     [] {
         set_rec(c0(), kOpAdd, 2, kA, p(2).op2);
         delete_slots({2});
         write_cur();
         push_cur();
     }},
};

const Row kSB[] = {
    {"SB1", {R(kOpSub, 2), R(kOpSub, 2)}, same_a, [] { fold_b(p(1).op2 + c0().op2); }},
    {"SB2", {R(kOpSub, 2), R(kOpAdd, 2)}, same_a, [] { fold_b(p(1).op2 - c0().op2); }},
};

// addc/18(r, *) after add/18(r - 1, *): r the high byte of BC, DE or HL.
bool high_after_low() {
    const std::uint32_t r = c0().op1;
    return (r == kB || r == kD || r == kH) && p(2).op1 == r - 1;
}

const Row kAC[] = {
    {"AC1",
     {R(kOpAddc, 10), R(kOpXch, 0, kAny, kX), R(kOpAdd, 10), R(kOpXch, 0, kAny, kX), R(kOpMov, 10),
      R(kOpXch, 0, kAny, kX), R(kOpMov, 10)},
     nullptr,
     [] {
         take(5, 2);
         take(3, 4);
         take(4, 1);
         take(2, 0);
         write_slots({5, 4, 3, 2});
         delete_slots({1, 0});
     }},
    {"AC2",
     {R(kOpAddc, 18), R(kOpXch, 0, kA, kX), R(kOpAdd, 18), R(kOpMov, 2, kX, 0)},
     [] { return high_after_low() && free_after({kX}); }, // X keeps its value
     [] {
         set_rec(p(1), kOpMov, 2, kA, 0);
         delete_slots({3});
         write_slot(1);
         push_cur();
     }},
    {"AC3",
     {R(kOpAddc, 18), R(kOpXch, 0, kA, kX), R(kOpAdd, 18), R(kOpXch, 0, kA, kX),
      R(kOpMov, 2, kA, 0), R(kOpMovw, 29, kAX)},
     [] { return high_after_low() && free_after({kX}); },
     [] {
         set_rec(p(5), kOpMov, 0, kA, 2 * p(5).op2 + 16);
         take(1, 4);
         write_slot(5);
         delete_slots({4, 3});
         write_slot(1);
         push_cur();
     }},
    {"AC4",
     {R(kOpAddc, 18, kAny, kA), R(kOpXch, 0, kA, kX), R(kOpAdd, 18, kAny, kA), R(kOpXch, 0, kA, kX),
      R(kOpXchw, 29, kAX), R(kOpAddw, 1, kAX), R(kOpXchw, 29, kAX)},
     [] {
         const std::uint32_t rp = p(6).op2;
         // AX ends up with the immediate added, which the pair took before
         return p(4).op2 == rp && p(2).op1 == 2 * rp + 16 && c0().op1 == 2 * rp + 17 &&
                free_after({kX, kA});
     },
     [] {
         delete_slots({6, 4});
         push_cur();
     }},
    {"AC5",
     {R(kOpAddc, 0, kA, kB), R(kOpXch, 0, kA, kX), R(kOpAdd, 0, kA, kC), R(kOpMov, 2, kX, 0),
      R(kOpMov), R(kOpMovw, 30, kBC, kAX), R(kOpMov, 2, kX, 0), R(kOpMov)},
     [] {
         return a_load(7) && a_load(4) && free_after({kC, kB});
     },
     [] {
         take(5, 7);
         take(7, 4);
         set_rec(p(6), kOpMov, 18, kX, kA);
         write_slots({7, 6, 5});
         delete_slots({4, 3, 2, 1, 0});
     }},
    {"AC6",
     {R(kOpAddc, 0, kA, kB), R(kOpXch, 0, kA, kX), R(kOpAdd, 0, kA, kC), R(kOpXch, 0, kA, kX),
      R(kOpMov, 2, kX, 0), R(kOpMov), R(kOpXch, 0, kA, kC), R(kOpMov, 2, kB, 0), R(kOpMov)},
     [] {
         return a_load(8) && a_load(5) && free_after({kC, kB});
     },
     [] {
         take(6, 5);
         set_rec(p(7), kOpMov, 18, kX, kA);
         write_slots({7, 6});
         delete_slots({5, 4, 3, 2, 1, 0});
     }},
};

// addw/1(AX, w) or subw/1(AX, w) with the low byte of w 0 in run 2: the byte form on A.
bool high_byte_only() {
    return optcount == 2 && c0().op1 == kAX && (c0().op2 & 0xFF) == 0;
}
void to_byte_op(std::uint8_t op) {
    set_rec(c0(), op, 2, kA, c0().op2 >> 8);
    write_cur();
    push_cur();
}

const Row kAW[] = {
    {"AW1", {R(kOpAddw, 1), R2(kOpMovw, kOpAddw, 16)}, same_a, [] { fold_c(p(1).op3 + c0().op2); }},
    {"AW2",
     {R(kOpAddw, 16), R(kOpAddw, 1)},
     same_a,
     [] {
         const std::uint32_t x = p(1).op2;
         p(1).mode = 16;
         p(1).op2 = c0().op2;
         fold_c(x + c0().op3);
     }},
    {"AW3", {R(kOpAddw, 1), R(kOpMovw, 1)}, same_a, [] { fold_b(p(1).op2 + c0().op2); }},
    {"AW4", {R(kOpAddw, 1), R(kOpAddw, 1)}, same_a, [] { fold_b(p(1).op2 + c0().op2); }},
    {"AW5", {R(kOpAddw, 1), R(kOpSubw, 1)}, same_a, [] { fold_b(p(1).op2 - c0().op2); }},
    {"AW6", {R(kOpAddw, 1, kAX), R(kOpAddw, 22)}, nullptr, [] { fold_b(p(1).op2 + c0().op2); }},
    {"AW7", {R(kOpAddw, 1)}, high_byte_only, [] { to_byte_op(kOpAdd); }},
};

const Row kSW[] = {
    {"SW1", {R(kOpSubw, 1), R(kOpMovw, 16)}, same_a, [] { fold_c(p(1).op3 - c0().op2); }},
    {"SW2", {R(kOpSubw, 1), R(kOpSubw, 1)}, same_a, [] { fold_b(p(1).op2 + c0().op2); }},
    {"SW3", {R(kOpSubw, 1), R(kOpAddw, 1)}, same_a, [] { fold_b(p(1).op2 - c0().op2); }},
    {"SW4", {R(kOpSubw, 1)}, high_byte_only, [] { to_byte_op(kOpSub); }},
};

// incw rp (not AX) after the pair's load from AX: the step moves into p2's addition, which
// leaves AX one higher too.
bool pair_from_ax() {
    return c0().op1 != kAX && p(1).op1 == c0().op1 && free_after({kX, kA});
}
void fold_p2(std::uint32_t& field) {
    field += 1;
    write_slot(2);
    delete_cur();
}

const Row kIW[] = {
    {"IW1",
     {R(kOpIncw, 1), R(kOpMovw, 30), R2(kOpAddw, kOpMovw, 16, kAX)},
     pair_from_ax,
     [] { fold_p2(p(2).op3); }},
    {"IW2",
     {R(kOpIncw, 1), R(kOpMovw, 30, kAny, kAX), R(kOpAddw, 1, kAX)},
     pair_from_ax,
     [] { fold_p2(p(2).op2); }},
    {"IW3",
     {R(kOpIncw, 1, kAX), R2(kOpMovw, kOpAddw, 16, kAX)},
     nullptr,
     [] { fold_c(p(1).op3 + 1); }},
    {"IW4", {R(kOpIncw, 1), R2(kOpMovw, kOpAddw, 1)}, same_a, [] { fold_b(p(1).op2 + 1); }},
    {"IW5", {R(kOpDecw, 1, kAX), R(kOpMovw, 16, kAX)}, nullptr, [] { fold_c(p(1).op3 - 1); }},
};

} // namespace

std::span<const Row> family_ad() {
    return kAD;
}
std::span<const Row> family_sb() {
    return kSB;
}
std::span<const Row> family_ac() {
    return kAC;
}
std::span<const Row> family_aw() {
    return kAW;
}
std::span<const Row> family_sw() {
    return kSW;
}
std::span<const Row> family_iw() {
    return kIW;
}

} // namespace q3v::po
