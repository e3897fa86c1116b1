// The stack families: push (PU) and pop (PO), and the call (CA), run-time call (RT) and
// branch-through-AX (BR) rows that undo stack traffic around them.
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_moves.h"
#include "compiler/optimize/rules_pat.h"
#include "compiler/optimize/state.h"

namespace q3v::po {
namespace {

using namespace pat;

// Each row pairs a pattern of records, newest first, with an extra test and an action; nullptr
// stands where the patterns alone decide. Slot 0 is cur, the record just read, and slot k is the
// k-th record before it in the window. An action edits slots in memory, writes the changed ones to
// the record file and deletes the rest there, then may drop window slots or push cur. Helpers hold
// tests and actions that several rows share, and the functions at the end hand the tables out.
constexpr int kPush = kOpPush, kPop = kOpPop;
// The work-area codes of the four words of the run-time argument area.
constexpr std::int64_t kArg0 = 138, kArg1 = 139, kArg2 = 140, kArg3 = 141;

constexpr Pat push(std::int64_t rp = kAny) {
    return R(kPush, 1, rp);
}
constexpr Pat pop(std::int64_t rp = kAny) {
    return R(kPop, 1, rp);
}
// movw in mode 9 (store AX to a work word) and mode 4 (load AX from it).
constexpr Pat store_w(std::int64_t code) {
    return R(kOpMovw, 9, kAny, 0, code);
}
constexpr Pat load_w(std::int64_t code) {
    return R(kOpMovw, 4, kAny, 0, code);
}

// Blocks a row on isreg's value 3 alone; a register that merely holds a value passes. free_after
// is the stricter test, which wants 0.
bool not_reserved(std::uint32_t reg, std::uint32_t flags) {
    return isreg(reg, flags) != 3;
}
bool run2() {
    return optcount == 2;
}

// PU4, PU5: the records of the window and cur all go.
void drop_all_six() {
    // Seven records go but six slots are dropped, since cur was never pushed into the window. In
    // PU4 v1 is popped to word 139 and v2 to 138, then v2 and v1 are pushed again, so the stack
    // ends as it began.
    delete_slots({6, 5, 4, 3, 2, 1, 0});
    drop(6);
}
// PU6, PU7: push BC and push DE in place of the loads through the argument words.
void push_pair_from_work() {
    // The two oldest places are reused for the pushes. BC comes first because the match stores BC
    // to the word that it pushes first. Dropping five slots leaves the two pushes as the newest.
    p(2).op1 = kBC;
    take(7, 2);
    c0().op1 = kDE;
    take(6, 0);
    write_slots({7, 6});
    delete_slots({5, 4, 3, 2, 1, 0});
    drop(5);
}
// PU8, PU9.
void push_ax_bc_from_work() {
    // AX is stored without a copy from a pair, so the match is one record shorter than PU6. The
    // first push keeps AX; the second one changes to BC.
    take(6, 2);
    c0().op1 = kBC;
    take(5, 0);
    write_slots({6, 5});
    delete_slots({4, 3, 2, 1, 0});
    drop(4);
}

const Row kPU[] = {
    {"PU1",
     {push(), pop()},
     [] {
         // Without the two records rp keeps its old value instead of the popped word, hence
         // free_after.
         return p(1).op1 == c0().op1 && !(slot_filled(2) && p(2).op == kPush) &&
                not_reserved(c0().op1, c0().flags) && free_after({c0().op1});
     },
     [] {
         delete_slots({1, 0});
     }},
    {"PU2",
     {push(), R(kOpMovw, 30)},
     [] { return p(1).op1 == c0().op1 && not_reserved(c0().op1, p(1).flags); },
     [] {
         set_rec(p(1), kPush, 1, kAX, 0);
         write_slot(1);
         delete_cur();
     }},
    // AX no longer receives rp's copy: only when nothing reads AX after the push.
    {"PU3",
     {push(kAX), R(kOpMovw, 29, kAX)},
     [] { return pairs_dead_after({kAX}); },
     [] {
         set_rec(p(1), kPush, 1, p(1).op2, 0);
         write_slot(1);
         delete_cur();
     }},
    {"PU4",
     {push(kAX), load_w(kArg1), push(kAX), store_w(kArg0), pop(kAX), store_w(kArg1), pop(kAX)},
     nullptr,
     drop_all_six},
    {"PU5",
     {push(kAX), load_w(kArg3), push(kAX), store_w(kArg2), pop(kAX), store_w(kArg3), pop(kAX)},
     nullptr,
     drop_all_six},
    {"PU6",
     {push(kAX), load_w(kArg1), push(kAX), load_w(kArg0), store_w(kArg1), R(kOpMovw, 29, kAny, kDE),
      store_w(kArg0), R(kOpMovw, 29, kAny, kBC)},
     nullptr,
     push_pair_from_work},
    {"PU7",
     {push(kAX), load_w(kArg3), push(kAX), load_w(kArg2), store_w(kArg3), R(kOpMovw, 29, kAny, kDE),
      store_w(kArg2), R(kOpMovw, 29, kAny, kBC)},
     nullptr,
     push_pair_from_work},
    {"PU8",
     {push(kAX), load_w(kArg1), push(kAX), load_w(kArg0), store_w(kArg1), R(kOpMovw, 29, kAny, kBC),
      store_w(kArg0)},
     nullptr,
     push_ax_bc_from_work},
    {"PU9",
     {push(kAX), load_w(kArg3), push(kAX), load_w(kArg2), store_w(kArg3), R(kOpMovw, 29, kAny, kBC),
      store_w(kArg2)},
     nullptr,
     push_ax_bc_from_work},
};

// PO4, PO6 to PO9: the pair loaded into q and pushed is loaded into rp instead.
void load_into_rp(int k) {
    // The load stays at slot k, so rp is set before the records between it and the push: movw
    // BC,#5, push BC, pop DE becomes movw DE,#5.
    p(k).op1 = c0().op1;
    write_slot(k);
    delete_slots({1, 0});
}
// The pair q that the value went through keeps its old value: only when nothing reads it
// after the pop.
bool q_other(int k) {
    // AX can't be rp here, because the records after the copy change AX while rp must keep the
    // copied value.
    const std::uint32_t q = p(k).op1, rp = c0().op1;
    return rp != kAX && q != rp && q != kAX && p(1).op1 == q && free_after({q});
}
bool word_from_ax(int k) {
    // Mode 30 would write a register pair, perhaps the very rp that now gets its value earlier.
    return p(k).op == kOpMovw && isoptax(p(k)) && p(k).mode != 30;
}
bool incdec_ax(int k) {
    return one_of(p(k).op, {kOpIncw, kOpDecw}) && p(k).mode == 1 && p(k).op1 == kAX;
}
// PO14, PO15: the value loaded into BC and pushed goes straight to HL.
void bc_to_hl() {
    // Cur copies the load before slot 3 is deleted. Its place is after push HL, so the old HL is
    // on the stack before HL is overwritten.
    c0() = p(3);
    c0().op1 = kHL;
    delete_slots({3, 1});
    write_cur();
    push_cur();
}
// PO19, PO20: the words swapped through the stack are stored to each other's place.
void swap_work(std::uint32_t c8, std::uint32_t c6) {
    // In PO19 v1 is popped to 141 and v2 to 140, then both are copied to 139 and 138. Storing them
    // there at once does the same, and AX ends with v2 either way.
    p(8).op3 = c8;
    p(6).op3 = c6;
    write_slots({8, 6});
    delete_slots({5, 4, 3, 2, 1, 0});
    drop(5);
}

const Row kPO[] = {
    {"PO1",
     {pop(), push()},
     [] { return p(1).op1 == c0().op1; },
     [] {
         delete_slots({1, 0});
     }},
    {"PO2",
     {pop(), push(kAX)},
     nullptr,
     [] {
         set_rec(p(1), kOpMovw, 30, c0().op1, kAX);
         write_slot(1);
         delete_cur();
     }},
    {"PO3",
     {pop(kAX), R(kOpMovw, 30), pop(kAX)},
     nullptr,
     [] {
         // The pair is read from slot 1 before take puts pop AX there.
         p(2).op1 = p(1).op1;
         take(1, 0);
         write_slots({2, 1});
         delete_cur();
     }},
    {"PO4",
     {pop(), push(), R(kOpMovw)},
     [] {
         return one_of(p(2).mode, {1, 16, 22, 23}) && p(2).op1 == p(1).op1 &&
                p(1).op1 != c0().op1 && not_reserved(p(2).op1, p(2).flags) &&
                free_after({p(2).op1});
     },
     [] { load_into_rp(2); }},
    {"PO5",
     {pop(), kAnyRec, push(kAX)},
     [] {
         const cg::OpRec& r = p(1);
         return c0().op1 != kAX && ((r.op == kOpMov && isaopt(r) && r.mode != 0 && r.mode != 8) ||
                                    (r.op == kOpMovw && r.mode == 29 && isaxopt(r)));
     },
     [] {
         // The copy takes the push's place, since the middle record overwrites A or AX before the
         // pop.
         set_rec(p(2), kOpMovw, 30, c0().op1, kAX);
         write_slot(2);
         delete_cur();
     }},
    {"PO6",
     {pop(), push(), kAnyRec, kAnyRec, R(kOpMovw, 30)},
     [] { return incdec_ax(3) && word_from_ax(2) && q_other(4); },
     [] { load_into_rp(4); }},
    {"PO7",
     {pop(), push(), kAnyRec, kAnyRec, kAnyRec, R(kOpMovw, 30)},
     [] {
         return incdec_ax(4) && incdec_ax(3) && p(4).op == p(3).op && word_from_ax(2) && q_other(5);
     },
     [] { load_into_rp(5); }},
    {"PO8",
     {pop(), push(), R(kOpMovw), R(kOpMovw, 30)},
     [] { return isaxopt(p(2)) && p(2).mode != 29 && q_other(3); },
     [] { load_into_rp(3); }},
    {"PO9",
     {pop(), push(), R(kOpMov, 10), R(kOpXch, 0, kA, kX), R(kOpMov, 10), R(kOpMovw, 30)},
     [] { return q_other(5); },
     [] { load_into_rp(5); }},
    {"PO10",
     {pop(kHL), push(kBC), push(kHL), R(kOpMov, kAny, kC)},
     [] { return p(3).mode == 18 || p(3).mode == 2; },
     [] {
         take(1, 3);
         p(1).op1 = kL;
         delete_slot(3);
         write_slot(1);
         delete_cur();
     }},
    {"PO11",
     {pop(kDE), R(kOpMovw, kAny, kAX), push(kDE)},
     [] { return isaxopt(p(1)) || p(1).mode == 16; },
     [] {
         delete_slots({2, 0});
     }},
    {"PO12",
     {pop(kDE), R(kOpMov, 10, kA), R(kOpXch, 0, kA, kX), R(kOpMov, 10), push(kDE)},
     nullptr,
     [] {
         delete_slots({4, 0});
     }},
    {"PO13",
     {pop(kDE), R(kOpMov), push(kDE)},
     [] { return isaopt(p(1)); },
     [] {
         delete_slots({2, 0});
     }},
    {"PO14", {pop(kHL), push(kBC), push(kHL), R(kOpMovw, 1, kBC)}, run2, bc_to_hl},
    {"PO15", {pop(kHL), push(kBC), push(kHL), R(kOpMovw, 30, kBC, kAX)}, run2, bc_to_hl},
    {"PO16",
     {pop(kBC), R(kOpMovw, 29, kAX, kBC), R(kOpMovw, 30, kDE, kAX), pop(kBC), push(kDE), push(kBC)},
     run2,
     [] {
         // The old DE travels through BC to AX while AX goes to DE, and BC is restored by the last
         // pop: one exchange.
         set_rec(p(1), kOpXchw, 29, kAX, kDE);
         write_slot(1);
         delete_slots({5, 4, 3, 2, 0});
     }},
    {"PO17",
     {pop(kHL), R(kOpMov, 2, kC), R(kOpMovw, 16, kDE), push(kHL)},
     nullptr,
     [] {
         delete_slots({3, 0});
     }},
    {"PO18",
     {pop(kDE), R(kOpMov, 2, kC), R(kOpMovw, 16, kHL), push(kDE)},
     nullptr,
     [] {
         delete_slots({3, 0});
     }},
    {"PO19",
     {pop(kAX), store_w(kArg1), load_w(kArg3), store_w(kArg0), load_w(kArg2), push(kAX),
      store_w(kArg2), pop(kAX), store_w(kArg3), pop(kAX)},
     nullptr,
     [] { swap_work(kArg1, kArg0); }},
    {"PO20",
     {pop(kAX), store_w(kArg3), load_w(kArg1), store_w(kArg2), load_w(kArg0), push(kAX),
      store_w(kArg0), pop(kAX), store_w(kArg1), pop(kAX)},
     nullptr,
     [] { swap_work(kArg3, kArg2); }},
};

const Row kCA[] = {
    {"CA1",
     {kAnyRec, pop(kHL), push(kBC), push(kHL), pop(kBC), push(kHL)},
     [] {
         return run2() && one_of(c0().op, {kOpCall, kOpCallf, kOpCallt});
     },
     [] {
         // Push HL in slot 3 is the one stack record that stays; the round trip through BC gives
         // HL back its own value.
         delete_slots({5, 4, 2, 1});
         push_cur();
     }},
};

const Row kRT[] = {
    {"RT1",
     {R(kOpRtcall), R(kOpMovw, 4, kAX, 0, kArg3), R(kOpMovw, 9, kAX, 0, kArg1), kAnyRec,
      R(kOpMovw, 9, kAX, 0, kArg0), kAnyRec, R(kOpMovw, 2, kAX, kArg3, 0)},
     [] {
         // A work-word load has op2 0, as in load_w. Refusing it keeps out a load that could read
         // word 141, whose store is deleted below.
         auto arg = [](int k) {
             return p(k).op == kOpMovw && (p(k).mode == 11 || p(k).mode == 4) && p(k).op1 == kAX &&
                    p(k).op2 != 0;
         };
         return arg(5) && arg(3);
     },
     [] {
         // The 0 stored to word 141 is loaded straight into AX. Op3 still holds 141 from the old
         // load, so it is cleared as well.
         delete_slot(6);
         set_rec(p(1), kOpMovw, 1, kAX, 0);
         p(1).op3 = 0;
         write_slot(1);
         push_cur();
     }},
};

const Row kBR[] = {
    {"BR1",
     {R(kOpBr, 1, kAX), push(kBC), R(kOpMovw, 23, kBC), R(kOpMovw, 1, kAX)},
     nullptr,
     [] {
         // The target is saved before its record is deleted: AX loaded with 1234H gives
         // call/9(1234H, 0, 0).
         const std::uint32_t v = p(3).op2;
         delete_slots({3, 2, 1});
         set_rec(c0(), kOpCall, 9, v, 0);
         c0().op3 = 0;
         write_cur();
         push_cur();
     }},
};

} // namespace

// The spans point at tables of static lifetime, so callers may keep them.
std::span<const Row> family_pu() {
    return kPU;
}
std::span<const Row> family_po() {
    return kPO;
}
std::span<const Row> family_ca() {
    return kCA;
}
std::span<const Row> family_rt() {
    return kRT;
}
std::span<const Row> family_br() {
    return kBR;
}

} // namespace q3v::po
