// Family MB (`mov`): loads of A whose value A already holds, pairs of byte moves joined into
// word moves, and byte moves folded into the operation before them. The frame (optmov)
// rewrites [HL+0] as [HL] and runs the array rules before any row looks at the record.
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_moves.h"
#include "compiler/optimize/rules_pat.h"

namespace q3v::po {
namespace {

using namespace pat;

constexpr std::uint32_t kFormHL = 5, kFormHLn = 16;

bool logic_or_add(std::uint8_t o) {
    return o == kOpAdd || o == kOpAnd || o == kOpOr || o == kOpXor;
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
    if (isendst()) delete_slot(1);
    delete_cur();
}
// 21: a store of A and the load back from the same place.
bool mb21_cond() {
    return cmpopt(p(1), c0()) == 4;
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

constexpr Pat kMovA0 = R(kOpMov, 2, kA, 0);
constexpr Pat kXchAX = R(kOpXch, 0, kA, kX);

const Row kRows[] = {
    {"MB1", {R(kOpMov), kAnyRec}, mb1_cond, mb1},
    {"MB2", {R(kOpMov, 0, kA), R(kOpXch, 0, kA)}, [] { return p(1).op2 == c0().op2; }, mb2},
    {"MB3", {R(kOpMov, 18, kX, kA), R(kOpMov, 0, kA)}, mb3_cond, mb3},
    {"MB4", {R(kOpMov, 0, kA, kX), R(kOpMov, 18, kAny, kA), R(kOpMov, 2, kX)}, mb4_cond, mb4},
    {"MB5", {kMovA0, kXchAX, R(kOpMov, 0, kA)}, mb5_cond, mb5},
    {"MB6", {R(kOpMov, 5, kA), R(kOpMov, 18, kX, kA), R(kOpMov, 5, kA)}, mb6_cond, mb6},
    {"MB7", {R(kOpMov, 5, kA), R(kOpMov, 18, kX, kA), R(kOpMov, 5, kA)}, mb7_cond, mb7},
    {"MB9", {R(kOpMov), kXchAX, R(kOpMov, 2, kA)}, [] { return isaopt(c0()); }, mb9},
    {"MB10", {R(kOpMov, 8), R(kOpIncw, 1, kDE), kXchAX, R(kOpMov, 2, kA)}, nullptr, mb10},
    {"MB19", {R(kOpMov, 0, kA), R(kOpMov, 18, kAny, kA)}, mb19_cond, mb19},
    {"MB20", {R(kOpMov), R(kOpMov)}, mb20_cond, mb20},
    {"MB21", {R(kOpMov), R(kOpMov)}, mb21_cond, delete_cur},
    {"MB34", {R(kOpMov, 18, kAny, kA), R(kOpMov, 2, kA)}, mb34_cond, mb34},
    {"MB35", {R(kOpMov, 0, kA), R(kOpMov, 2)}, mb35_cond, mb35},
    {"MB36", {R(kOpMov, 2, kX, 0), R(kOpMov, 2, kX, 0)}, nullptr, delete_cur},
    {"MB37", {kMovA0, R(kOpMov, 2, kX)}, nullptr, mb37},
    {"MB39", {kMovA0, R(kOpMovw), R(kOpMovw, 1, kAX, 0)}, mb39_cond, shadow_cur},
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
