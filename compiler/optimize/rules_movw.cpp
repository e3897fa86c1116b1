// Family MW (`movw`): pairs loaded directly instead of through AX, reloads of AX whose value
// AX already holds, and reloads of a nearby constant as incw or decw. The frame (optmovw)
// runs the array rules first.
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_moves.h"
#include "compiler/optimize/rules_pat.h"

namespace q3v::po {
namespace {

using namespace pat;

constexpr std::uint32_t kArgFirst = 138, kArgLast = 141; // the run-time argument words

bool loads_const(const cg::OpRec& r) {
    return r.op == kOpMovw && (r.mode == 22 || r.mode == 16 || r.mode == 1);
}
int pair_use(std::uint32_t rp) {
    return isreg(rp, c0().flags);
}

// 1: movw AX,#k; movw rp,AX -> movw rp,#k (AX is left unloaded: AX must be free).
bool mw1_cond() {
    const std::uint32_t rp = c0().op1;
    return loads_const(p(1)) && p(1).op1 == kAX && (pair_use(rp) != 3 || isendst()) &&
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
// 5: addw AX,#0FFFFH before a store of AX into a pair: decw AX.
void mw5() {
    set_rec(p(1), kOpDecw, 1, kAX, 0);
    write_slot(1);
    push_cur();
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
// 20: movw rp,AX; movw AX,rp: the load goes, the store too when rp is free.
void mw20() {
    if (pair_use(c0().op2) == 0) delete_slot(1);
    delete_cur();
}
// 21: movw AX,rp; movw rp,AX: the store goes, the load too when AX is free.
void mw21() {
    if (pair_use(c0().op1) != 3 && free_after({kAX})) delete_slot(1);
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
// 29: movw AX,#k2; a store of AX; movw AX,#k with k2 one off or equal.
bool mw29_cond() {
    const std::uint32_t k = c0().op2 & 0xFFFF, k2 = p(2).op2 & 0xFFFF;
    return isoptax(p(1)) && (k2 == k || k2 == ((k - 1) & 0xFFFF) || k2 == ((k + 1) & 0xFFFF));
}
void mw29() {
    const std::uint32_t k = c0().op2 & 0xFFFF, k2 = p(2).op2 & 0xFFFF;
    if (k2 == k) {
        shadow_cur();
        return;
    }
    const cg::OpRec was = c0();
    set_rec(c0(), k2 == ((k - 1) & 0xFFFF) ? kOpIncw : kOpDecw, 1, kAX, 0);
    write_cur();
    c0() = was;
    push_cur();
}
bool mw33_cond() {
    return (p(3).op2 & 0xFFFF) == (c0().op2 & 0xFFFF) && isoptax(p(2)) && isoptax(p(1));
}

constexpr Pat kToPair = R(kOpMovw, 30, kAny, kAX);
constexpr Pat kFromPair = R(kOpMovw, 29, kAX);
constexpr Pat kAxConst = R(kOpMovw, 1, kAX);

const Row kRows[] = {
    {"MW1", {kToPair, kAnyRec}, mw1_cond, mw1},
    {"MW2", {kFromPair, kAnyRec}, mw2_cond, mw2},
    {"MW5",
     {R(kOpMovw, 30), R(kOpAddw, 1, kAX)},
     [] { return (p(1).op2 & 0xFFFF) == 0xFFFF; },
     mw5},
    {"MW8", {R(kOpMovw, 9, kAX), R(kOpMovw, 4, kAX)}, mw8_cond, mw8},
    {"MW9", {R(kOpMovw), R(kOpMovw), R(kOpMovw)}, mw9_cond, delete_cur},
    {"MW20", {kFromPair, kToPair}, [] { return p(1).op1 == c0().op2; }, mw20},
    {"MW21", {kToPair, kFromPair}, [] { return p(1).op2 == c0().op1; }, mw21},
    {"MW22", {R(kOpMovw), R(kOpMovw)}, mw22_cond, mw22},
    {"MW23", {R(kOpMovw), R(kOpMovw)}, mw23_cond, delete_cur},
    {"MW24", {R(kOpMovw), kAnyRec, R(kOpMovw)}, mw24_cond, delete_cur},
    {"MW29", {kAxConst, R(kOpMovw), kAxConst}, mw29_cond, mw29},
    {"MW33", {kAxConst, R(kOpMovw), R(kOpMovw), kAxConst}, mw33_cond, shadow_cur},
};

} // namespace

std::span<const Row> family_movw() {
    return kRows;
}

void optmovw() {
    move_rows(kRows);
}

} // namespace q3v::po
