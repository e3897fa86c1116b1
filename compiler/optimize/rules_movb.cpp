// Family MB (`mov`): loads of A whose value A already holds, pairs of byte moves joined into
// word moves, and byte moves folded into the operation before them. The frame (optmov)
// rewrites [HL+0] as [HL] and runs the array rules before any row looks at the record.
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_moves.h"
#include "compiler/optimize/rules_pat.h"

#include <array>

namespace q3v::po {
namespace {

using namespace pat;

constexpr std::uint32_t kFormDE = 4, kFormHL = 5, kFormHLn = 16;
constexpr std::uint8_t kOpNot1 = 106, kOpBt = 107, kOpBf = 108;
constexpr std::uint32_t kCodeBitOps = 0x400; // -QH: set1/clr1 through [HL]

bool logic_or_add(std::uint8_t o) {
    return o == kOpAdd || o == kOpAnd || o == kOpOr || o == kOpXor;
}

// The memory form through which a pair addresses a byte: [DE] or [HL]; 0 for another pair.
std::uint32_t form_of(std::uint32_t rp) {
    return rp == kDE ? kFormDE : rp == kHL ? kFormHL : 0;
}
// The bit number n of a byte that is 2 to the n; -1 when it is not.
int single_bit(std::uint32_t v) {
    v &= 0xFF;
    for (int n = 0; n < 8; ++n)
        if (v == (1u << n)) return n;
    return -1;
}
// Two frame records (loads mov/10, stores mov/11) that name the same byte.
bool same_byte(int j, int k) {
    return slot(j).op2 == slot(k).op2 && slot(j).op3 == slot(k).op3;
}
// Two HL stores (mov/9 in form 5 or 16) that write the same byte.
bool same_hl_byte(int j, int k) {
    const std::uint32_t dj = slot(j).op1 == kFormHL ? 0 : slot(j).op2;
    const std::uint32_t dk = slot(k).op1 == kFormHL ? 0 : slot(k).op2;
    return dj == dk;
}
bool hl_form(int k) {
    return slot(k).op1 == kFormHL || slot(k).op1 == kFormHLn;
}
// Whether the stores of the slots given write pairwise different bytes: rows that reorder
// stores need it.
bool distinct_stores(std::initializer_list<int> ks, bool (*same)(int, int)) {
    for (auto i = ks.begin(); i != ks.end(); ++i)
        for (auto j = i + 1; j != ks.end(); ++j)
            if (same(*i, *j)) return false;
    return true;
}
bool frame_distinct(std::initializer_list<int> ks) {
    return distinct_stores(ks, same_byte);
}
bool hl_distinct(std::initializer_list<int> ks) {
    return distinct_stores(ks, same_hl_byte);
}
void keep_as_written(int k) {
    slot(k).flags |= kFlagKeep;
    write_slot(k);
}
// At the end of a statement, whether the registers hold nothing after it: in the flags word
// of the record that ends it (the line, label, branch or block end after cur), which shows
// the tracker's state once the statement is done; cur's own word still counts the value it
// stores. Rows that leave those registers with other values than the code they replace
// need it.
bool end_with_free(std::initializer_list<std::uint32_t> regs) {
    if (!isendst()) return false;
    for (std::uint32_t r : regs)
        if (isreg(r, next().flags) != 0) return false;
    return true;
}
bool cond_branch(const cg::OpRec& r) {
    return r.op >= kOpBc && r.op <= kOpBnh;
}
// A move that loads A from the place cur loads from, or stores A to it.
bool loads_cur_place(int k) {
    const int c = cmpopt(p(k), c0());
    return c == 1 || c == 4;
}

// ---- flags after cur --------------------------------------------------------------------

// What a record does to the zero and auxiliary-carry flags. A row that puts inc, dec or xor
// where a move stood changes them; it fires only when the code after cur sets them again
// before anything reads them, within the straight run (a label, a branch or a call ends it).
enum class FlagUse : std::uint8_t { Stop, Neutral, SetsZ, SetsZAC };

constexpr std::array<FlagUse, 256> make_flag_uses() {
    std::array<FlagUse, 256> t{};
    for (int o : {0,   1,   2,   10,  11,  22,  23,  30,  31,  32,  33,
                  100, 101, 102, 103, 104, 105, 106, 142, 204, 206, 208})
        t[o] = FlagUse::Neutral;
    for (int o : {16, 17, 18})
        t[o] = FlagUse::SetsZ;
    for (int o : {3, 4, 5, 12, 13, 14, 15, 19, 20, 21})
        t[o] = FlagUse::SetsZAC;
    return t;
}
constexpr std::array<FlagUse, 256> kFlagUses = make_flag_uses();

// Forms that may name the program status word (special-function registers and saddr bytes
// at an absolute address) or its zero bit.
bool may_touch_psw(const cg::OpRec& r) {
    if (r.op >= kOpMov && r.op <= kOpCmp) return one_of(r.mode, {4, 6, 13, 21, 22, 23});
    if (r.op >= kOpMovw && r.op <= kOpCmpw)
        return one_of(r.mode, {3, 5, 10, 18, 26, 27, 36, 37, 38});
    if (r.op >= kOpMov1 && r.op <= kOpNot1) return !one_of(r.mode, {2, 4, 11, 13, 14});
    return false;
}

constexpr int kFlagLookahead = 32;

bool flags_set_before_read(bool with_ac) {
    cg::OpRec r;
    std::uint32_t at = pos;
    for (int n = 0; n < kFlagLookahead; ++n) {
        at += cg::kRecWords;
        if (!record_at(at, r) || may_touch_psw(r)) return false;
        switch (kFlagUses[r.op]) {
        case FlagUse::Stop:
            return false;
        case FlagUse::Neutral:
            break;
        case FlagUse::SetsZ: // AC stays: its readers all stop the walk
            if (!with_ac) return true;
            break;
        case FlagUse::SetsZAC:
            return true;
        }
    }
    return false;
}

bool low_reg(std::uint32_t r) {
    return r == kC || r == kE || r == kL;
}
std::uint32_t pair_of(std::uint32_t r) {
    return (r - 16) / 2;
}

// 1: op A,r; mov r,A -> op r,A (or op r,A; mov A,r -> op A,r). The register that the new
// operation does not write keeps its old value, so it must be free.
bool mb1_cond() {
    const cg::OpRec &a = p(1), &c = c0();
    if (!logic_or_add(a.op) || a.op1 != c.op2 || a.op2 != c.op1) return false;
    const bool to_r = a.mode == 0 && c.mode == 18;
    const bool to_a = a.mode == 18 && c.mode == 0;
    if (!to_r && !to_a) return false;
    const std::uint32_t r = to_r ? c.op1 : c.op2;
    return isreg(r, c.flags) != 3 && free_after({to_r ? kA : r});
}
void mb1() {
    p(1).mode = p(1).mode == 0 ? 18 : 0;
    p(1).op1 = c0().op1;
    p(1).op2 = c0().op2;
    write_slot(1);
    delete_cur();
}

// 2: xch A,r; mov A,r -> mov r,A.
void mb2() {
    set_rec(p(1), kOpMov, 18, c0().op2, kA);
    write_slot(1);
    delete_cur();
}

// 3: mov A,r; mov X,A -> movw AX,rp (A then holds the pair's high byte: A must be free).
bool mb3_cond() {
    return low_reg(p(1).op2) && free_after({kA});
}
void mb3() {
    set_rec(p(1), kOpMovw, 29, kAX, pair_of(p(1).op2));
    write_slot(1);
    delete_cur();
}

// 4: mov X,#k; mov r,A; mov A,X -> mov r,A; mov A,#k (X is left unloaded: X must be free).
bool mb4_cond() {
    return p(1).op1 != kX && free_after({kX});
}
void mb4() {
    cg::OpRec load = p(2);
    load.op1 = kA;
    load.flags = c0().flags;
    delete_slot(2);
    c0() = load;
    write_cur();
    push_cur();
}

// 5: mov A,r; xch A,X; mov A,#0 -> movw AX,rp; mov A,#0.
bool mb5_cond() {
    return low_reg(p(2).op2);
}
void mb5() {
    const std::uint32_t pair = pair_of(p(2).op2);
    delete_slot(2);
    set_rec(p(1), kOpMovw, 29, kAX, pair);
    write_slot(1);
    push_cur();
}

// 6, 7: the two bytes of a register-variable word loaded as a word.
bool mb6_cond() {
    const cg::OpRec &a = p(2), &c = c0();
    return c.op3 % 2 == 0 && a.op3 == c.op3 + 1 && iscsad(c.op2, c.op3) && iscsad(a.op2, a.op3);
}
void mb6() {
    set_rec(p(2), kOpMovw, 4, kAX, c0().op2);
    p(2).op3 = c0().op3;
    write_slot(2);
    set_rec(p(1), kOpXch, 0, kA, kX);
    p(1).op3 = 0;
    write_slot(1);
    delete_cur();
}
bool mb7_cond() {
    const cg::OpRec &a = p(2), &c = c0();
    return c.op3 % 2 == 1 && a.op3 + 1 == c.op3 && iscsad(c.op2, c.op3) && iscsad(a.op2, a.op3);
}
void mb7() {
    set_rec(p(2), kOpMovw, 4, kAX, p(2).op2);
    write_slot(2);
    delete_slot(1);
    delete_cur();
}

// 9, 10: mov A,#k; xch A,X (; incw DE) before a new load of A -> mov X,#k.
void mb9() {
    p(2).op1 = kX;
    write_slot(2);
    delete_slot(1);
    push_cur();
}
void mb10() {
    p(3).op1 = kX;
    write_slot(3);
    delete_slot(2);
    push_cur();
}

// 8: a word from BC stored byte by byte through [DE] (movw AX,BC; xch A,X; mov [DE],A;
// xch A,X; incw DE; mov [DE],A) -> mov A,C; ...; mov A,B: X is left unloaded.
bool mb8_cond() {
    return end_with_free({kX});
}
void mb8() {
    set_rec(p(5), kOpMov, 0, kA, kC);
    delete_slot(4);
    set_rec(p(2), kOpMov, 0, kA, kB);
    write_slots({5, 2});
    push_cur();
}

// 11: mov X,#0; xch A,X; mov [HL+n],A; xch A,X; mov [HL+m],A: the byte of A is stored
// first, then 0 from mov A,#0 (A and X end with other values; the stores change order).
bool mb11_cond() {
    return hl_form(0) && hl_distinct({2, 0}) && end_with_free({kA, kX});
}
void mb11() {
    take(4, 0);
    set_rec(p(3), kOpMov, 2, kA, 0);
    delete_slot(1);
    write_slots({4, 3});
    delete_cur();
}
// 12: mov X,#0; mov [DE],A; xch A,X; incw DE; mov [DE],A -> the 0 from mov A,#0.
bool mb12_cond() {
    return end_with_free({kX});
}
void mb12() {
    delete_slot(4);
    set_rec(p(2), kOpMov, 2, kA, 0);
    write_slot(2);
    push_cur();
}

// 13: mov A,s; op A,#k; mov s,A -> op s,#k (first run, end of statement; A is left
// unloaded, so it must be free after the statement).
bool mb13_cond() {
    const cg::OpRec &l = p(2), &o = p(1), &c = c0();
    return optcount == 1 && l.op2 != 0 && one_of(o.op, {kOpAnd, kOpOr, kOpXor, kOpAdd, kOpSub}) &&
           c.op2 == l.op2 && c.op3 == l.op3 && end_with_free({kA});
}
void mb13() {
    const std::uint32_t s = p(2).op2, o = p(2).op3, k = p(1).op2;
    delete_slot(2);
    set_rec(p(1), p(1).op, 3, s, o);
    p(1).op3 = k;
    write_slot(1);
    delete_cur();
}

// 14-17 (-QH): mov A,[m]; or A,#2^n (and A,#~2^n); mov [m],A -> set1 (clr1) [HL].n. With
// the address loaded just before, the load goes to HL; [DE] needs HL free, and DE is then
// left unloaded (A as well: both must be free after the statement).
bool bit_op_base(std::uint8_t logic) {
    const cg::OpRec& o = p(1);
    if (optcount != 1 || (scan_block().code_bits & kCodeBitOps) == 0 || o.op != logic) return false;
    const std::uint32_t k = logic == kOpOr ? o.op2 : ~o.op2;
    return single_bit(k) >= 0 && p(2).op1 == c0().op1 && end_with_free({kA});
}
bool via_address(std::uint8_t logic) {
    const cg::OpRec& a = p(3);
    if (!bit_op_base(logic) || (a.mode != 1 && a.mode != 16)) return false;
    if (form_of(a.op1) != c0().op1) return false;
    return a.op1 == kHL || (isreg(kHL, c0().flags) == 0 && end_with_free({kDE}));
}
bool via_hl_reserved(std::uint8_t logic) {
    return bit_op_base(logic) && c0().op1 == kFormHL && isreg(kHL, c0().flags) == 3;
}
std::uint32_t bit_of(std::uint8_t logic) {
    return static_cast<std::uint32_t>(single_bit(logic == kOpOr ? p(1).op2 : ~p(1).op2));
}
void bit_via_address(std::uint8_t bitop, std::uint8_t logic) {
    const std::uint32_t n = bit_of(logic);
    take(2, 3);
    p(2).op1 = kHL;
    delete_slot(3);
    set_rec(p(1), bitop, 13, kHL, n);
    write_slots({2, 1});
    delete_cur();
    hluseflag = 1;
}
void bit_via_hl(std::uint8_t bitop, std::uint8_t logic) {
    const std::uint32_t n = bit_of(logic);
    delete_slot(2);
    set_rec(p(1), bitop, 13, kHL, n);
    write_slot(1);
    delete_cur();
}

// 18: movw HL,#sym+off; set1/clr1 [HL].n; mov A,!sym+off -> mov A,[HL].
bool mb18_cond() {
    return p(2).op2 == c0().op2 && p(2).op3 == c0().op3;
}
void mb18() {
    set_rec(c0(), kOpMov, 8, kFormHL, 0);
    write_cur();
    push_cur();
}

// 19: mov r,A; mov A,r: the load goes; the store too when r is free afterwards.
void mb19() {
    if (isreg(c0().op2, c0().flags) == 0) delete_slot(1);
    delete_cur();
}
bool mb19_cond() {
    return p(1).op1 == c0().op2;
}

// 20: a load of A and the store back to the same place.
bool mb20_cond() {
    return optcount == 1 && cmpopt(p(1), c0()) == 3;
}
void mb20() {
    // The load goes too only when A is dead after the statement (not a result on its way to
    // the return label).
    if (end_with_free({kA})) delete_slot(1);
    delete_cur();
}
// 21: a store of A and the load back from the same place.
bool mb21_cond() {
    return cmpopt(p(1), c0()) == 4;
}

// 22: mov !x,A; movw rp,#x; mov A,[rp] -> movw rp,#x; mov [rp],A. A store in front of a
// line record between the two is written before it, and its slot follows it there.
bool mb22_cond() {
    const cg::OpRec &st = p(2), &ad = p(1), &c = c0();
    if ((st.flags & kFlagPrologueSub) != 0 || form_of(ad.op1) != c.op1 || c.op2 != 0) return false;
    if (st.mode == 17) return ad.mode == 16 && ad.op2 == st.op2 && ad.op3 == st.op3;
    return st.mode == 20 && ad.mode == 1 && (ad.op2 & 0xFFFF) == (st.op2 & 0xFFFF);
}
void mb22() {
    const std::uint32_t at2 = mvp[1], at1 = mvp[0];
    take(2, 1);
    take(1, 0);
    p(1).mode = 9;
    write_slot(2);
    delete_cur();
    cg::OpRec line;
    if (at1 == at2 + 2 * cg::kRecWords && record_at(at2 + cg::kRecWords, line) &&
        line.op == kOpLine) {
        mvp[0] = at2 + cg::kRecWords;
        cg::put_op(vmasm, at1, line);
    }
    write_slot(1);
}

// 23: movw !sym+off,AX; mov A,!sym+off+1: A holds that byte.
bool mb23_cond() {
    return optcount == 1 && p(1).op2 == c0().op2 && p(1).op3 + 1 == c0().op3;
}
// 24, 25: a store of A, a constant into another register or a saddr byte, the load back.
// The byte registers through which a load of A reaches its place: the pair of a memory
// form (and B or C of [hl+b], [hl+c]), HL for a frame byte.
bool addressed_through(const cg::OpRec& load, std::uint32_t r) {
    const bool hl = r == kL || r == kH;
    if (load.mode == 10) return hl;
    if (load.mode != 8) return false;
    switch (load.op1) {
    case kFormDE:
        return r == kE || r == kD;
    case 11:
    case 29:
        return hl || r == kB;
    case 27:
    case 30:
        return hl || r == kC;
    default:
        return hl;
    }
}
// 24: the constant may not go to the register reloaded, nor to one that addresses the place.
bool mb24_cond() {
    const std::uint32_t r = p(1).op1;
    return r != kA && cmpopt(p(2), c0()) == 4 && !(c0().mode == 0 && c0().op2 == r) &&
           !addressed_through(c0(), r);
}
// 25: the constant may not go to the byte reloaded; a place reached through a pointer or an
// absolute address may be that byte under another name, and so may the byte's own symbol.
bool mb25_cond() {
    const cg::OpRec &k = p(1), &c = c0();
    const bool same_symbol = (c.mode == 5 || c.mode == 16) && c.op2 == k.op1 && c.op3 == k.op2;
    return cmpopt(p(2), c) == 4 && !same_symbol && c.mode != 8 && c.mode != 19 && c.mode != 21;
}
// 26, 27: movw rp,#x; mov A,[rp]; op A,...; mov [rp],A; mov A,x: A holds the byte.
bool mb26_cond() {
    const cg::OpRec &ad = p(4), &c = c0();
    return form_of(ad.op1) == p(3).op1 && p(1).op1 == p(3).op1 && p(3).op1 != 0 &&
           p(2).op != kOpMov && isaopt(p(2)) && ad.op2 == c.op2 && ad.op3 == c.op3;
}
bool mb27_cond() {
    const cg::OpRec &ad = p(4), &c = c0();
    return form_of(ad.op1) == p(3).op1 && p(1).op1 == p(3).op1 && p(3).op1 != 0 &&
           p(2).op != kOpMov && isaopt(p(2)) && (ad.op2 & 0xFFFF) == (c.op2 & 0xFFFF);
}

// 28-32: frame bytes stored or loaded with xch A,X between them, reloaded in the order they
// were first seen: the reload is what A and X already hold. Two stores of the same byte
// would leave X with the second value, so 28 and 32 need the stores apart.
bool mb28_cond() {
    return same_byte(2, 5) && same_byte(0, 3) && !same_byte(3, 5);
}
bool mb29_cond() {
    return same_byte(2, 6) && same_byte(0, 4);
}
bool mb30_cond() {
    const cg::OpRec &a = p(4), &b = p(2), &c = c0();
    return a.op2 == c.op2 && b.op2 == c.op2 && a.op3 == c.op3 && b.op3 + 1 == c.op3;
}
bool mb31_cond() {
    return same_byte(0, 5) && p(3).op3 != p(5).op3 && p(2).op3 != p(5).op3;
}
bool mb32_cond() {
    return same_byte(2, 6) && same_byte(0, 3) && !same_byte(3, 6);
}
void drop_reload_pair() {
    delete_slots({2, 1, 0});
}

// 33: a char compared three times (mov A,s; cmp; branch, three times) and loaded again.
bool mb33_cond() {
    return cond_branch(p(5)) && cond_branch(p(3)) && cond_branch(p(1)) && p(7).op2 == c0().op2 &&
           p(7).op3 == c0().op3;
}
void mb33() {
    keep_as_written(2);
    delete_cur();
}

// 34: mov A,#k; mov r,A -> mov r,#k (A is left unloaded: A must be free).
bool mb34_cond() {
    return free_after({kA});
}
void mb34() {
    p(1).op1 = c0().op1;
    write_slot(1);
    delete_cur();
}
// 35: mov r,#k; mov A,r -> mov A,#k (r is left unloaded: r must be free).
bool mb35_cond() {
    return p(1).op1 == c0().op2 && isreg(c0().op2, c0().flags) == 0;
}
void mb35() {
    p(1).op1 = kA;
    write_slot(1);
    delete_cur();
}
// 37: mov X,#k; mov A,#0 -> movw AX,#k.
void mb37() {
    set_rec(p(1), kOpMovw, 1, kAX, p(1).op2 & 0xFF);
    write_slot(1);
    delete_cur();
}
bool mb39_cond() {
    return isoptax(p(1));
}

// 38: mov A,#k2; a store of A; mov A,#k: the same constant is shadowed; one off becomes
// inc A or dec A, which changes Z and AC, so the flags must be set again before they are
// read. The window keeps mov A,#k.
int mb38_step() {
    const std::uint32_t k2 = p(2).op2 & 0xFF, k = c0().op2 & 0xFF;
    if (k == k2) return 0;
    if (k == ((k2 + 1) & 0xFF)) return 1;
    if (k == ((k2 - 1) & 0xFF)) return -1;
    return 2;
}
bool mb38_cond() {
    const int step = mb38_step();
    return isopta(p(1)) &&
           (step == 0 || ((step == 1 || step == -1) && flags_set_before_read(true)));
}
void mb38() {
    const int step = mb38_step();
    if (step == 0) {
        shadow_cur();
        return;
    }
    const cg::OpRec was = c0();
    set_rec(c0(), step == 1 ? kOpInc : kOpDec, 4, kA, 0);
    write_cur();
    c0() = was;
    push_cur();
}

// 40, 41: movw AX,#0 stored byte by byte: the xch between the bytes goes (both are 0); at
// the end of a statement mov A,#0 does for movw AX,#0 when X is free.
void zero_word_stored(int xch, int load) {
    delete_slot(xch);
    if (end_with_free({kX})) {
        set_rec(p(load), kOpMov, 2, kA, 0);
        write_slot(load);
    }
    push_cur();
}
void mb40() {
    zero_word_stored(1, 3);
}
void mb41() {
    zero_word_stored(2, 4);
}

// 42-49: reloads of A after a compare and a branch, which leave A as it was.
bool mb42_cond() {
    return loads_cur_place(3) && isaopt(p(2)) && cond_branch(p(1));
}
void mb42() {
    keep_as_written(2);
    shadow_cur();
}
bool mb43_cond() {
    return loads_cur_place(4) && cond_branch(p(1)) && next().op != kOpXor && c0().mode != 0 &&
           flags_set_before_read(false);
}
void xor_for_reload() {
    set_rec(c0(), kOpXor, 2, kA, 128);
    c0().op3 = 0;
    write_cur();
    push_cur();
}
bool mb44_cond() {
    return loads_cur_place(4) && p(2).op2 == 7 && cond_branch(p(1));
}
bool mb45_cond() {
    return cond_branch(p(3)) && same_byte(2, 7) && same_byte(0, 5);
}
void mb45() {
    keep_as_written(4);
    delete_slots({2, 1, 0});
}
bool mb46_cond() {
    return cond_branch(p(3)) && same_byte(2, 8) && same_byte(0, 6) && next().op != kOpXor &&
           flags_set_before_read(false);
}
void mb46() {
    delete_slots({2, 1});
    xor_for_reload();
}
bool mb47_cond() {
    return p(4).op2 == 7 && cond_branch(p(3)) && same_byte(2, 8) && same_byte(0, 6);
}
bool mb48_cond() {
    return (p(2).op2 & 0xFF) == (c0().op2 & 0xFF);
}
bool mb49_cond() {
    return loads_cur_place(2);
}

// 50-58: 32-bit stores into the frame or through HL at the end of a statement, shuffled
// with xch A,X and xchw AX,BC. The rewrites leave BC (50: AX too; 52, 55, 56: X too) with
// other values than the code they replace: those must be free after the statement.
// 50: the two run-time argument words stored: the xchw copy goes, the last two stores
// change order.
bool mb50_cond() {
    return end_with_free({kA, kX, kB, kC}) && frame_distinct({2, 0});
}
void mb50() {
    delete_slot(8);
    take(3, 0);
    take(1, 2);
    set_rec(p(2), kOpXch, 0, kA, kX);
    write_slots({8, 3, 2, 1});
    delete_cur();
}
// 51, 53, 57: the high word loaded into AX in place of the xchw.
void high_word_in_ax() {
    take(3, 7);
    p(3).op1 = kAX;
    delete_slot(7);
    write_slot(3);
    push_cur();
}
bool mb51_cond() {
    return end_with_free({kB, kC});
}
// 52, 56: a byte widened to 32 bits: the four stores in a shorter order.
void widened_stores() {
    take(9, 4);
    set_rec(p(8), kOpMov, 2, kA, 0);
    take(7, 6);
    take(6, 0);
    take(5, 2);
    delete_slots({4, 3, 2, 1});
    write_slots({9, 8, 7, 6, 5});
    delete_cur();
}
bool mb52_cond() {
    return end_with_free({kX, kB, kC}) && frame_distinct({6, 4, 2, 0});
}
bool mb54_cond() {
    return isaxopt(p(9)) && isaxopt(p(7)) && end_with_free({kB, kC});
}
void low_word_again() {
    take(3, 9);
    delete_slots({9, 8});
    write_slot(3);
    push_cur();
}
// 55: four bytes copied frame to frame: the exchanges between them go.
bool mb55_cond() {
    return slot_filled(10) && p(10).op == kOpMov && p(10).mode == 10 && p(10).op1 == kA &&
           end_with_free({kX, kB, kC});
}
void mb55() {
    delete_slots({8, 5, 2});
    push_cur();
}
bool mb56_cond() {
    return hl_form(4) && end_with_free({kX, kB, kC}) && hl_distinct({6, 4, 2, 0});
}
bool mb57_cond() {
    return hl_form(4) && end_with_free({kB, kC});
}
// 58 loads the first word again after the stores through HL: it must not come from memory,
// which HL may point into.
bool mb58_cond() {
    return hl_form(4) && !one_of(p(9).mode, {4, 5, 11, 34, 36}) && mb54_cond();
}

constexpr Pat kMovA0 = R(kOpMov, 2, kA, 0);
constexpr Pat kXchAX = R(kOpXch, 0, kA, kX);
constexpr Pat kXchX = R(kOpXch, 0, kAny, kX); // operand a not looked at
constexpr Pat kFrameLoad = R(kOpMov, 10, kA);
constexpr Pat kFrameStore = R(kOpMov, 11, kA);
constexpr Pat kHLStore = R(kOpMov, 9, kFormHLn);
constexpr Pat kDEStore = R(kOpMov, 9, kFormDE);
constexpr Pat kIncwDE = R(kOpIncw, 1, kDE);
constexpr Pat kXchwBC = R(kOpXchw, 29, kAX, kBC);
constexpr Pat kCmpA = R(kOpCmp, 2, kA);
constexpr Pat kBC0 = R(kOpMovw, 1, kBC, 0);
constexpr Pat kAX0 = R(kOpMovw, 1, kAX, 0);
constexpr Pat kBCfromAX = R(kOpMovw, 30, kBC, kAX);
constexpr Pat kXor128 = R(kOpXor, 2, kA, 128);
constexpr Pat kOr1A7 = R(kOpOr1, 2, kAny, 7);

const Row kRows[] = {
    {"MB1", {R(kOpMov), kAnyRec}, mb1_cond, mb1},
    {"MB2", {R(kOpMov, 0, kA), R(kOpXch, 0, kA)}, [] { return p(1).op2 == c0().op2; }, mb2},
    {"MB3", {R(kOpMov, 18, kX, kA), R(kOpMov, 0, kA)}, mb3_cond, mb3},
    {"MB4", {R(kOpMov, 0, kA, kX), R(kOpMov, 18, kAny, kA), R(kOpMov, 2, kX)}, mb4_cond, mb4},
    {"MB5", {kMovA0, kXchAX, R(kOpMov, 0, kA)}, mb5_cond, mb5},
    {"MB6", {R(kOpMov, 5, kA), R(kOpMov, 18, kX, kA), R(kOpMov, 5, kA)}, mb6_cond, mb6},
    {"MB7", {R(kOpMov, 5, kA), R(kOpMov, 18, kX, kA), R(kOpMov, 5, kA)}, mb7_cond, mb7},
    {"MB8", {kDEStore, kIncwDE, kXchAX, kDEStore, kXchAX, R(kOpMovw, 29, kAX, kBC)}, mb8_cond, mb8},
    {"MB9", {R(kOpMov), kXchAX, R(kOpMov, 2, kA)}, [] { return isaopt(c0()); }, mb9},
    {"MB10", {R(kOpMov, 8), R(kOpIncw, 1, kDE), kXchAX, R(kOpMov, 2, kA)}, nullptr, mb10},
    {"MB11", {R(kOpMov, 9), kXchAX, kHLStore, kXchAX, R(kOpMov, 2, kX, 0)}, mb11_cond, mb11},
    {"MB12", {kDEStore, kIncwDE, kXchAX, kDEStore, R(kOpMov, 2, kX, 0)}, mb12_cond, mb12},
    {"MB13", {R(kOpMov, 12, kA), R(kAny, 2, kA), R(kOpMov, 5, kA)}, mb13_cond, mb13},
    {"MB14",
     {R(kOpMov, 9), R(kOpOr, 2, kA), R(kOpMov, 8, kAny, 0), R(kOpMovw)},
     [] { return via_address(kOpOr); },
     [] { bit_via_address(kOpSet1, kOpOr); }},
    {"MB15",
     {R(kOpMov, 9, kFormHL), R(kOpOr, 2, kA), R(kOpMov, 8, kFormHL)},
     [] { return via_hl_reserved(kOpOr); },
     [] { bit_via_hl(kOpSet1, kOpOr); }},
    {"MB16",
     {R(kOpMov, 9), R(kOpAnd, 2, kA), R(kOpMov, 8, kAny, 0), R(kOpMovw)},
     [] { return via_address(kOpAnd); },
     [] { bit_via_address(kOpClr1, kOpAnd); }},
    {"MB17",
     {R(kOpMov, 9, kFormHL), R(kOpAnd, 2, kA), R(kOpMov, 8, kFormHL)},
     [] { return via_hl_reserved(kOpAnd); },
     [] { bit_via_hl(kOpClr1, kOpAnd); }},
    {"MB18", {R(kOpMov, 16, kA), R2(kOpSet1, kOpClr1, 13), R(kOpMovw, 16, kHL)}, mb18_cond, mb18},
    {"MB19", {R(kOpMov, 0, kA), R(kOpMov, 18, kAny, kA)}, mb19_cond, mb19},
    {"MB20", {R(kOpMov), R(kOpMov)}, mb20_cond, mb20},
    {"MB21", {R(kOpMov), R(kOpMov)}, mb21_cond, delete_cur},
    {"MB22", {R(kOpMov, 8, kAny, 0), R(kOpMovw), R(kOpMov, kAny, kA)}, mb22_cond, mb22},
    {"MB23", {R(kOpMov, 16, kA), R(kOpMovw, 12, kAX)}, mb23_cond, delete_cur},
    {"MB24", {R(kOpMov), R(kOpMov, 2), R(kOpMov)}, mb24_cond, delete_cur},
    {"MB25", {R(kOpMov), R(kOpMov, 3), R(kOpMov)}, mb25_cond, delete_cur},
    {"MB26",
     {R(kOpMov, 16, kA), R(kOpMov, 9), kAnyRec, R(kOpMov, 8), R(kOpMovw, 16)},
     mb26_cond,
     shadow_cur},
    {"MB27",
     {R(kOpMov, 19, kA), R(kOpMov, 9), kAnyRec, R(kOpMov, 8), R(kOpMovw, 1)},
     mb27_cond,
     shadow_cur},
    {"MB28",
     {kFrameLoad, kXchX, kFrameLoad, kFrameStore, kXchX, kFrameStore},
     mb28_cond,
     drop_reload_pair},
    {"MB29",
     {kFrameLoad, kXchX, kFrameLoad, R(kOpPush, 1, kAX), kFrameLoad, kXchX, kFrameLoad},
     mb29_cond,
     drop_reload_pair},
    {"MB30", {kFrameLoad, kXchX, kFrameStore, kXchX, kFrameStore}, mb30_cond, delete_cur},
    {"MB31",
     {kFrameLoad, kXchX, kFrameStore, kFrameStore, kXchX, kFrameStore},
     mb31_cond,
     delete_cur},
    {"MB32",
     {kFrameLoad, kXchX, kFrameLoad, kFrameStore, kFrameLoad, kXchX, kFrameStore, kFrameLoad},
     mb32_cond,
     drop_reload_pair},
    {"MB33",
     {R(kOpMov, 5, kA), kAnyRec, kCmpA, kAnyRec, kCmpA, kAnyRec, kCmpA, R(kOpMov, 5, kA)},
     mb33_cond,
     mb33},
    {"MB34", {R(kOpMov, 18, kAny, kA), R(kOpMov, 2, kA)}, mb34_cond, mb34},
    {"MB35", {R(kOpMov, 0, kA), R(kOpMov, 2)}, mb35_cond, mb35},
    {"MB36", {R(kOpMov, 2, kX, 0), R(kOpMov, 2, kX, 0)}, nullptr, delete_cur},
    {"MB37", {kMovA0, R(kOpMov, 2, kX)}, nullptr, mb37},
    {"MB38", {R(kOpMov, 2, kA), R(kOpMov), R(kOpMov, 2, kA)}, mb38_cond, mb38},
    {"MB39", {kMovA0, R(kOpMovw), kAX0}, mb39_cond, shadow_cur},
    {"MB40", {R(kOpMov, 9), kXchAX, kHLStore, kAX0}, [] { return hl_form(0); }, mb40},
    {"MB41", {kDEStore, kIncwDE, kXchAX, kDEStore, kAX0}, nullptr, mb41},
    {"MB42", {R(kOpMov), kAnyRec, R(kOpCmp), R(kOpMov)}, mb42_cond, mb42},
    {"MB43", {R(kOpMov), kAnyRec, kCmpA, kXor128, R(kOpMov)}, mb43_cond, xor_for_reload},
    {"MB44", {R(kOpMov), kAnyRec, kOr1A7, kCmpA, R(kOpMov)}, mb44_cond, shadow_cur},
    {"MB45",
     {kFrameLoad, kXchX, kFrameLoad, kAnyRec, R(kOpCmpw, 1), kFrameLoad, kXchX, kFrameLoad},
     mb45_cond,
     mb45},
    {"MB46",
     {kFrameLoad, kXchAX, kFrameLoad, kAnyRec, R(kOpCmpw, 1, kAX), kXor128, kFrameLoad, kXchAX,
      kFrameLoad},
     mb46_cond,
     mb46},
    {"MB47",
     {kFrameLoad, kXchAX, kFrameLoad, kAnyRec, kOr1A7, R(kOpCmpw, 1, kAX), kFrameLoad, kXchAX,
      kFrameLoad},
     mb47_cond,
     drop_reload_pair},
    {"MB48", {R(kOpMov, 2, kA), R(kOpBnz), kCmpA}, mb48_cond, mb42},
    {"MB49", {R(kOpMov), R2(kOpBt, kOpBf, 2), R(kOpMov)}, mb49_cond, shadow_cur},
    {"MB50",
     {kFrameStore, kXchAX, kFrameStore, kXchAX, R(kOpMovw, 4, kAX, 0, 138), kFrameStore, kXchAX,
      kFrameStore, kBCfromAX, R(kOpMovw, 4, kAX, 0, 139)},
     mb50_cond,
     mb50},
    {"MB51",
     {kFrameStore, kXchAX, kFrameStore, kXchwBC, kFrameStore, kXchAX, kFrameStore,
      R(kOpMovw, 1, kBC), R(kOpMovw, 1, kAX)},
     mb51_cond,
     high_word_in_ax},
    {"MB52",
     {kFrameStore, kXchAX, kFrameStore, kXchwBC, kFrameStore, kXchAX, kFrameStore,
      R(kOpMov, 0, kA, kB), kBC0, kXchAX},
     mb52_cond,
     widened_stores},
    {"MB53",
     {kFrameStore, kXchAX, kFrameStore, kXchwBC, kFrameStore, kXchAX, kFrameStore, kBC0},
     mb51_cond,
     high_word_in_ax},
    {"MB54",
     {kFrameStore, kXchAX, kFrameStore, kXchwBC, kFrameStore, kXchAX, kFrameStore, R(kOpMovw),
      kBCfromAX, R(kOpMovw)},
     mb54_cond,
     low_word_again},
    {"MB55",
     {kFrameStore, kFrameLoad, kXchAX, kFrameStore, kFrameLoad, kXchwBC, kFrameStore, kFrameLoad,
      kXchAX, kFrameStore},
     mb55_cond,
     mb55},
    {"MB56",
     {kHLStore, kXchAX, kHLStore, kXchwBC, R(kOpMov, 9), kXchAX, kHLStore, R(kOpMov, 0, kA, kB),
      kBC0, kXchAX},
     mb56_cond,
     widened_stores},
    {"MB57",
     {kHLStore, kXchAX, kHLStore, kXchwBC, R(kOpMov, 9), kXchAX, kHLStore, kBC0},
     mb57_cond,
     high_word_in_ax},
    {"MB58",
     {kHLStore, kXchAX, kHLStore, kXchwBC, R(kOpMov, 9), kXchAX, kHLStore, R(kOpMovw), kBCfromAX,
      R(kOpMovw)},
     mb58_cond,
     low_word_again},
};

} // namespace

std::span<const Row> family_movb() {
    return kRows;
}

void optmov() {
    cg::OpRec& c = c0();
    if ((c.mode == 8 || c.mode == 9) && c.op1 == kFormHLn && c.op2 == 0) {
        c.op1 = kFormHL;
        write_cur();
    }
    move_rows(kRows);
}

} // namespace q3v::po
