// The branch family (B1-B27): zero tests after an operation that sets Z already, bit tests
// turned into bt/bf, 16-bit tests of a byte value, compares with 1 and 255 as dec and inc.
#include "compiler/optimize/branch.h"

#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_pat.h"
#include "compiler/optimize/state.h"
#include "compiler/optimize/window.h"

namespace q3v::po {

cg::OpRec ahead;

void nextcode() {
    ahead = {};
    if (pos == 0) return;
    cg::OpRec r;
    for (std::uint32_t p = pos + cg::kRecWords; record_at(p, r); p += cg::kRecWords)
        if (r.op != 0 && r.op != 204 && r.op != kOpLine) {
            ahead = r;
            return;
        }
}

int bitno(std::int32_t m) {
    for (int n = 0; n < 8; ++n)
        if (m == (1 << n)) return n;
    return -1;
}

namespace {

using namespace pat;

constexpr std::uint8_t kOpBt = 107, kOpBf = 108, kOpBnc = 72;
constexpr std::int64_t kImm = 2;

int low_bit(std::uint32_t m) {
    return bitno(static_cast<std::int32_t>(m & 0xFF));
}
int whole_bit(std::uint32_t m) {
    return bitno(static_cast<std::int32_t>(m));
}
bool run1() {
    return optcount == 1;
}
bool run2() {
    return optcount == 2;
}
bool next_not(std::uint8_t opc) {
    return next().op != opc;
}
// bz becomes bf, bnz bt: bt/2(A, n, L) or bt/0(s, n | (o << 8), L).
void bit_branch(std::uint32_t a, std::uint32_t b, std::uint8_t mode) {
    const std::uint32_t label = c0().op1;
    c0().op = c0().op == kOpBz ? kOpBf : kOpBt;
    c0().mode = mode;
    c0().op1 = a;
    c0().op2 = b;
    c0().op3 = label;
}
// The A.bit form has no a operand in the record format: it stays 0.
void bit_a(int n) {
    bit_branch(0, static_cast<std::uint32_t>(n), 2);
}
void finish() {
    write_cur();
    push_cur();
}
bool live(int k) {
    return isrealcode(mvp[k - 1]);
}
// The rows that put dec or inc in place of a compare, or drop a load of A: the registers
// they change hold no value after the branch, and the record after it does not read the
// carry that the compare set.
bool flags_free(std::initializer_list<std::uint32_t> regs) {
    return free_after(regs) && !one_of(ahead.op, {kOpBc, kOpBnc, kOpBh, kOpBnh});
}

// B8-B13: the and in slot k tests one bit of its low byte: the records `if_bit` go and the
// branch tests the bit of A; else the records `if_not` go and the branch stays.
void test_or_bit(int k, std::initializer_list<int> if_not, std::initializer_list<int> if_bit) {
    const int n = low_bit(p(k).op2);
    if (n < 0) {
        delete_slots(if_not);
    } else {
        delete_slots(if_bit);
        bit_a(n);
    }
    finish();
}

// B1-B3: mov A, s+o; and A, #m; cmp A, #0.
bool b1_common() {
    return run1() && next_not(kOpCmp) && p(3).op2 != 0 && whole_bit(p(2).op2) >= 0;
}
bool ahead_reloads() {
    return ahead.op == kOpMov && ahead.op1 == kA && ahead.op2 == p(3).op2 && ahead.op3 == p(3).op3;
}
// B5, B6: movw AX, s+o; and A, #m; (deleted xch); mov X, #0; or A, X.
bool b5_common() {
    return run1() && next_not(kOpCmpw) && p(5).op2 != 0 && whole_bit(p(4).op2) >= 0 && live(5);
}

// The ops whose result in A sets Z (B7).
bool sets_z_in_a(int k) {
    return one_of(p(k).op, {kOpAdd, kOpSub, kOpInc, kOpDec, kOpAnd, kOpOr, kOpXor}) && isaopt(p(k));
}

// B10: the low byte of the pair.
std::uint32_t low_byte_of(std::uint32_t rp) {
    return 2 * rp + 16;
}

// B26, B27: the A test takes the store's place, the store and the load move down.
void test_a_first() {
    const cg::OpRec store = p(4), load = p(3);
    set_rec(p(4), kOpOr, 0, kA, kA);
    p(3) = store;
    p(2) = load;
    delete_slot(1);
    write_slots({4, 3, 2});
    finish();
}
bool load_a_or_ax(int k) {
    return (p(k).op == kOpMov && isaopt(p(k))) || (p(k).op == kOpMovw && isaxopt(p(k)));
}

constexpr Pat kZ = R2(kOpBz, kOpBnz);
constexpr Pat kAndM = R(kOpAnd, kImm, kA);
constexpr Pat kOrAX = R(kOpOr, 0, kA, kX);
constexpr Pat kX0 = R(kOpMov, kImm, kX, 0);
constexpr Pat kXchAX = R(kOpXch, 0, kA, kX);

const Row kBranchRows[] = {
    {"B1",
     {kZ, R(kOpCmp, kImm, kA, 0), kAndM, R(kOpMov, 5, kA)},
     [] { return b1_common() && live(3) && ahead_reloads(); },
     [] {
         const int n = whole_bit(p(2).op2);
         take(1, 3);
         delete_slots({3, 2});
         write_slot(1);
         bit_a(n);
         finish();
     }},
    {"B2",
     {kZ, R(kOpCmp, kImm, kA, 0), kAndM, R(kOpMov, 5, kA)},
     [] { return b1_common() && live(3); },
     [] {
         const int n = whole_bit(p(2).op2);
         bit_branch(p(3).op2, static_cast<std::uint32_t>(n) | (p(3).op3 << 8), 0);
         delete_slots({3, 2, 1});
         finish();
     }},
    {"B3",
     {kZ, R(kOpCmp, kImm, kA, 0), kAndM, R(kOpMov, 5, kA)},
     b1_common,
     [] {
         const int n = whole_bit(p(2).op2);
         const cg::OpRec load = p(3);
         delete_slots({3, 2, 1});
         bit_a(n);
         write_cur();
         p(1) = load;
         push_cur();
     }},
    {"B4",
     {kZ, kOrAX, kX0, kAndM, R(kOpMov, 5, kA)},
     [] { return run1() && next_not(kOpCmpw) && p(4).op2 != 0 && whole_bit(p(3).op2) >= 0; },
     [] {
         const int n = whole_bit(p(3).op2);
         bit_branch(p(4).op2, static_cast<std::uint32_t>(n) | (p(4).op3 << 8), 0);
         delete_slots({4, 3, 2, 1});
         finish();
     }},
    {"B5",
     {kZ, kOrAX, kX0, R(0, 0, kA, kX), kAndM, R(kOpMovw, 4, kAX)},
     [] {
         return b5_common() && ahead.op == kOpMovw && ahead.mode == 4 && ahead.op1 == kAX &&
                ahead.op2 == p(5).op2 && ahead.op3 == p(5).op3;
     },
     [] {
         const int n = whole_bit(p(4).op2);
         take(1, 5);
         delete_slots({5, 4, 3, 2});
         write_slot(1);
         bit_a(n);
         finish();
     }},
    {"B6",
     {kZ, kOrAX, kX0, R(0, 0, kA, kX), kAndM, R(kOpMovw, 4, kAX)},
     b5_common,
     [] {
         const int n = whole_bit(p(4).op2);
         bit_branch(p(5).op2, static_cast<std::uint32_t>(n) | ((p(5).op3 + 1) << 8), 0);
         delete_slots({5, 4, 3, 2, 1});
         finish();
     }},
    {"B7",
     {kZ, R(kOpCmp, kImm, kA, 0), kAnyRec},
     [] { return next_not(kOpCmp) && sets_z_in_a(2); },
     [] {
         delete_slot(1);
         if (p(2).op == kOpAnd && p(2).mode == kImm && low_bit(p(2).op2) >= 0) {
             const int n = low_bit(p(2).op2);
             delete_slot(2);
             bit_a(n);
             finish();
             return;
         }
         push_cur();
     }},
    {"B8",
     {kZ, kOrAX, kX0, kAndM},
     [] { return next_not(kOpCmpw); },
     [] {
         test_or_bit(3, {2, 1}, {3, 2, 1});
     }},
    {"B9",
     {kZ, kOrAX, R(kOpMov, kImm, kA, 0), kXchAX, kAndM},
     [] { return next_not(kOpCmpw); },
     [] {
         test_or_bit(4, {3, 2, 1}, {4, 3, 2, 1});
     }},
    {"B10",
     {kZ, kOrAX, kAndM, kXchAX, R(kOpMov, kImm, kA, 0), R(kOpMovw, 29, kAX)},
     [] { return next_not(kOpCmpw); },
     [] {
         set_rec(p(5), kOpMov, 0, kA, low_byte_of(p(5).op2));
         write_slot(5);
         test_or_bit(2, {4, 3, 1}, {4, 3, 2, 1});
     }},
    {"B11",
     {kZ, kOrAX, kAndM, R(kOpMov), kX0},
     [] { return next_not(kOpCmpw) && (p(3).mode == 10 || p(3).mode == 8) && p(3).op1 == kA; },
     [] {
         test_or_bit(2, {4, 1}, {4, 2, 1});
     }},
    {"B12",
     {kZ, kOrAX, kAndM, R(kOpMov, 8, 4), R(kOpIncw, 1, kDE), kX0},
     [] { return next_not(kOpCmpw); },
     [] {
         test_or_bit(2, {5, 1}, {5, 2, 1});
     }},
    // DE may still be needed after the test: the increment stays, as in B12.
    {"B13",
     {kZ, kOrAX, R(kOpMov, kImm, kA, 0), R(kOpIncw, 1, kDE), kXchAX, kAndM},
     [] { return next_not(kOpCmpw); },
     [] {
         test_or_bit(5, {4, 2, 1}, {5, 4, 2, 1});
     }},
    {"B14",
     {kZ, R(kOpCmp, 3, kAny, kAny, 0), R(kOpDec, 3)},
     [] { return next_not(kOpCmp) && p(2).op1 == p(1).op1 && p(2).op2 == p(1).op2; },
     [] {
         delete_slot(1);
         finish();
     }},
    // B15-B17 leave A and X otherwise than the exchange did.
    {"B15",
     {kZ, R(kOpCmpw, 1, kAX, 0), kXchAX},
     [] {
         return run2() && next_not(kOpCmpw) && free_after({kA, kX});
     },
     [] {
         delete_slot(2);
         set_rec(p(1), kOpOr, 0, kA, kX);
         write_slot(1);
         finish();
     }},
    {"B16",
     {kZ, R(kOpCmpw, 1, kAX, 0)},
     [] { return run2() && next_not(kOpCmpw) && free_after({kA}); },
     [] {
         set_rec(p(1), kOpOr, 0, kA, kX);
         write_slot(1);
         finish();
     }},
    {"B17",
     {kZ, R(kOpCmpw, 1, kAX), kXchAX},
     [] {
         return run2() && next_not(kOpCmpw) && p(1).op2 != 0 && free_after({kA, kX});
     },
     [] {
         const std::uint32_t k = p(1).op2;
         delete_slot(2);
         p(1).op2 = ((k << 8) & 0xFFFF) | ((k >> 8) & 0xFF);
         write_slot(1);
         finish();
     }},
    {"B18",
     {kZ, R(kOpCmp, kImm, kA, 0), R(kOpMov), R2(kOpInc, kOpDec, 4, kA)},
     [] {
         return run2() && one_of(p(2).mode, {9, 11, 12, 17, 18});
     },
     [] {
         delete_slot(1);
         finish();
     }},
    {"B19",
     {kZ, R(kOpCmp, kImm, kA, 0), R2(kOpInc, kOpDec, 4, kA)},
     run2,
     [] {
         delete_slot(1);
         finish();
     }},
    {"B20",
     {kZ, R(kOpCmp, kImm, kA, 1)},
     [] { return run2() && next_not(kOpCmp) && flags_free({kA}); },
     [] {
         set_rec(p(1), kOpDec, 4, kA, 0);
         write_slot(1);
         finish();
     }},
    {"B21",
     {kZ, R(kOpCmp, kImm, kA)},
     [] { return run2() && (p(1).op2 & 0xFF) == 0xFF && next_not(kOpCmp) && flags_free({kA}); },
     [] {
         set_rec(p(1), kOpInc, 4, kA, 0);
         write_slot(1);
         finish();
     }},
    {"B22",
     {kZ, R(kOpCmp, kImm, kA, 1), R(kOpMov, 0, kA, kC)},
     [] {
         return next_not(kOpCmp) && flags_free({kA, kC});
     },
     [] {
         delete_slot(2);
         set_rec(p(1), kOpDec, 4, kC, 0);
         write_slot(1);
         finish();
     }},
    {"B23",
     {kZ, R(kOpCmp, kImm, kA), R(kOpMov, 0, kA, kC)},
     [] {
         return (p(1).op2 & 0xFF) == 0xFF && next_not(kOpCmp) && flags_free({kA, kC});
     },
     [] {
         delete_slot(2);
         set_rec(p(1), kOpInc, 4, kC, 0);
         write_slot(1);
         finish();
     }},
    {"B24",
     {kZ, R(kOpCmp, kImm, kA, 0), R(kOpMov, 0, kA, kC)},
     [] { return next_not(kOpCmp) && flags_free({kA}); },
     [] {
         set_rec(p(2), kOpInc, 4, kC, 0);
         set_rec(p(1), kOpDec, 4, kC, 0);
         write_slots({2, 1});
         finish();
     }},
    // Any branch; A and X end up otherwise than after the exchange.
    {"B25",
     {kAnyRec, R(kOpCmpw, 1, kAX), kXchAX, kX0},
     [] {
         return p(1).op2 < 256 && next_not(kOpCmpw) && free_after({kA, kX});
     },
     [] {
         const std::uint32_t k = p(1).op2;
         delete_slots({3, 2});
         set_rec(p(1), kOpCmp, kImm, kA, k);
         write_slot(1);
         finish();
     }},
    {"B26",
     {R(kOpBz), R(kOpInc, 4), R(kOpDec, 4), kAnyRec, R(kOpMov, 18, kAny, kA)},
     [] {
         const std::uint32_t r = p(4).op1;
         return run2() && r != kA && p(2).op1 == r && p(1).op1 == r && load_a_or_ax(3);
     },
     test_a_first},
    {"B27",
     {R(kOpBz), R(kOpDec, 4), R(kOpIncw, 1), kAnyRec, R(kOpMov, 18, kAny, kA)},
     [] {
         const std::uint32_t r = p(4).op1, rp = p(2).op1;
         const bool pair =
             (r == kC && rp == kBC) || (r == kE && rp == kDE) || (r == kL && rp == kHL);
         return run2() && pair && p(1).op1 == r && load_a_or_ax(3);
     },
     test_a_first},
};

} // namespace

std::span<const Row> family_b() {
    return kBranchRows;
}

void optbr() {
    last_rule = nullptr;
    nextcode();
    if (!slot_filled(1) || (optflag & kOptNoBranch) != 0) {
        push_cur();
        return;
    }
    run_family(kBranchRows);
}

void branch_family() {
    for (const Row& row : family_br())
        if (row_matches(row)) {
            last_rule = row.name;
            row.act();
            return;
        }
    optbr();
}

} // namespace q3v::po
