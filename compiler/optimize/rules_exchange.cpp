// The exchange families: xchw (XW) and xch (XC).
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_pat.h"

namespace q3v::po {
namespace {

using namespace pat;

// The two bytes of a word value exchanged.
std::uint32_t swap_bytes(std::uint32_t w) {
    return ((w & 0xFF) << 8) | ((w & 0xFF00) >> 8);
}

const Row kXW[] = {
    {"XW1",
     {R(kOpXchw, 29), R(kOpAddw, 1), R(kOpXchw, 29), R(kOpMovw, 30)},
     [] {
         return p(3).op1 == p(2).op2 && p(2).op2 == c0().op2 && free_after({kX, kA});
     },
     [] {
         take(2, 1);
         take(1, 3);
         delete_slots({3});
         write_slots({2, 1});
         delete_cur();
     }},
    {"XW2",
     {R(kOpXchw, 29), R(kOpXchw, 29)},
     [] { return p(1).op1 == c0().op1 && p(1).op2 == c0().op2; },
     [] {
         delete_slots({1, 0});
     }},
    {"XW3",
     {R(kOpXchw, 29), R(kOpXchw, 29), R(kOpXchw, 29), R(kOpXchw, 29)},
     [] {
         return c0().op1 == p(2).op1 && c0().op2 == p(2).op2 && p(1).op1 == p(3).op1 &&
                p(1).op2 == p(3).op2;
     },
     [] {
         p(3).op2 = p(2).op2;
         p(2).op2 = p(1).op2;
         write_slots({3, 2});
         delete_slots({1, 0});
         drop(1);
     }},
    {"XW4",
     {R(kOpXchw, 29, kAX, kDE), R(kOpAddw, 1), R(kOpXchw, 29, kAX, kDE), R(kOpXch, 0, kA, kX),
      R(kOpMovw, 29, kAX, kBC), R(kOpMovw, 30, kDE, kAX)},
     nullptr,
     [] {
         take(2, 3);
         take(3, 4);
         take(4, 5);
         take(5, 1);
         write_slots({5, 4, 3, 2});
         delete_slots({1, 0});
     }},
    {"XW5",
     {R(kOpXchw, 29, kAX, kDE), R(kOpAddw, 1, kAX), R(kOpXchw, 29, kAX, kDE), R(kOpMovw, 1, kAX),
      R(kOpMovw, 30, kDE, kAX)},
     nullptr,
     [] {
         take(2, 3);
         take(3, 4);
         take(4, 1);
         write_slots({4, 3, 2});
         delete_slots({1, 0});
     }},
};

// op/18(X, A) with op mov, add, and, or or xor (XC13, XC14).
bool x_from_a(int k) {
    return one_of(p(k).op, {kOpMov, kOpAdd, kOpAnd, kOpOr, kOpXor});
}

// XC13 and XC14 leave X as it was before the op/18(X, A), not the value that the second
// exchange puts there: only when nothing reads X afterwards.
bool x_free_after() {
    return free_after({kX});
}

// The results of XC13 and XC14: `oldest` is the op/18(X, A) slot, the loads of A between it
// and the xch at p2 move up one slot and the store to q takes the last of them.
void fold_x_round_trip(int oldest) {
    const std::uint32_t q = p(1).op1;
    if (p(oldest).op == kOpMov) {
        p(oldest).op1 = q;
        write_slot(oldest);
        delete_slots({2, 1, 0});
        return;
    }
    set_rec(p(oldest), p(oldest).op, 0, kA, kX);
    for (int k = 2; k < oldest - 1; ++k)
        take(k, k + 1);
    set_rec(p(oldest - 1), kOpMov, 18, q, kA);
    for (int k = oldest; k >= 2; --k)
        write_slot(k);
    delete_slots({1, 0});
}

const Row kXC[] = {
    {"XC1",
     {R(kOpXch, 0), R(kOpXch, 0)},
     [] { return p(1).op2 == c0().op2; },
     [] {
         delete_slots({1, 0});
         if (slot_filled(2)) {
             mvo[0] = mvo[1];
             mvp[0] = mvp[1];
             mvp[1] = 0;
         }
     }},
    {"XC2", {R(kOpXch, 0, kAny, kX), R(kOpMovw, 1, kAX, 0)}, nullptr, [] { delete_cur(); }},
    {"XC3",
     {R(kOpXch, 0, kAny, kX), R(kOpMovw, 1, kAX)},
     [] { return p(1).op2 != 0; },
     [] {
         p(1).op2 = swap_bytes(p(1).op2);
         write_slot(1);
         delete_cur();
     }},
    {"XC4",
     {R(kOpXch, 0, kA, kX), R(kOpMov, 2, kX, 0), R(kOpMov, 2, kA)},
     nullptr,
     [] {
         set_rec(p(1), kOpMovw, 1, kAX, p(2).op2);
         delete_slots({2});
         write_slot(1);
         delete_cur();
     }},
    {"XC5",
     {R(kOpXch, 0, kAny, kX), R(kOpMov, 2, kA, 0), R(kOpXch, 0, kAny, kX), R(kOpMov, 2, kX, 0)},
     nullptr,
     [] {
         delete_slots({2, 1, 0});
     }},
    {"XC6",
     {R(kOpXch, 0), R(kOpMov, 2, kA), R(kOpXch, 0)},
     [] { return p(2).op2 == c0().op2; },
     [] {
         p(1).op1 = c0().op2;
         delete_slots({2});
         write_slot(1);
         delete_cur();
     }},
    {"XC7",
     {R(kOpXch, 0), R(kOpAnd, 2, kA, 0), R(kOpXch, 0)},
     [] { return p(2).op2 == c0().op2; },
     [] {
         set_rec(p(1), kOpMov, 2, c0().op2, 0);
         delete_slots({2});
         write_slot(1);
         delete_cur();
     }},
    {"XC8",
     {R(kOpXch, 0), R(kOpOr, 2, kA), R(kOpXch, 0)},
     [] { return p(2).op2 == c0().op2 && (p(1).op2 & 0xFF) == 0xFF; },
     [] {
         set_rec(p(1), kOpMov, 2, c0().op2, 0xFF);
         delete_slots({2});
         write_slot(1);
         delete_cur();
     }},
    {"XC9",
     {R(kOpXch, 0, kAny, kX), R(kOpMov, 2, kX), R(kOpMov, 0)},
     [] {
         return one_of(p(2).op2, {kC, kE, kL});
     },
     [] {
         set_rec(p(2), kOpMovw, 29, kAX, (p(2).op2 - 16) / 2);
         p(1).op1 = kA;
         write_slots({2, 1});
         delete_cur();
     }},
    {"XC10",
     {R(kOpXch, 0, kAny, kX), R(kOpMov, 2, kX), R(kOpMov, 5)},
     [] { return (p(2).op3 & 1) == 0 && iscsad(p(2).op2, p(2).op3); },
     [] {
         p(2).op = kOpMovw;
         p(2).mode = 4;
         p(2).op1 = kAX;
         p(1).op1 = kA;
         write_slots({2, 1});
         delete_cur();
     }},
    {"XC11",
     {R(kOpXch, 0), R(kOpMov, 18, kX), R(kOpXch, 0), R(kOpMov, 0)},
     [] {
         const std::uint32_t r = c0().op2;
         return (r == kE || r == kL) && p(2).op2 == r && p(3).op2 == r + 1;
     },
     [] {
         set_rec(p(1), kOpMovw, 29, kAX, c0().op2 == kE ? kDE : kHL);
         delete_slots({3, 2});
         write_slot(1);
         delete_cur();
     }},
    {"XC12",
     {R(kOpXch, 0), R(kOpMov, 18, kX), R(kOpXch, 0), R(kOpMov, 0)},
     [] {
         const std::uint32_t r = c0().op2;
         return (r == kD || r == kH) && p(2).op2 == r && p(3).op2 == r - 1;
     },
     [] {
         set_rec(p(2), kOpMovw, 29, kAX, c0().op2 == kD ? kDE : kHL);
         set_rec(p(1), kOpXch, 0, kA, kX);
         delete_slots({3});
         write_slots({2, 1});
         delete_cur();
     }},
    {"XC13",
     {R(kOpXch, 0, kA, kX), R(kOpMov, 18), R(kOpXch, 0, kA, kX), R(kOpMov), R(kAny, 18, kX, kA)},
     [] { return p(1).op1 != kX && a_load(3) && x_from_a(4) && x_free_after(); },
     [] { fold_x_round_trip(4); }},
    {"XC14",
     {R(kOpXch, 0, kA, kX), R(kOpMov, 18, kAny, kA), R(kOpXch, 0, kA, kX), kAnyRec, R(kOpMov),
      R(kAny, 18, kX, kA)},
     [] { return p(1).op1 != kX && a_load(3) && a_load(4) && x_from_a(5) && x_free_after(); },
     [] { fold_x_round_trip(5); }},
    {"XC15",
     {R(kOpXch, 0, kAny, kX), R(kOpMov, 2, kX, 0), R(kOpMov), R(kOpMov, 2, kA)},
     [] { return isopta(p(2)) && p(2).mode != 18; },
     [] {
         set_rec(p(3), kOpMovw, 1, kAX, (p(3).op2 << 8) & 0xFF00);
         p(1) = c0();
         write_slot(3);
         if (p(3).op2 == 0)
             delete_slots({1});
         else
             write_slot(1);
         delete_cur();
     }},
    {"XC16",
     {R(kOpXch, 0, kA, kX), R(kOpMov, 2, kX, 0), R(kOpMov), kAnyRec, R(kOpOr1, 2, kA, 7),
      R(kOpCmpw, 1, kAX), R(kOpXch, 0, kA, kX), R(kOpMov, 2, kX, 0), kAnyRec},
     [] {
         const int m = cmpopt(p(8), p(2));
         return p(3).op >= kOpBc && p(3).op <= kOpBnh && (m == 1 || m == 4);
     },
     [] {
         for (int k = 5; k <= 8; ++k)
             p(k).flags |= 0x0800;
         write_slots({8, 7, 6, 5});
         delete_slots({2, 1, 0});
     }},
    {"XC17",
     {R(kOpXch, 0, kA, kX), R(kOpOr), R(kOpXch, 0, kA, kX), R(kOpMov, 2, kX, 0), R(kOpMov)},
     [] {
         return isaopt(p(4)) && !(p(4).mode == 0 && p(4).op2 == kX) && isaopt(p(1)) &&
                !(p(1).mode == 0 && p(1).op2 == kX);
     },
     [] {
         take(2, 4);
         take(4, 1);
         p(4).op = kOpMov;
         set_rec(p(3), kOpMov, 18, kX, kA);
         write_slots({4, 3, 2});
         delete_slots({1, 0});
     }},
    {"XC18",
     {R(kOpXch, 0, kA, kX), R(kOpOr, 0, kA, kC), R(kOpXch, 0, kA, kX), R(kOpOr, 0, kA, kB),
      R(kOpMov, 2, kX, 0), R(kOpMov), R(kOpXch, 0, kA, kC), R(kOpMov, 2, kB, 0), R(kOpMov)},
     [] {
         return a_load(8) && a_load(5) && free_after({kC, kB});
     },
     [] {
         set_rec(p(7), kOpMov, 18, kX, kA);
         take(6, 5);
         write_slots({7, 6});
         delete_slots({5, 4, 3, 2, 1, 0});
     }},
    {"XC19",
     {R(kOpXch, 8), R2(kOpInc, kOpDec, 4, kA), R(kOpMov, 8, 5), R(kOpMovw, 30, kHL, kAX),
      R(kOpAddw, 16, kAX), R(kOpXch, 0, kA, kX), R(kOpMov, 2, kX, 0)},
     [] {
         const bool form = (c0().op1 == 16 && c0().op2 == 0) || c0().op1 == 5;
         if (!form || !isendst()) return false;
         return isreg(kC, c0().flags) == 0 || isreg(kB, c0().flags) == 0;
     },
     [] {
         const bool c_free = isreg(kC, c0().flags) == 0;
         const std::uint32_t q = c_free ? kC : kB;
         const std::uint8_t m = c_free ? 25 : 24;
         set_rec(p(3), kOpMovw, 16, kHL, p(4).op2);
         p(3).op3 = p(4).op3;
         set_rec(p(4), kOpMov, 18, q, kA);
         p(2).mode = m;
         p(2).op1 = 0;
         c0().mode = m;
         c0().op1 = 0;
         delete_slots({6, 5});
         write_slots({4, 3, 2, 0});
         push_cur();
     }},
};

} // namespace

std::span<const Row> family_xw() {
    return kXW;
}
std::span<const Row> family_xc() {
    return kXC;
}

} // namespace q3v::po
