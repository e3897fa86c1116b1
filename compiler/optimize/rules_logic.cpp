// The logic families: and/or (AO), xor (XO), compare (CP), and the small ones: mulu (MU),
// rorc (RR), rolc (RC), mov1 (M), set1/clr1 (SC).
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_pat.h"
#include "compiler/optimize/window.h"

namespace q3v::po {
namespace {

using namespace pat;

constexpr std::int64_t kModeImm = 2; // op A, #v

// A word load of AX that has a byte load of its low byte (AO3, AO5).
bool word_load(const cg::OpRec& r) {
    return r.op == kOpMovw && r.op1 == kAX && one_of(r.mode, {29, 11, 4, 34, 36});
}
// The load of the low byte of the same place into A.
void to_byte_load(cg::OpRec& r) {
    struct Map {
        std::uint8_t word, byte;
    };
    static constexpr Map kMap[] = {{11, 16}, {4, 5}, {34, 19}, {36, 21}};
    if (r.mode == 29) {
        set_rec(r, kOpMov, 0, kA, 2 * r.op2 + 16);
        return;
    }
    for (const Map& m : kMap)
        if (r.mode == m.word) {
            r.op = kOpMov;
            r.mode = m.byte;
            r.op1 = kA;
            return;
        }
}

// The symbol's type record, when both can be read.
bool type_of(std::uint32_t sym, core::TypRec& t) {
    core::SymRec s;
    return symbol_at(sym, s) && type_at(s.type(), t);
}
// A byte whose bits may be set and cleared one by one: byte 1 of the type has bit 0x01
// clear (and for SC the kind is not a bit).
bool bit_addressable(std::uint32_t sym, bool not_bit_kind) {
    core::TypRec t;
    if (!type_of(sym, t) || (t.kind() & 0x100) != 0) return false;
    return !not_bit_kind || t.kind_code() != core::kTyBit;
}
// The number k when exactly one bit of the low byte of m is set, else -1.
int single_bit(std::uint32_t m) {
    m &= 0xFF;
    if (m == 0 || (m & (m - 1)) != 0) return -1;
    int k = 0;
    while ((m >> k) != 1)
        ++k;
    return k;
}
// AO13, AO14: and s, #m with one bit clear, or s, #m with one bit set.
int bit_of_mask() {
    return single_bit(c0().op == kOpAnd ? ~c0().op3 : c0().op3);
}
void to_bit_op() {
    const int k = bit_of_mask();
    const std::uint32_t b = ((c0().op2 << 8) | static_cast<std::uint32_t>(k)) & 0xFFFF;
    set_rec(c0(), c0().op == kOpAnd ? kOpClr1 : kOpSet1, 0, c0().op1, b);
    c0().op3 = 0;
    write_cur();
    push_cur();
}

bool low_ff(std::uint32_t v) {
    return (v & 0xFF) == 0xFF;
}
// AO3, AO5: the word load becomes a byte load, the operation on the low byte moves up and
// X gets the constant that the operation on the high byte gave.
void fold_word_logic(std::uint32_t x) {
    to_byte_load(p(3));
    take(2, 0);
    set_rec(p(1), kOpMov, kModeImm, kX, x);
    write_slots({3, 2, 1});
    delete_cur();
}
// AO6, AO7.
void fold_x_const(std::uint32_t x) {
    take(3, 2);
    set_rec(p(2), kOpMov, kModeImm, kX, x);
    write_slots({3, 2});
    delete_cur();
}
// AO12, XO2: the operation takes the constant that X was loaded with.
void x_const_into_cur() {
    const std::uint32_t v = p(2).op2;
    delete_slot(2);
    set_rec(c0(), c0().op, kModeImm, kA, v);
    write_cur();
    push_cur();
}

const Row kAO[] = {
    {"AO1",
     {R(kOpOr, 0, kA, kX), R(kOpXch, 0, kA, kX)},
     nullptr,
     [] {
         take(1, 0);
         write_slot(1);
         delete_cur();
     }},
    {"AO2",
     {R(kOpAnd, kModeImm, kA, 0), R(kOpMov)},
     [] { return isaopt(p(1)); },
     [] {
         set_rec(p(1), kOpMov, kModeImm, kA, 0);
         write_slot(1);
         delete_cur();
     }},
    {"AO3",
     {R(kOpAnd, kModeImm, kA), R(kOpXch, 0, kA, kX), R(kOpAnd, kModeImm, kA, 0), kAnyRec},
     [] { return c0().op2 != 0 && word_load(p(3)); },
     [] { fold_word_logic(0); }},
    {"AO4",
     {R(kOpOr, kModeImm, kA), R(kOpMov)},
     [] { return low_ff(c0().op2) && isaopt(p(1)); },
     [] {
         set_rec(p(1), kOpMov, kModeImm, kA, 0xFF);
         write_slot(1);
         delete_cur();
     }},
    {"AO5",
     {R(kOpOr, kModeImm, kA), R(kOpXch, 0, kA, kX), R(kOpOr, kModeImm, kA), kAnyRec},
     [] { return c0().op2 != 0 && low_ff(p(2).op2) && word_load(p(3)); },
     [] { fold_word_logic(0xFF); }},
    {"AO6",
     {R(kOpAnd, kModeImm, kA, 0), R(kOpXch, 0, kA, kX), R(kOpAnd, kModeImm, kA),
      R(kOpMov, kModeImm, kX, 0)},
     nullptr,
     [] { fold_x_const(0); }},
    {"AO7",
     {R(kOpOr, kModeImm, kA), R(kOpXch, 0, kA, kX), R(kOpOr, kModeImm, kA),
      R(kOpMov, kModeImm, kX, 0)},
     [] { return low_ff(c0().op2); },
     [] { fold_x_const(0xFF); }},
    {"AO8",
     {R(kOpAnd, kModeImm), R(kOpAnd, kModeImm)},
     nullptr,
     [] {
         p(1).op2 &= c0().op2;
         write_slot(1);
         delete_cur();
     }},
    {"AO9",
     {R(kOpOr, kModeImm), R(kOpOr, kModeImm)},
     nullptr,
     [] {
         p(1).op2 |= c0().op2;
         write_slot(1);
         delete_cur();
     }},
    {"AO10",
     {R2(kOpAnd, kOpOr, kModeImm, kA, 0), R(kOpMov, kModeImm, kA, 0)},
     nullptr,
     [] { delete_cur(); }},
    {"AO11",
     {R(kOpAnd, kModeImm, kA, 0), R(kOpMovw, 1, kAX)},
     nullptr,
     [] {
         p(1).op2 &= 0xFF;
         write_slot(1);
         delete_cur();
     }},
    {"AO12",
     {R2(kOpAnd, kOpOr, 0, kA, kX), R(kOpMov, 8), R(kOpMov, kModeImm, kX)},
     nullptr,
     x_const_into_cur},
    {"AO13",
     {R(kOpAnd, 3)},
     [] { return c0().op1 != 0 && bit_of_mask() >= 0 && bit_addressable(c0().op1, false); },
     to_bit_op},
    {"AO14",
     {R(kOpOr, 3)},
     [] { return c0().op1 != 0 && bit_of_mask() >= 0 && bit_addressable(c0().op1, false); },
     to_bit_op},
};

bool is_cond_branch(const cg::OpRec& r) {
    return r.op >= kOpBc && r.op <= kOpBnh;
}
// XO4, XO5: the reload and the sign flip after the branch repeat what p5 and p4 did: both
// go in the file, the window keeps them as read so the rules after still see the load.
void shadow_reload() {
    const cg::OpRec p1 = p(1), c = c0();
    delete_slot(1);
    p(1) = p1;
    delete_cur();
    c0() = c;
    push_cur();
}
bool reload_matches() {
    const int k = cmpopt(p(5), p(1));
    return is_cond_branch(p(2)) && (k == 1 || k == 4);
}

const Row kXO[] = {
    {"XO1",
     {R(kOpXor, kModeImm, kA), R(kOpMov, kModeImm, kA)},
     nullptr,
     [] {
         p(1).op2 = (p(1).op2 ^ c0().op2) & 0xFF;
         write_slot(1);
         delete_cur();
     }},
    {"XO2",
     {R(kOpXor, 0, kA, kX), R(kOpMov, 8), R(kOpMov, kModeImm, kX)},
     nullptr,
     x_const_into_cur},
    {"XO3",
     {R(kOpXor, kModeImm, kA), R(kOpXor, kModeImm, kA)},
     [] { return p(1).op2 == c0().op2; },
     [] {
         delete_slots({1, 0});
     }},
    {"XO4",
     {R(kOpXor, kModeImm, kA, 0x80), R(kOpMov), kAnyRec, R(kOpCmp, kModeImm, kA),
      R(kOpXor, kModeImm, kA, 0x80), R(kOpMov)},
     reload_matches,
     shadow_reload},
    {"XO5",
     {R(kOpXor, kModeImm, kA, 0x80), R(kOpMovw), kAnyRec, R(kOpCmpw, 1, kAX),
      R(kOpXor, kModeImm, kA, 0x80), R(kOpMovw)},
     reload_matches,
     shadow_reload},
};

// CP1, CP2: a chain of n compares of A and branches after A was loaded from s+o.
bool compare_chain(int n) {
    const int load = 2 * n + 1;
    for (int k = 1; k < load; k += 2)
        if (!is_cond_branch(p(k)) || p(k + 1).op != kOpCmp || p(k + 1).mode != kModeImm ||
            p(k + 1).op1 != kA)
            return false;
    const cg::OpRec& l = p(load);
    return l.op == kOpMov && l.mode == 5 && l.op1 == kA && l.op2 == c0().op1 && l.op3 == c0().op2;
}
void compare_a() {
    const std::uint32_t v = c0().op3;
    set_rec(c0(), kOpCmp, kModeImm, kA, v);
    c0().op3 = 0;
    write_cur();
    push_cur();
}

const Row kCP[] = {
    {"CP1",
     {R(kOpCmp, 3), kAnyRec, kAnyRec, kAnyRec, kAnyRec, kAnyRec, kAnyRec, kAnyRec},
     [] { return compare_chain(3); },
     compare_a},
    {"CP2",
     {R(kOpCmp, 3), kAnyRec, kAnyRec, kAnyRec, kAnyRec, kAnyRec, kAnyRec, kAnyRec, kAnyRec,
      kAnyRec},
     [] { return compare_chain(4); },
     compare_a},
};

const Row kMU[] = {
    {"MU1",
     {R(kOpMulu), R(kOpXch, 0, kAny, kX)},
     nullptr,
     [] {
         delete_slot(1);
         write_cur();
         push_cur();
     }},
};

const Row kRR[] = {
    {"RR1",
     {R(kOpRorc, 4, kA, 1), R(kOpRolc, 4, kA, 1)},
     nullptr,
     [] {
         delete_slots({1, 0});
     }},
};

const Row kRC[] = {
    {"RC1",
     {R(kOpRolc, 4, kA, 1), R(kOpXch, 0, kAny, kX), R(kOpAdd, kAny, kA, kA), R(kOpXch, 0, kAny, kX),
      R(kOpMov, 10), R(kOpXch, 0, kAny, kX), R(kOpMov, 10)},
     [] { return p(2).mode == 18 || p(2).mode == 0; },
     [] {
         take(5, 2);
         take(3, 4);
         take(4, 1);
         take(2, 0);
         delete_slot(1);
         write_slots({5, 4, 3, 2});
         delete_cur();
     }},
    {"RC2",
     {R(kOpRolc, 4, kA, 1), R(kOpXch, 0, kA, kX), R(kOpAdd), R(kOpXch, 0, kA, kX),
      R(kOpMov, kModeImm, kX), R(kOpMov)},
     [] {
         return isaopt(p(5)) && !(p(5).mode == 0 && p(5).op2 == kX) && isaopt(p(2)) &&
                !(p(2).mode == 0 && p(2).op2 == kX);
     },
     [] {
         take(3, 5);
         take(5, 2);
         p(5).op = kOpMov;
         set_rec(p(4), kOpMov, 18, kX, kA);
         write_slots({5, 4, 3});
         delete_slots({2, 1, 0});
     }},
};

const Row kM[] = {
    {"M1",
     {R(kOpMov1, 2), R(kOpMov1, 11)},
     [] { return p(1).op2 == c0().op2; },
     [] {
         delete_slots({1, 0});
     }},
};

// The byte of a bit operand in mode 0 and its bit.
std::uint32_t bit_byte(std::uint32_t b) {
    return ((b >> 8) & 0xFF) + ((b & 0xFF) >> 3);
}
bool sc_target() {
    return c0().mode == 0 && c0().op1 != 0 && bit_addressable(c0().op1, true);
}
// SC2, SC3: the bit joins the constant of the operation or move on the same byte.
void bit_into_const() {
    const std::uint32_t bit = 1u << (c0().op2 & 7);
    const bool set = c0().op == kOpSet1;
    c0() = p(1);
    c0().op3 = set ? c0().op3 | bit : c0().op3 & ~bit;
    delete_slot(1);
    write_cur();
    push_cur();
}
bool same_byte_const(std::uint8_t opc) {
    const cg::OpRec& r = p(1);
    return sc_target() && (r.op == opc || r.op == kOpMov) && r.mode == 3 && r.op1 == c0().op1 &&
           r.op2 == bit_byte(c0().op2);
}

const Row kSC[] = {
    {"SC1",
     {R2(kOpSet1, kOpClr1, 0), kAnyRec},
     [] {
         return p(1).op == c0().op && p(1).mode == 0 && p(1).op1 == c0().op1 &&
                (p(1).op2 & 0xFFF8) == (c0().op2 & 0xFFF8) && sc_target();
     },
     [] {
         const std::uint32_t mask = (1u << (p(1).op2 & 7)) | (1u << (c0().op2 & 7));
         const bool set = c0().op == kOpSet1;
         delete_slot(1);
         set_rec(c0(), set ? kOpOr : kOpAnd, 3, c0().op1, bit_byte(c0().op2));
         c0().op3 = set ? mask : ~mask & 0xFF;
         write_cur();
         push_cur();
     }},
    {"SC2", {R(kOpSet1, 0), kAnyRec}, [] { return same_byte_const(kOpOr); }, bit_into_const},
    {"SC3", {R(kOpClr1, 0), kAnyRec}, [] { return same_byte_const(kOpAnd); }, bit_into_const},
};

} // namespace

std::span<const Row> family_ao() {
    return kAO;
}
std::span<const Row> family_xo() {
    return kXO;
}
std::span<const Row> family_cp() {
    return kCP;
}
std::span<const Row> family_mu() {
    return kMU;
}
std::span<const Row> family_rr() {
    return kRR;
}
std::span<const Row> family_rc() {
    return kRC;
}
std::span<const Row> family_m() {
    return kM;
}
std::span<const Row> family_sc() {
    return kSC;
}

} // namespace q3v::po
