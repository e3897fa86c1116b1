// The array rules A1-A18. The generator reaches an element by widening the index byte to AX
// (four ways: W1-W5 below), adding the base (a constant address, S1, or a pointer variable
// added byte by byte, S2), moving the sum into DE or HL and accessing A through that pair.
// Each rule keeps the index byte in C (or B) and the base in HL and accesses [HL+C] (or
// [HL+B]); HL is saved around the access when it was addressed through DE and HL holds a
// value.
#include "compiler/optimize/array.h"

#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_pat.h"
#include "compiler/optimize/state.h"

namespace q3v::po {
namespace {

using namespace pat;

constexpr std::uint32_t kFormDE = 4, kFormHL = 5;
constexpr std::uint32_t kFlagAryOpt = 0x1000; // the generator allowed these rules

// ---- the pieces the rows are made of ---------------------------------------------------------

// W1: mov X,#0; xch A,X (the index byte in A).
constexpr Pat kW1Mov = R(kOpMov, 2, kX, 0);
constexpr Pat kXchAX = R(kOpXch, 0, kA, kX);
// W2: movw AX,saddr; mov A,#0 (the low byte of a short-direct word).
constexpr Pat kW2Load = R(kOpMovw, 4, kAX);
constexpr Pat kMovA0 = R(kOpMov, 2, kA, 0);
// W3: movw AX,DE; mov A,#0 (the low byte of DE).
constexpr Pat kW3Load = R(kOpMovw, 29, kAX, kDE);
// W4: mov B,#0; movw AX,BC (the index already in C).
constexpr Pat kW4Mov = R(kOpMov, 2, kB, 0);
constexpr Pat kW4Load = R(kOpMovw, 29, kAX, kBC);
// W5: movw AX,q; mov A,#0; xch A,X (the low byte of pair q).
constexpr Pat kW5Load = R(kOpMovw, 29, kAX);
// S1: addw AX,#sym+off.
constexpr Pat kS1 = R(kOpAddw, 16, kAX);
// S2: add A,v; xch A,X; addc A,v+1.
constexpr Pat kS2Add = R(kOpAdd, kAny, kA);
constexpr Pat kS2Addc = R(kOpAddc, kAny, kA);
// The sum moved into the access pair.
constexpr Pat kToPair = R(kOpMovw, 30, kAny, kAX);
constexpr Pat kLoad = R(kOpMov, 8);
constexpr Pat kStore = R(kOpMov, 9);

// The index register a flags word leaves free: C, else B.
bool index_free(std::uint32_t f) {
    return isreg(kC, f) == 0 || isreg(kB, f) == 0;
}
struct Index {
    std::uint32_t reg;
    std::uint8_t load, store; // the [HL+r] modes
};
Index index_in(std::uint32_t f) {
    return isreg(kC, f) == 0 ? Index{kC, 25, 27} : Index{kB, 24, 26};
}
constexpr Index kIndexC{kC, 25, 27};

// The access through cur and the pair the sum was moved into belong together.
bool access_pair(std::uint32_t pair) {
    const std::uint32_t form = c0().op1;
    return (form == kFormDE && pair == kDE) || (form == kFormHL && pair == kHL);
}
bool via_de() {
    return c0().op1 == kFormDE;
}
// HL holds a value when either of its bytes does (the pair's own test looks at L only, and a
// byte in H would be lost to the base).
bool hl_in_use() {
    return isreg(kHL, c0().flags) != 0 || isreg(kH, c0().flags) != 0;
}
// A [DE] access of a rule without a save slot: only with HL free.
bool de_needs_free_hl() {
    return !via_de() || !hl_in_use();
}
bool hl_saved() {
    return via_de() && hl_in_use();
}
bool flagged() {
    return (c0().flags & kFlagAryOpt) != 0;
}

// Whether a load or an operation on A reads one of the registers (the register form).
bool reads(const cg::OpRec& r, std::initializer_list<std::uint32_t> regs) {
    return r.mode == 0 && one_of(r.op2, regs);
}
std::uint32_t low_of(std::uint32_t pair) {
    return 2 * pair + 16;
}
// The value load or operation between the sum and the access must not read what the rule
// changes: the index register, X, or the bytes of the access pair (and L or H once HL has
// the base: the pointer-variable rules read them through xchw instead).
bool keeps_operands(const cg::OpRec& r, const Index& ix, std::uint32_t pair, bool hl_too) {
    if (reads(r, {ix.reg, kX, low_of(pair), low_of(pair) + 1})) return false;
    return !hl_too || !reads(r, {kL, kH});
}

// S2 on slots k (add), k - 1 (xch), k - 2 (addc): one mode (16 or 5), one symbol, the
// second byte after the first.
bool pointer_base(int k) {
    const cg::OpRec &a = p(k), &c = p(k - 2);
    return (a.mode == 16 || a.mode == 5) && c.mode == a.mode && c.op2 == a.op2 &&
           c.op3 == a.op3 + 1;
}

// ---- the results ----------------------------------------------------------------------------

void mov_index(int k, const Index& ix) {
    set_rec(p(k), kOpMov, 18, ix.reg, kA);
    p(k).op3 = 0;
}
// S1's addw becomes the load of the base into HL.
void base_to_hl(int k) {
    p(k).op = kOpMovw;
    p(k).op1 = kHL;
}
void access_form(cg::OpRec& r, std::uint8_t mode) {
    set_rec(r, kOpMov, mode, 0, 0);
    r.op3 = 0;
}
// W2 and W3 leave the index byte in A.
void index_byte_from_saddr(int k) {
    p(k).op = kOpMov;
    p(k).mode = 5;
    p(k).op1 = kA;
}
void index_byte_from_e(int k) {
    set_rec(p(k), kOpMov, 0, kA, kE);
    p(k).op3 = 0;
}
// W5's pair load becomes the load of its low byte.
void index_byte_from_pair(int k) {
    const std::uint32_t q = p(k).op2;
    set_rec(p(k), kOpMov, 0, kA, low_of(q));
}
// S2's add becomes the load of the pointer variable.
void pointer_to_ax(int k) {
    const std::uint32_t v = p(k).op2, o = p(k).op3;
    set_rec(p(k), kOpMovw, p(k).mode == 16 ? 11 : 4, kAX, v);
    p(k).op3 = o;
}

// The save slot becomes push HL and cur pop HL, or both go.
void save_hl(int k) {
    if (hl_saved()) {
        set_rec(p(k), kOpPush, 1, kHL, 0);
        p(k).op3 = 0;
        write_slot(k);
        set_rec(c0(), kOpPop, 1, kHL, 0);
        c0().op3 = 0;
        write_cur();
        push_cur();
    } else {
        delete_slot(k);
        delete_cur();
    }
}

// The pointer variable moved into HL; with a value from L or H after it, xchw AX,HL keeps
// the old L in X and the old H in A: a load from L becomes mov A,X, one from H goes, an
// operation on L reads X. (Done whether HL is saved or not: without the exchange the value
// would come from the new HL.)
void pointer_to_hl(int k, int value_slot) {
    cg::OpRec& v = p(value_slot);
    if (reads(v, {kL, kH})) {
        set_rec(p(k), kOpXchw, 29, kAX, kHL);
        if (v.op == kOpMov && v.op2 == kH)
            v.op = v.mode = 0;
        else
            v.op2 = kX;
    } else {
        set_rec(p(k), kOpMovw, 30, kHL, kAX);
    }
    p(k).op3 = 0;
}

void fired() {
    hluseflag = 1;
}

// ---- load rules (cur the load, flagged) -------------------------------------------------------

// Whether the load begins a read-modify-write: an operation on A, then the store back through
// the same form. Its store still needs the pair the load rules would leave unloaded, and the
// read-modify-write rules rewrite both accesses together.
bool rmw_follows() {
    cg::OpRec r[2];
    int n = 0;
    for (std::uint32_t q = pos + cg::kRecWords; n < 2 && record_at(q, r[n]); q += cg::kRecWords)
        if (r[n].op != 0) ++n;
    return n == 2 && r[0].op != kOpMov && isaopt(r[0]) && r[1].op == kOpMov && r[1].mode == 9 &&
           r[1].op1 == c0().op1;
}

bool load_common(int pair_slot) {
    return flagged() && access_pair(p(pair_slot).op1) && index_free(c0().flags) && !rmw_follows();
}

void a1() {
    const Index ix = index_in(c0().flags);
    mov_index(4, ix);
    base_to_hl(2);
    access_form(p(1), ix.load);
    write_slots({4, 2, 1});
    save_hl(3);
    fired();
}
// A2, A3: the widening's first record becomes the load of the index byte into A.
void load_byte_index(void (*index_byte)(int)) {
    const Index ix = index_in(c0().flags);
    index_byte(4);
    mov_index(3, ix);
    base_to_hl(2);
    access_form(p(1), ix.load);
    write_slots({4, 3, 2, 1});
    delete_cur();
    fired();
}
void a2() {
    load_byte_index(index_byte_from_saddr);
}
void a3() {
    load_byte_index(index_byte_from_e);
}
void a4() {
    base_to_hl(2);
    access_form(p(1), kIndexC.load);
    delete_slot(4);
    write_slots({2, 1});
    save_hl(3);
    fired();
}
// A13 and A14 from the W1 mov (or W5's xch) in slot 5.
void a13() {
    const Index ix = index_in(c0().flags);
    mov_index(5, ix);
    pointer_to_ax(4);
    set_rec(p(2), kOpMovw, 30, kHL, kAX);
    p(2).op3 = 0;
    access_form(p(1), ix.load);
    write_slots({5, 4, 2, 1});
    save_hl(3);
    fired();
}
void a14() {
    index_byte_from_pair(7);
    delete_slot(6);
    write_slot(7);
    a13();
}

// ---- store rules (cur the store, flagged, at a statement end; p1 the value load) ---------------

bool value_load() {
    return isaopt(p(1)) && p(1).mode != 8;
}
bool store_common(int pair_slot) {
    return flagged() && isendst() && value_load() && access_pair(p(pair_slot).op1) &&
           index_free(p(1).flags);
}

// The value load moves to slot 3, ahead of the base.
void store_s1(int index_slot, const Index& ix) {
    mov_index(index_slot, ix);
    cg::OpRec base = p(3);
    base.op = kOpMovw;
    base.op1 = kHL;
    take(3, 1);
    p(2) = base;
    access_form(p(1), ix.store);
}
void a5() {
    const Index ix = index_in(p(1).flags);
    store_s1(5, ix);
    write_slots({5, 3, 2, 1});
    save_hl(4);
    fired();
}
// A6, A7: the same for a store.
void store_byte_index(void (*index_byte)(int)) {
    const Index ix = index_in(p(1).flags);
    index_byte(5);
    store_s1(4, ix);
    write_slots({5, 4, 3, 2, 1});
    delete_cur();
    fired();
}
void a6() {
    store_byte_index(index_byte_from_saddr);
}
void a7() {
    store_byte_index(index_byte_from_e);
}
void a8() {
    cg::OpRec base = p(3);
    base.op = kOpMovw;
    base.op1 = kHL;
    take(3, 1);
    p(2) = base;
    access_form(p(1), kIndexC.store);
    delete_slot(5);
    write_slots({3, 2, 1});
    save_hl(4);
    fired();
}
void a15() {
    const Index ix = index_in(p(1).flags);
    mov_index(6, ix);
    pointer_to_ax(5);
    // the value load stays in slot 2, after the base
    pointer_to_hl(3, 1);
    take(2, 1);
    access_form(p(1), ix.store);
    write_slots({6, 5, 3, 2, 1});
    save_hl(4);
    fired();
}
void a16() {
    index_byte_from_pair(8);
    delete_slot(7);
    write_slot(8);
    a15();
}

// ---- read-modify-write rules (p2 the load, p1 the operation, cur the store back) ---------------

bool rmw_common(int pair_slot) {
    return isendst() && p(2).op1 == c0().op1 && p(2).op2 == c0().op2 && p(1).op != kOpMov &&
           isaopt(p(1)) && access_pair(p(pair_slot).op1) && index_free(p(1).flags);
}

// A9-A12 after the widening: p4 the base, p3 the pair move (deleted), p2 and cur the access.
void rmw_s1(const Index& ix) {
    base_to_hl(4);
    delete_slot(3);
    access_form(p(2), ix.load);
    access_form(c0(), ix.store);
    write_slots({6, 5, 4, 2, 1, 0});
    push_cur();
    fired();
}
void a9() {
    const Index ix = index_in(p(1).flags);
    delete_slot(6);
    mov_index(5, ix);
    rmw_s1(ix);
}
void a10() {
    const Index ix = index_in(p(1).flags);
    index_byte_from_saddr(6);
    mov_index(5, ix);
    rmw_s1(ix);
}
void a11() {
    const Index ix = index_in(p(1).flags);
    index_byte_from_e(6);
    mov_index(5, ix);
    rmw_s1(ix);
}
void a12() {
    delete_slots({6, 5});
    rmw_s1(kIndexC);
}
// A17, A18: the access moves up one slot (p3 the load, p2 the operation, p1 the store) and
// cur's own position takes the pop or goes.
void a17() {
    const Index ix = index_in(p(1).flags);
    mov_index(7, ix);
    pointer_to_ax(6);
    pointer_to_hl(4, 1);
    take(3, 2);
    access_form(p(3), ix.load);
    take(2, 1);
    take(1, 0);
    access_form(p(1), ix.store);
    write_slots({7, 6, 4, 3, 2, 1});
    save_hl(5);
    fired();
}
void a18() {
    index_byte_from_pair(9);
    delete_slot(8);
    write_slot(9);
    a17();
}

bool w5_pair(int k) {
    return p(k).op2 != kAX;
}

const Row kRows[] = {
    // loads
    {"A1",
     {kLoad, kToPair, kS1, kXchAX, kW1Mov},
     [] { return load_common(1) && isreg(p(1).op1, p(1).flags) != 3; },
     a1},
    {"A2",
     {kLoad, kToPair, kS1, kMovA0, kW2Load},
     [] { return load_common(1) && de_needs_free_hl() && isreg(p(1).op1, c0().flags) != 3; },
     a2},
    {"A3",
     {kLoad, R(kOpMovw, 30, kHL, kAX), kS1, kMovA0, kW3Load},
     [] { return load_common(1) && isreg(kHL, c0().flags) != 3; },
     a3},
    {"A4",
     {kLoad, kToPair, kS1, kW4Load, kW4Mov},
     [] { return flagged() && access_pair(p(1).op1) && !rmw_follows(); },
     a4},
    // stores
    {"A5",
     {kStore, kOpen, kToPair, kS1, kXchAX, kW1Mov},
     [] {
         return store_common(2) && isreg(p(2).op1, p(2).flags) != 3 &&
                keeps_operands(p(1), index_in(p(1).flags), p(2).op1, false);
     },
     a5},
    {"A6",
     {kStore, kOpen, kToPair, kS1, kMovA0, kW2Load},
     [] {
         return store_common(2) && de_needs_free_hl() && isreg(p(2).op1, p(2).flags) != 3 &&
                keeps_operands(p(1), index_in(p(1).flags), p(2).op1, false);
     },
     a6},
    {"A7",
     {kStore, kOpen, R(kOpMovw, 30, kHL, kAX), kS1, kMovA0, kW3Load},
     [] {
         return store_common(2) && isreg(kHL, p(2).flags) != 3 &&
                keeps_operands(p(1), index_in(p(1).flags), kHL, false);
     },
     a7},
    {"A8",
     {kStore, kOpen, kToPair, kS1, kW4Load, kW4Mov},
     [] {
         return flagged() && isendst() && value_load() && access_pair(p(2).op1) &&
                isreg(p(2).op1, p(2).flags) != 3 && keeps_operands(p(1), kIndexC, p(2).op1, false);
     },
     a8},
    // read-modify-write
    {"A9",
     {kStore, kOpen, kLoad, kToPair, kS1, R(kOpXch, 0, kAny, kX), kW1Mov},
     [] {
         return rmw_common(3) && p(1).mode != 8 && de_needs_free_hl() &&
                isreg(p(3).op1, p(3).flags) != 3 &&
                keeps_operands(p(1), index_in(p(1).flags), p(3).op1, true);
     },
     a9},
    {"A10",
     {kStore, kOpen, kLoad, kToPair, kS1, kMovA0, kW2Load},
     [] {
         return rmw_common(3) && p(1).mode != 8 && de_needs_free_hl() &&
                isreg(p(3).op1, p(3).flags) != 3 &&
                keeps_operands(p(1), index_in(p(1).flags), p(3).op1, true);
     },
     a10},
    {"A11",
     {kStore, kOpen, kLoad, R(kOpMovw, 30, kHL, kAX), kS1, kMovA0, kW3Load},
     [] {
         return rmw_common(3) && p(1).mode != 8 && isreg(kHL, p(3).flags) != 3 &&
                keeps_operands(p(1), index_in(p(1).flags), kHL, true);
     },
     a11},
    {"A12",
     {kStore, kOpen, kLoad, kToPair, kS1, kW4Load, kW4Mov},
     [] {
         return isendst() && p(2).op1 == c0().op1 && p(2).op2 == c0().op2 && p(1).op != kOpMov &&
                isaopt(p(1)) && access_pair(p(3).op1) && p(1).mode != 8 && de_needs_free_hl() &&
                isreg(p(3).op1, p(3).flags) != 3 && keeps_operands(p(1), kIndexC, p(3).op1, true);
     },
     a12},
    // pointer-variable bases
    {"A13",
     {kLoad, kToPair, kS2Addc, kXchAX, kS2Add, kW1Mov},
     [] { return load_common(1) && pointer_base(4) && isreg(p(1).op1, p(1).flags) != 3; },
     a13},
    {"A14",
     {kLoad, kToPair, kS2Addc, kXchAX, kS2Add, kXchAX, kMovA0, kW5Load},
     [] {
         return load_common(1) && w5_pair(7) && pointer_base(4) && isreg(p(1).op1, p(1).flags) != 3;
     },
     a14},
    {"A15",
     {kStore, kOpen, kToPair, kS2Addc, kXchAX, kS2Add, kW1Mov},
     [] {
         return store_common(2) && p(1).mode != 10 && pointer_base(5) &&
                isreg(p(2).op1, p(2).flags) != 3 &&
                keeps_operands(p(1), index_in(p(1).flags), p(2).op1, false);
     },
     a15},
    {"A16",
     {kStore, kOpen, kToPair, kS2Addc, kXchAX, kS2Add, kXchAX, kMovA0, kW5Load},
     [] {
         return store_common(2) && p(1).mode != 10 && w5_pair(8) && pointer_base(5) &&
                isreg(p(2).op1, p(2).flags) != 3 &&
                keeps_operands(p(1), index_in(p(1).flags), p(2).op1, false);
     },
     a16},
    {"A17",
     {kStore, kOpen, kLoad, kToPair, kS2Addc, kXchAX, kS2Add, kW1Mov},
     [] {
         return rmw_common(3) && p(1).mode != 8 && p(1).mode != 10 && !reads(p(1), {kH}) &&
                pointer_base(6) && isreg(p(3).op1, p(3).flags) != 3 &&
                keeps_operands(p(1), index_in(p(1).flags), p(3).op1, false);
     },
     a17},
    {"A18",
     {kStore, kOpen, kLoad, kToPair, kS2Addc, kXchAX, kS2Add, kXchAX, kMovA0, kW5Load},
     [] {
         return rmw_common(3) && p(1).mode != 8 && p(1).mode != 10 && !reads(p(1), {kH}) &&
                w5_pair(9) && pointer_base(6) && isreg(p(3).op1, p(3).flags) != 3 &&
                keeps_operands(p(1), index_in(p(1).flags), p(3).op1, false);
     },
     a18},
};

} // namespace

std::span<const Row> family_array() {
    return kRows;
}

int optary() {
    if ((optflag & kOptNoArray) != 0 || !slot_filled(1)) return 0;
    const cg::OpRec& c = c0();
    if (c.op != kOpMov || (c.mode != 8 && c.mode != 9)) return 0;
    return try_rows(kRows) != nullptr ? 1 : 0;
}

} // namespace q3v::po
