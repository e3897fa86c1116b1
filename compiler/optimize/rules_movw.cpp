// Family MW (`movw`): pairs loaded directly instead of through AX, reloads of AX whose value
// AX or a pair already holds, reloads of nearby constants and addresses as incw, decw or a
// byte move, 16-bit read-modify-write sequences through a pointer pair, post-step chains,
// reloads after compares, copies inside the run-time argument area and the BC shuffles of
// 32-bit stores. The frame (optmovw) runs the array rules first.
//
// A row that leaves a register with another value than the code it replaces (AX, BC or the
// pair that is no longer loaded) fires only when nothing after cur reads that register
// (dead_after); rows 1, 2, 8 and 21 ask cur's flags word alone.
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_moves.h"
#include "compiler/optimize/rules_pat.h"

namespace q3v::po {
namespace {

using namespace pat;

constexpr std::uint32_t kArgFirst = 138, kArgLast = 141; // the run-time argument words
constexpr std::uint32_t kCodeHSettings = 0x800000;
constexpr std::uint8_t kModelStatic = 2;
constexpr std::uint32_t kFormDE = 4, kFormHL = 5; // [de], [hl]
constexpr std::uint32_t kAXInUse = 0x03;          // the flag bits of X and A

std::uint32_t lo_of(std::uint32_t rp) {
    return 2 * rp + 16;
}
std::uint32_t hi_of(std::uint32_t rp) {
    return 2 * rp + 17;
}
bool loads_const(const cg::OpRec& r) {
    return r.op == kOpMovw && (r.mode == 22 || r.mode == 16 || r.mode == 1);
}
int pair_use(std::uint32_t rp) {
    return isreg(rp, c0().flags);
}
bool reserved(std::uint32_t rp) {
    return pair_use(rp) == 3;
}
std::uint32_t k16(const cg::OpRec& r) {
    return r.op2 & 0xFFFF;
}
// incw AX or decw AX.
bool steps_ax(const cg::OpRec& r) {
    return (r.op == kOpIncw || r.op == kOpDecw) && r.mode == 1 && r.op1 == kAX;
}
bool opposite(const cg::OpRec& a, const cg::OpRec& b) {
    return a.mode == b.mode && a.op1 == b.op1 &&
           ((a.op == kOpIncw && b.op == kOpDecw) || (a.op == kOpDecw && b.op == kOpIncw));
}
bool same_step(const cg::OpRec& a, const cg::OpRec& b) {
    return a.op == b.op && a.mode == b.mode && a.op1 == b.op1;
}
// addw AX,#k against subw AX,#k with the same k.
bool other_sum(const cg::OpRec& a, const cg::OpRec& b) {
    return a.op1 == kAX && b.op1 == kAX && a.mode == 1 && b.mode == 1 && k16(a) == k16(b) &&
           ((a.op == kOpAddw && b.op == kOpSubw) || (a.op == kOpSubw && b.op == kOpAddw));
}
// Two frame records naming the same byte.
bool same_byte(const cg::OpRec& a, const cg::OpRec& b) {
    return a.op2 == b.op2 && a.op3 == b.op3;
}
// A word store of AX into rp (movw rp,AX or movw !x,rp) reads or writes the pair.
bool names_pair(const cg::OpRec& r, std::uint32_t rp) {
    return (r.mode == 30 || r.mode == 12) && r.op1 == rp;
}
// Whether a word load and a word store may touch a common byte: the same place, a place
// one byte off, or work-area codes (whose words and bytes overlap).
bool may_overlap(const cg::OpRec& x, const cg::OpRec& y) {
    if (cmpopt(x, y) != 0) return true;
    auto diff = [](std::uint32_t a, std::uint32_t b) { return a > b ? a - b : b - a; };
    auto memory = [](const cg::OpRec& r) { return r.mode != 1 && r.mode != 29 && r.mode != 30; };
    if (!memory(x) || !memory(y)) return false;
    const bool absx = x.mode >= 34, absy = y.mode >= 34;
    if (absx != absy) return absx ? x.op2 >= 0xFE00 : y.op2 >= 0xFE00;
    if (absx) return diff(x.op2, y.op2) < 2;
    if (x.op2 != y.op2) return false;
    return x.op2 == 0 || diff(x.op3, y.op3) < 2;
}

// Whether the pairs hold nothing the code after cur reads, byte by byte: free in cur's
// flags word, or free in that of the next record or loaded there without being read, when
// that record is a line record, a block end or a data, stack or bit operation (a value in
// a register that cur itself reads or writes is still marked in cur's word; at a branch, a
// call or a label the code generator may already have let go of a value it passes on in
// BC and DE).
// Whether a record loads the byte register without reading it first (a byte load of a
// constant or into A from memory or another register, a word load of its pair, a pop).
bool loads_only(const cg::OpRec& n, std::uint32_t reg) {
    if (n.op == kOpMov) {
        if (n.mode == 2 || n.mode == 28 || n.mode == 29 || n.mode == 30) return n.op1 == reg;
        if (reg != kA) return false;
        if (n.mode == 8) return true; // operand a is the memory form
        if (n.mode == 0) return n.op1 == kA && n.op2 != kA;
        return n.op1 == kA && one_of(n.mode, {5, 6, 10, 16, 19, 21, 24, 25});
    }
    const bool pair_load =
        (n.op == kOpMovw && (one_of(n.mode, {1, 4, 5, 11, 16, 22, 23, 34, 36, 39}) ||
                             (n.mode == 29 && n.op2 != n.op1))) ||
        (n.op == kOpPop && n.mode == 1);
    return pair_load && n.op1 <= kHL && (reg == lo_of(n.op1) || reg == hi_of(n.op1));
}
bool dead_after(std::initializer_list<std::uint32_t> pairs) {
    const cg::OpRec& n = next();
    const bool told = n.op == kOpLine || n.op == kOpBlockEnd || (n.op >= 1 && n.op <= 41) ||
                      n.op == kOpPush || n.op == kOpPop || (n.op >= kOpMov1 && n.op <= 106);
    for (std::uint32_t rp : pairs)
        for (std::uint32_t b : {lo_of(rp), hi_of(rp)})
            if (isreg(b, c0().flags) != 0 &&
                !(told && (isreg(b, n.flags) == 0 || loads_only(n, b))))
                return false;
    return true;
}

// The window receives the unchanged load of cur; in the file cur is gone (delta 0) or
// becomes incw/decw of its pair (delta +1/-1).
void step_or_shadow(int delta, std::uint32_t rp) {
    if (delta == 0) {
        shadow_cur();
        return;
    }
    const cg::OpRec was = c0();
    set_rec(c0(), delta > 0 ? kOpIncw : kOpDecw, 1, rp, 0);
    write_cur();
    c0() = was;
    push_cur();
}
// -1, 0 or +1 when k is k2 - 1, k2 or k2 + 1 (16 bits); 2 otherwise.
int near(std::uint32_t k2, std::uint32_t k) {
    if (k == k2) return 0;
    if (k == ((k2 + 1) & 0xFFFF)) return 1;
    if (k == ((k2 - 1) & 0xFFFF)) return -1;
    return 2;
}

// ---- 1 to 9 ---------------------------------------------------------------------------

// 1: movw AX,#k; movw rp,AX -> movw rp,#k (AX is left unloaded: AX must be free).
bool mw1_cond() {
    const std::uint32_t rp = c0().op1;
    return loads_const(p(1)) && p(1).op1 == kAX && (!reserved(rp) || isendst()) &&
           free_after({kAX});
}
void mw1() {
    p(1).op1 = c0().op1;
    write_slot(1);
    delete_cur();
}
// 2: movw rp,#k; movw AX,rp -> movw AX,#k (rp is left unloaded: rp must be free).
bool mw2_cond() {
    return loads_const(p(1)) && p(1).op1 == c0().op2 && pair_use(c0().op2) == 0;
}
void mw2() {
    p(1).op1 = kAX;
    write_slot(1);
    delete_cur();
}
// 3: movw rp,AX; pop AX; movw rp2,AX; movw AX,rp -> pop rp2 (rp keeps no copy: rp free).
bool mw3_cond() {
    const std::uint32_t rp = c0().op2;
    return p(3).op1 == rp && p(1).op1 != rp && dead_after({rp});
}
void mw3() {
    p(2).op1 = p(1).op1;
    take(3, 2);
    delete_slots({2, 1});
    write_slots({3, 2, 1});
    delete_cur();
    drop(2);
}
// 4: pop AX; movw rp,AX; a load of AX -> pop rp; the load.
bool mw4_cond() {
    return isaxopt(c0()) && !(c0().mode == 29 && c0().op2 == p(1).op1);
}
void mw4() {
    p(2).op1 = p(1).op1;
    take(1, 0);
    write_slots({2, 1});
    delete_cur();
}
// 5: addw AX,#0FFFFH before a store of AX into a pair: decw AX.
void mw5() {
    set_rec(p(1), kOpDecw, 1, kAX, 0);
    write_slot(1);
    push_cur();
}
// 6: xch A,X; mov A,#k; movw rp,AX -> xch A,r_lo; mov r_hi,#k (AX changes: AX free).
bool mw6_cond() {
    return !reserved(c0().op1) && dead_after({kAX});
}
void mw6() {
    p(2).op2 = lo_of(c0().op1);
    p(1).op1 = hi_of(c0().op1);
    write_slots({2, 1});
    delete_cur();
}
// 7: mov X,#k; xch A,X; movw rp,AX -> mov r_hi,#k; xch A,r_lo.
void mw7() {
    p(2).op1 = hi_of(c0().op1);
    p(1).op2 = lo_of(c0().op1);
    write_slots({2, 1});
    delete_cur();
}
// 8: a run-time argument word loaded and stored back unchanged (AX must be free).
bool mw8_cond() {
    const cg::OpRec &a = p(1), &c = c0();
    return a.op2 == 0 && c.op2 == 0 && a.op3 == c.op3 && c.op3 >= kArgFirst && c.op3 <= kArgLast &&
           free_after({kAX});
}
void mw8() {
    delete_slot(1);
    delete_cur();
}
bool mw9_cond() {
    return cmpopt(p(2), c0()) == 3 && isoptax(p(1));
}

// ---- 10: a byte operation on the low byte of a word through a pointer pair ---------------

// The pair must be free at the operation too: its operand may be read through it
// (xor a,[hl+n]), and the address loaded there would replace the operand's.
bool mw10_free(std::uint32_t rp) {
    return pair_use(rp) == 0 && isreg(rp, p(2).flags) == 0;
}
bool mw10_cond() {
    const bool logic = p(2).op == kOpAnd || p(2).op == kOpOr || p(2).op == kOpXor;
    return (p(4).mode == 11 || p(4).mode == 34) && p(4).op1 == kAX &&
           (c0().mode == 12 || c0().mode == 35) && logic && isaopt(p(2)) &&
           cmpopt(p(4), c0()) == 3 && isendst() && (p(4).flags & kFlagPrologueSub) == 0 &&
           (mw10_free(kDE) || mw10_free(kHL)) && dead_after({kAX});
}
void mw10() {
    std::uint32_t pair = scan_block().mem_model == kModelStatic ? kHL : kDE;
    if (!mw10_free(pair)) pair = pair == kDE ? kHL : kDE;
    (pair == kDE ? deuseflag : hluseflag) = 1;
    const std::uint32_t form = pair == kDE ? kFormDE : kFormHL;
    p(4).mode = p(4).mode == 11 ? 16 : 1;
    p(4).op1 = pair;
    set_rec(p(3), kOpMov, 8, form, 0);
    p(3).op3 = 0;
    set_rec(p(1), kOpMov, 9, form, 0);
    p(1).op3 = 0;
    write_slots({4, 3, 1});
    delete_cur();
}

// ---- 11 to 15: sums and high bytes built in AX, then moved into a pair -------------------

bool sum_cond(int add_slot, int addc_slot) {
    const std::uint32_t rp = c0().op1;
    return optcount == 2 && rp != kAX && !reserved(rp) && dead_after({kAX}) &&
           p(add_slot).op2 == lo_of(rp) && p(addc_slot).op2 == hi_of(rp);
}
template <int Add, int Addc, int Steps> void sum_into_pair() {
    const std::uint32_t rp = c0().op1;
    set_rec(p(Add), kOpAdd, 18, lo_of(rp), kA);
    set_rec(p(Addc), kOpAddc, 18, hi_of(rp), kA);
    write_slots({Add, Addc});
    for (int k = Steps; k >= 1; --k) {
        p(k).op1 = rp;
        write_slot(k);
    }
    delete_cur();
}
// 14: movw DE,AX; a load of AX; push BC; push DE; pop BC; movw DE,AX -> push BC; movw BC,AX;
// the load; movw DE,AX.
void mw14() {
    const cg::OpRec five = p(5), four = p(4);
    set_rec(p(5), kOpPush, 1, kBC, 0);
    p(4) = five;
    p(4).op1 = kBC;
    p(3) = four;
    take(2, 0);
    delete_slot(1);
    write_slots({5, 4, 3, 2, 1});
    delete_cur();
}
// 15: mov X,#high(sym+off); xch A,X; movw rp,AX -> mov r_lo,A; mov r_hi,#high(...) (or
// #0FEH for a short-direct symbol).
bool mw15_cond() {
    const core::CommData& b = scan_block();
    return optcount == 1 && (b.code_bits & kCodeHSettings) != 0 && b.warn_opt_level > 1 &&
           dead_after({kAX});
}
void mw15() {
    const std::uint32_t rp = c0().op1;
    core::SymRec s;
    const bool saddr = symbol_at(p(2).op2, s) && (s.storage() & 0x20) != 0;
    if (saddr) {
        set_rec(p(1), kOpMov, 2, hi_of(rp), 0xFE);
        p(1).flags |= kFlagKeep;
    } else {
        take(1, 2);
        p(1).op1 = hi_of(rp);
    }
    set_rec(p(2), kOpMov, 18, lo_of(rp), kA);
    p(2).op3 = 0;
    write_slots({2, 1});
    delete_cur();
}

// ---- 16 to 19: the pointer pair loaded again with the address it holds or the next -----

// 16: movw rp,#sym+off0; mov A,[rp]; an operation; mov [rp],A; movw rp,#sym+off.
bool mw16_cond() {
    const std::uint32_t rp = c0().op1;
    const std::uint32_t form = rp == kDE ? kFormDE : rp == kHL ? kFormHL : 0;
    return form != 0 && p(4).op1 == rp && p(4).op2 == c0().op2 && p(3).op1 == form &&
           isaopt(p(2)) && p(2).op != kOpMov && cmpopt(p(3), p(1)) == 3 &&
           near(p(4).op3, c0().op3) >= 0 && near(p(4).op3, c0().op3) <= 1;
}
void step_pair_from(int k) {
    step_or_shadow(near(p(k).op3, c0().op3), c0().op1);
}
bool mw17_cond() {
    const std::uint32_t rp = c0().op1;
    const std::uint32_t form = rp == kDE ? kFormDE : rp == kHL ? kFormHL : 0;
    const int d = near(k16(p(4)), k16(c0()));
    return form != 0 && p(4).op1 == rp && p(3).op1 == form && isaopt(p(2)) && p(2).op != kOpMov &&
           cmpopt(p(3), p(1)) == 3 && (d == 0 || d == 1);
}
void step_const_from(int k) {
    step_or_shadow(near(k16(p(k)), k16(c0())), c0().op1);
}
bool mw18_cond() {
    const int d = near(k16(p(2)), k16(c0()));
    return d == 0 || d == 1;
}
bool mw19_cond() {
    const int d = near(p(2).op3, c0().op3);
    return p(2).op2 == c0().op2 && (d == 0 || d == 1);
}

// ---- 20 to 24: reloads ------------------------------------------------------------------

// 20: movw rp,AX; movw AX,rp: the load goes, the store too when rp is free. A store that
// stays now hands AX on: its flags say so, or a later row would take AX for free there.
void mw20() {
    if (pair_use(c0().op2) == 0) {
        delete_slot(1);
    } else {
        p(1).flags |= kAXInUse;
        write_slot(1);
    }
    delete_cur();
}
// 21: movw AX,rp; movw rp,AX: the store goes, the load too when AX is free.
void mw21() {
    if (!reserved(c0().op1) && free_after({kAX})) delete_slot(1);
    delete_cur();
}
bool mw22_cond() {
    return optcount == 1 && cmpopt(p(1), c0()) == 3;
}
void mw22() {
    if (isendst()) delete_slot(1);
    delete_cur();
}
bool mw23_cond() {
    return cmpopt(p(1), c0()) == 4;
}
bool mw24_cond() {
    return cmpopt(p(2), c0()) == 1 && isoptax(p(1));
}

// ---- 25 to 34: reloads past pushes, stores and bit tests; nearby constants ---------------

void mw25() {
    p(1).flags |= kFlagKeep;
    write_slot(1);
    shadow_cur();
}
// 28: movw s,#k; movw AX,#k -> movw AX,#k; movw s,AX.
void mw28() {
    const cg::OpRec was = c0();
    set_rec(c0(), kOpMovw, 9, kAX, p(1).op1);
    c0().op3 = p(1).op2;
    p(1) = was;
    write_slots({1, 0});
    push_cur();
}
// 29: movw AX,#k2; a store of AX; movw AX,#k with k2 one off or equal.
bool mw29_cond() {
    return isoptax(p(1)) && near(k16(p(2)), k16(c0())) != 2;
}
bool mw30_cond() {
    return near(k16(p(2)), k16(c0())) != 2;
}
// 31, 32: the other byte of the constant pushed before is the same: one byte load.
void byte_of_const(std::uint32_t reg, std::uint32_t value) {
    const cg::OpRec was = c0();
    set_rec(c0(), kOpMov, 2, reg, value & 0xFF);
    c0().op3 = 0;
    write_cur();
    c0() = was;
    push_cur();
}
bool mw33_cond() {
    return k16(p(3)) == k16(c0()) && isoptax(p(2)) && isoptax(p(1));
}
void mw34() {
    set_rec(c0(), kOpXch, 0, kA, kX);
    c0().op3 = 0;
    write_cur();
    push_cur();
}

// ---- 35 to 43: post-step chains ----------------------------------------------------------

// cur = movw rp,AX with rp not reserved; AX ends with the stepped value instead of the old.
bool post_step(bool ax_changes) {
    const std::uint32_t rp = c0().op1;
    return rp != kAX && !reserved(rp) && (!ax_changes || dead_after({kAX}));
}
bool mw35_cond() {
    return post_step(true) && isaxopt(p(1)) && steps_ax(p(3)) && isoptax(p(2)) &&
           opposite(p(3), p(1)) && !names_pair(p(2), c0().op1);
}
void mw35() {
    take(1, 2);
    take(2, 3);
    take(3, 0);
    write_slots({3, 2, 1});
    delete_cur();
}
bool mw36_cond() {
    return post_step(true) && isaxopt(p(1)) && steps_ax(p(5)) && same_step(p(5), p(4)) &&
           isoptax(p(3)) && opposite(p(4), p(2)) && same_step(p(2), p(1)) &&
           !names_pair(p(3), c0().op1);
}
void mw36() {
    take(1, 3);
    take(2, 4);
    take(3, 4);
    take(4, 0);
    delete_slot(5);
    write_slots({5, 4, 3, 2, 1});
    delete_cur();
}
bool mw37_cond() {
    return post_step(true) && isaxopt(p(1)) && isaxopt(p(3)) && isoptax(p(2)) &&
           other_sum(p(3), p(1)) && !names_pair(p(2), c0().op1);
}
// 38 to 40: the 16-bit frame variable stepped byte by byte: the pair takes the old value
// before the step.
bool frame_step(int load_a, int load_b, int store_b, int store_a) {
    return post_step(true) && c0().op1 != kHL && isaxopt(p(1)) &&
           same_byte(p(store_b), p(load_b)) && same_byte(p(store_a), p(load_a));
}
bool mw38_cond() {
    return frame_step(9, 7, 5, 3) && steps_ax(p(6)) && opposite(p(6), p(1));
}
void mw38() {
    for (int k = 2; k <= 5; ++k)
        take(k, k + 1);
    take(6, 0);
    delete_slot(1);
    write_slots({6, 5, 4, 3, 2, 1});
    delete_cur();
}
bool mw39_cond() {
    constexpr Pat kLoad = R(kOpMov, 10, kA), kSwap = R(kOpXch, 0, kA, kX);
    return slot_filled(11) && pat_matches(kLoad, p(11)) && pat_matches(kSwap, p(10)) &&
           frame_step(11, 9, 6, 4) && steps_ax(p(8)) && same_step(p(8), p(7)) &&
           opposite(p(7), p(2)) && same_step(p(2), p(1)) && isaxopt(p(2)) && isaxopt(p(7)) &&
           isaxopt(p(8));
}
void mw39() {
    for (int k = 3; k <= 7; ++k)
        take(k, k + 1);
    take(8, 0);
    delete_slots({2, 1});
    write_slots({8, 7, 6, 5, 4, 3, 2, 1});
    delete_cur();
}
bool mw40_cond() {
    return frame_step(9, 7, 5, 3) && isaxopt(p(6)) && other_sum(p(6), p(1));
}
// 41: decw rv; movw AX,rv; incw AX -> movw AX,rv; decw rv (the old value of the variable).
bool mw41_cond() {
    const std::uint32_t rv = p(3).op1;
    return post_step(false) && isreg(rv, p(3).flags) == 3 && p(2).op2 == rv && steps_ax(p(1)) &&
           p(1).op != p(3).op;
}
void mw41() {
    take(1, 3);
    delete_slot(3);
    write_slots({3, 2, 1});
    push_cur();
}
bool mw42_cond() {
    const std::uint32_t rv = p(4).op1;
    return post_step(false) && same_step(p(5), p(4)) && isreg(rv, p(4).flags) == 3 &&
           p(3).op2 == rv && steps_ax(p(2)) && same_step(p(2), p(1)) && p(2).op != p(4).op &&
           isaxopt(p(2));
}
void mw42() {
    take(5, 3);
    take(3, 4);
    delete_slots({2, 1});
    write_slots({5, 3, 2, 1});
    push_cur();
}
bool mw43_cond() {
    const std::uint32_t rv = p(2).op2;
    const std::uint8_t back = p(6).op == kOpDecw ? kOpAddw : kOpSubw;
    return post_step(false) && p(6).op1 == rv && same_step(p(6), p(5)) && same_step(p(5), p(4)) &&
           same_step(p(4), p(3)) && isreg(rv, p(2).flags) == 3 && p(1).op == back && k16(p(1)) == 4;
}
void mw43() {
    take(6, 2);
    take(2, 3);
    delete_slot(1);
    write_slots({6, 2, 1});
    push_cur();
}

// ---- 44 to 47: reloads after a compare and a branch -------------------------------------

bool same_value(int k) {
    const int c = cmpopt(p(k), c0());
    return c == 1 || c == 4;
}
bool is_branch(const cg::OpRec& r) {
    return r.op >= kOpBc && r.op <= kOpBnh;
}
void keep_compare_shadow(int k) {
    p(k).flags |= kFlagKeep;
    write_slot(k);
    shadow_cur();
}
void mw45() {
    set_rec(c0(), kOpXor, 2, kA, 128);
    c0().op3 = 0;
    write_cur();
    push_cur();
}

// ---- 48 to 53: copies inside the run-time argument area ---------------------------------

constexpr Pat rt_store(std::uint32_t n) {
    return R(kOpMovw, 9, kAny, 0, n);
}
constexpr Pat rt_load(std::uint32_t n) {
    return R(kOpMovw, 4, kAX, 0, n);
}
// The stores of the source words go straight to the final words.
void rt_copy3() {
    p(6).op3 = p(2).op3;
    p(4).op3 = c0().op3;
    delete_slots({3, 2, 1});
    write_slots({6, 4, 3, 2, 1});
    delete_cur();
    drop(3);
}
void rt_copy2() {
    p(5).op3 = c0().op3;
    p(3).op3 = p(2).op3;
    delete_slots({2, 1});
    write_slots({5, 3, 2, 1});
    delete_cur();
    drop(2);
}

// ---- 54 to 59: 32-bit stores with the high word through BC ------------------------------

bool store_end(std::initializer_list<std::uint32_t> changed) {
    return isoptax(c0()) && isendst() && dead_after(changed);
}
bool mw54_cond() {
    const std::uint32_t w = p(4).op3;
    return (w == 139 || w == 141) && isoptax(p(3)) && store_end({kBC});
}
void mw54() {
    delete_slot(2);
    push_cur();
}
// 55 and 57: the constant of BC goes to AX where xchw AX,BC stood.
bool mw55_cond() {
    return isoptax(p(2)) && !names_pair(p(2), kBC) && store_end({kBC});
}
void mw55() {
    take(1, 3);
    p(1).op1 = kAX;
    delete_slot(3);
    write_slots({3, 1});
    push_cur();
}
void mw56() {
    delete_slot(4);
    set_rec(p(3), kOpMov, 2, kA, 0);
    set_rec(p(1), kOpMov, 18, kX, kA);
    write_slots({4, 3, 1});
    push_cur();
}
// 58, 59: the store of the high word moves to where BC took it.
bool high_first(int load) {
    return isoptax(p(2)) && !names_pair(p(2), kBC) && !may_overlap(p(2), c0()) &&
           (load == 0 || !may_overlap(p(load), c0())) && store_end({kAX, kBC});
}
void high_first_at(int k) {
    take(k, 0);
    delete_slot(1);
    write_slots({k, 1});
    delete_cur();
}

constexpr Pat kToPair = R(kOpMovw, 30, kAny, kAX);
constexpr Pat kFromPair = R(kOpMovw, 29, kAX);
constexpr Pat kAxConst = R(kOpMovw, 1, kAX);
constexpr Pat kPopAX = R(kOpPop, 1, kAX);
constexpr Pat kSwap = R(kOpXch, 0, kA, kX);
constexpr Pat kSwapAny = R(kOpXch, 0, kAny, kX);
constexpr Pat kFrameLoad = R(kOpMov, 10, kA);
constexpr Pat kFrameStore = R(kOpMov, 11);
constexpr Pat kBitHL = R2(kOpSet1, kOpClr1, 13);
constexpr Pat kBitBranch = R2(107, 108);
constexpr Pat kXchwBC = R(kOpXchw, 29, kAX, kBC);
constexpr Pat kMovw = R(kOpMovw);
constexpr Pat kAddSub = R2(kOpAddw, kOpSubw, 1, kAX);
constexpr Pat kStep = R2(kOpIncw, kOpDecw, 1);

const Row kRows[] = {
    {"MW1", {kToPair, kAnyRec}, mw1_cond, mw1},
    {"MW2", {kFromPair, kAnyRec}, mw2_cond, mw2},
    {"MW3", {kFromPair, kToPair, kPopAX, kToPair}, mw3_cond, mw3},
    {"MW4", {kAnyRec, kToPair, kPopAX}, mw4_cond, mw4},
    {"MW5", {R(kOpMovw, 30), R(kOpAddw, 1, kAX)}, [] { return k16(p(1)) == 0xFFFF; }, mw5},
    {"MW6", {kToPair, R(kOpMov, 2, kA), kSwapAny}, mw6_cond, mw6},
    {"MW7", {kToPair, kSwapAny, R(kOpMov, 2, kX)}, mw6_cond, mw7},
    {"MW8", {R(kOpMovw, 9, kAX), R(kOpMovw, 4, kAX)}, mw8_cond, mw8},
    {"MW9", {kMovw, kMovw, kMovw}, mw9_cond, delete_cur},
    {"MW10", {kMovw, kSwap, kAnyRec, kSwap, kMovw}, mw10_cond, mw10},
    {"MW11",
     {kToPair, R(kOpAddc, 0, kA), kSwapAny, R(kOpAdd, 0, kA)},
     [] { return sum_cond(3, 1); },
     sum_into_pair<3, 1, 0>},
    {"MW12",
     {kToPair, R(kOpIncw, 1, kAX), R(kOpAddc, 0, kA), kSwapAny, R(kOpAdd, 0, kA)},
     [] { return sum_cond(4, 2); },
     sum_into_pair<4, 2, 1>},
    {"MW13",
     {kToPair, R(kOpIncw, 1, kAX), R(kOpIncw, 1, kAX), R(kOpAddc, 0, kA), kSwapAny,
      R(kOpAdd, 0, kA)},
     [] { return sum_cond(5, 3); },
     sum_into_pair<5, 3, 2>},
    {"MW14",
     {R(kOpMovw, 30, kDE, kAX), R(kOpPop, 1, kBC), R(kOpPush, 1, kDE), R(kOpPush, 1, kBC),
      R(kOpMovw, kAny, kAX), R(kOpMovw, 30, kDE, kAX)},
     [] { return optcount == 2 && (p(4).mode == 4 || p(4).mode == 11); },
     mw14},
    {"MW15",
     {kToPair, kSwap, R(kOpMov, 29, kX)},
     [] { return (c0().op1 == kHL || c0().op1 == kDE) && mw15_cond(); },
     mw15},
    {"MW16",
     {R(kOpMovw, 16), R(kOpMov, 9), kAnyRec, R(kOpMov, 8), R(kOpMovw, 16)},
     mw16_cond,
     [] { step_pair_from(4); }},
    {"MW17",
     {R(kOpMovw, 1), R(kOpMov, 9), kAnyRec, R(kOpMov, 8), R(kOpMovw, 1)},
     mw17_cond,
     [] { step_const_from(4); }},
    {"MW18",
     {R(kOpMovw, 1, kHL), kBitHL, R(kOpMovw, 1, kHL)},
     mw18_cond,
     [] { step_const_from(2); }},
    {"MW19",
     {R(kOpMovw, 16, kHL), kBitHL, R(kOpMovw, 16, kHL)},
     mw19_cond,
     [] { step_pair_from(2); }},
    {"MW20", {kFromPair, kToPair}, [] { return p(1).op1 == c0().op2; }, mw20},
    {"MW21", {kToPair, kFromPair}, [] { return p(1).op2 == c0().op1; }, mw21},
    {"MW22", {kMovw, kMovw}, mw22_cond, mw22},
    {"MW23", {kMovw, kMovw}, mw23_cond, delete_cur},
    {"MW24", {kMovw, kAnyRec, kMovw}, mw24_cond, delete_cur},
    {"MW25", {kMovw, R(kOpPush, 1, kAX), kAnyRec}, [] { return cmpopt(p(2), c0()) == 1; }, mw25},
    {"MW26",
     {R(kOpMovw, 16, kAX), kMovw, R(kOpMovw, 16, kAX)},
     [] { return isoptax(p(1)) && p(2).op2 == c0().op2 && p(2).op3 == c0().op3; },
     shadow_cur},
    {"MW27",
     {R(kOpMovw, 4, kAX), kBitBranch, R(kOpMovw, kAny, kAX)},
     [] {
         return (p(2).mode == 4 || p(2).mode == 9) && p(1).mode <= 2 && p(2).op2 == c0().op2 &&
                p(2).op3 == c0().op3;
     },
     shadow_cur},
    {"MW28", {kAxConst, R(kOpMovw, 2)}, [] { return k16(c0()) == (p(1).op3 & 0xFFFF); }, mw28},
    {"MW29",
     {kAxConst, kMovw, kAxConst},
     mw29_cond,
     [] { step_or_shadow(near(k16(p(2)), k16(c0())), kAX); }},
    {"MW30",
     {kAxConst, R(kOpPush, 1, kAX), kAxConst},
     mw30_cond,
     [] { step_or_shadow(near(k16(p(2)), k16(c0())), kAX); }},
    {"MW31",
     {kAxConst, R(kOpPush, 1, kAX), kAxConst},
     [] { return (p(2).op2 & 0xFF) == (c0().op2 & 0xFF); },
     [] { byte_of_const(kA, c0().op2 >> 8); }},
    {"MW32",
     {kAxConst, R(kOpPush, 1, kAX), kAxConst},
     [] { return (k16(p(2)) >> 8) == (k16(c0()) >> 8); },
     [] { byte_of_const(kX, c0().op2); }},
    {"MW33", {kAxConst, kMovw, kMovw, kAxConst}, mw33_cond, shadow_cur},
    {"MW34",
     {kAxConst, kFrameStore, kSwap, kFrameStore, kAxConst},
     [] { return optcount == 2 && k16(p(4)) == k16(c0()); },
     mw34},
    {"MW35", {kToPair, kStep, kMovw, kStep}, mw35_cond, mw35},
    {"MW36", {kToPair, kStep, kStep, kMovw, kStep, kStep}, mw36_cond, mw36},
    {"MW37", {kToPair, kAddSub, kMovw, kAddSub}, mw37_cond, mw35},
    {"MW38",
     {kToPair, kStep, kSwap, kFrameStore, kSwap, kFrameStore, kStep, kFrameLoad, kSwap, kFrameLoad},
     mw38_cond,
     mw38},
    {"MW39",
     {kToPair, kStep, kStep, kSwap, kFrameStore, kSwap, kFrameStore, kStep, kStep, kFrameLoad},
     mw39_cond,
     mw39},
    {"MW40",
     {kToPair, kAddSub, kSwap, kFrameStore, kSwap, kFrameStore, kAddSub, kFrameLoad, kSwap,
      kFrameLoad},
     mw40_cond,
     mw38},
    {"MW41", {kToPair, kStep, R(kOpMovw, 29, kAX), kStep}, mw41_cond, mw41},
    {"MW42", {kToPair, kStep, kStep, R(kOpMovw, 29, kAX), kStep, kStep}, mw42_cond, mw42},
    {"MW43", {kToPair, kAddSub, R(kOpMovw, 29, kAX), kStep, kStep, kStep, kStep}, mw43_cond, mw43},
    {"MW44",
     {kMovw, kAnyRec, R(kOpCmpw), kMovw},
     [] { return same_value(3) && isaxopt(p(2)) && is_branch(p(1)); },
     [] { keep_compare_shadow(2); }},
    {"MW45",
     {kMovw, kAnyRec, R(kOpCmpw, 1, kAX), R(kOpXor, 2, kA, 128), kMovw},
     [] { return same_value(4) && is_branch(p(1)) && next().op != kOpXor && c0().mode != 29; },
     mw45},
    {"MW46",
     {kMovw, kAnyRec, R(kOpOr1, 2, kAny, 7), R(kOpCmpw, 1, kAX), kMovw},
     [] { return same_value(4) && is_branch(p(1)); },
     shadow_cur},
    {"MW47",
     {kAxConst, R(kOpBnz), R(kOpCmpw, 1, kAX)},
     [] { return k16(p(2)) == k16(c0()); },
     [] { keep_compare_shadow(2); }},
    {"MW48",
     {rt_store(139), rt_load(141), rt_store(138), rt_load(140), rt_store(141),
      R(kOpMovw, 29, kAX, kDE), rt_store(140), R(kOpMovw, 29, kAX, kBC)},
     nullptr,
     rt_copy3},
    {"MW49",
     {rt_store(141), rt_load(139), rt_store(140), rt_load(138), rt_store(139),
      R(kOpMovw, 29, kAX, kDE), rt_store(138), R(kOpMovw, 29, kAX, kBC)},
     nullptr,
     rt_copy3},
    {"MW50",
     {rt_store(139), rt_load(141), rt_store(138), rt_load(140), rt_store(141),
      R(kOpMovw, 29, kAX, kBC), rt_store(140)},
     nullptr,
     rt_copy3},
    {"MW51",
     {rt_store(141), rt_load(139), rt_store(140), rt_load(138), rt_store(139),
      R(kOpMovw, 29, kAX, kBC), rt_store(138)},
     nullptr,
     rt_copy3},
    {"MW52",
     {rt_store(139), rt_load(141), rt_store(138), rt_store(140), kPopAX, rt_store(141), kPopAX},
     [] { return dead_after({kAX}); },
     rt_copy2},
    {"MW53",
     {rt_store(141), rt_load(139), rt_store(140), rt_store(138), kPopAX, rt_store(139), kPopAX},
     [] { return dead_after({kAX}); },
     rt_copy2},
    {"MW54",
     {kMovw, R(kOpMovw, 4, kAX, 0), R(kOpMovw, 30, kBC, kAX), kMovw, R(kOpMovw, kAny, kAX, 0)},
     [] {
         return (p(1).op3 == 138 || p(1).op3 == 140) && (p(4).mode == 4 || p(4).mode == 9) &&
                mw54_cond();
     },
     mw54},
    {"MW55", {kMovw, kXchwBC, kMovw, R(kOpMovw, 1, kBC), kAxConst}, mw55_cond, mw55},
    {"MW56", {kMovw, kXchwBC, kMovw, R(kOpMov, 0, kA, kB), R(kOpMovw, 1, kBC, 0)}, mw55_cond, mw56},
    {"MW57", {kMovw, kXchwBC, kMovw, R(kOpMovw, 1, kBC, 0)}, mw55_cond, mw55},
    {"MW58",
     {kMovw, kXchwBC, kMovw, kMovw, R(kOpMovw, 30, kBC, kAX), kMovw},
     [] {
         return isaxopt(p(3)) && isaxopt(p(5)) && !(p(3).mode == 29 && p(3).op2 == kBC) &&
                high_first(3);
     },
     [] { high_first_at(4); }},
    {"MW59",
     {kMovw, kXchwBC, kMovw, kFrameLoad, kSwap, kFrameLoad, R(kOpMovw, 30, kBC, kAX), kFrameLoad,
      kSwap, kFrameLoad},
     [] { return high_first(0); },
     [] { high_first_at(6); }},
};

} // namespace

bool pairs_dead_after(std::initializer_list<std::uint32_t> pairs) {
    return dead_after(pairs);
}

std::span<const Row> family_movw() {
    return kRows;
}

void optmovw() {
    move_rows(kRows);
}

} // namespace q3v::po
