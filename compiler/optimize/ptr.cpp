// The pointer rules P1-P4: the generator loads a pointer into DE or HL again although the
// pair still holds it (a pointer kept in a local and used twice in a row, or a pointer
// variable plus a constant); the second load goes, or becomes incw/decw DE when the constant
// differs by one.
#include "compiler/optimize/ptr.h"

#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_pat.h"
#include "compiler/optimize/state.h"

namespace q3v::po {
namespace {

using namespace pat;

constexpr std::uint32_t kFormDE = 4, kFormHLn = 16;

constexpr Pat kLocalByte = R(kOpMov, 10, kA); // mov A,[HL+frame]: b the local, c the offset
constexpr Pat kXchAX = R(kOpXch, 0, kA, kX);
constexpr Pat kToDE = R(kOpMovw, 30, kDE, kAX);
constexpr Pat kToHL = R(kOpMovw, 30, kHL, kAX);
constexpr Pat kLoadDE = R(kOpMov, 8, kFormDE);

// Two loads of the same byte of a local.
bool same_byte(const cg::OpRec& x, const cg::OpRec& y) {
    return x.op2 == y.op2 && x.op3 == y.op3;
}

// The second load of the pointer's two bytes and its move into DE go.
void drop_reload() {
    delete_slots({3, 2, 1});
    delete_cur();
}

bool p2_cond() {
    const cg::OpRec& k = p(5);
    const bool op_ok =
        one_of(k.op, {kOpAdd, kOpSub, kOpAnd, kOpOr, kOpXor}) && k.mode == 2 && k.op1 == kA;
    return op_ok && slot_filled(10) && pat_matches(kLocalByte, pk(10)) && same_byte(p(3), pk(10)) &&
           same_byte(p(1), p(8));
}

bool p3_cond() {
    const cg::OpRec &a = p(5), &b = p(1);
    return (a.mode == 4 || a.mode == 11) && b.mode == a.mode && b.op1 == kAX && b.op2 == a.op2 &&
           b.op3 == a.op3;
}

// The step of the second sum against the first: 0, -1 or +1 (anything else: none).
bool p4_cond() {
    if (p(2).mode == 29 || cmpopt(p(2), p(7)) != 1) return false;
    const int d = static_cast<std::int16_t>(static_cast<std::uint16_t>(p(1).op2 - p(6).op2));
    return d >= -1 && d <= 1;
}
void p4() {
    const int d = static_cast<std::int16_t>(static_cast<std::uint16_t>(p(1).op2 - p(6).op2));
    delete_slot(2);
    if (d == 0) {
        delete_slot(1);
    } else {
        set_rec(p(1), d < 0 ? kOpDecw : kOpIncw, 1, kDE, 0);
        p(1).op3 = 0;
        write_slot(1);
    }
    delete_cur();
}

const Row kRows[] = {
    {"P1",
     {kToDE, kLocalByte, kXchAX, kLocalByte, R(kOpMov, 9, kFormDE), R(kOpMov, 0, kA), kToDE,
      kLocalByte, kXchAX, kLocalByte},
     [] { return same_byte(p(3), p(9)) && same_byte(p(1), p(7)); },
     drop_reload},
    {"P2",
     {kToDE, kLocalByte, kXchAX, kLocalByte, R(kOpMov, 18), kAnyRec, kLoadDE, kToDE, kLocalByte,
      kXchAX},
     p2_cond,
     drop_reload},
    {"P3",
     {kToHL, R(kOpMovw, kAny, kAX), R(kOpMov, 18, kC, kA), R(kOpMov, 8, kFormHLn), kToHL,
      R(kOpMovw, kAny, kAX)},
     p3_cond,
     [] {
         delete_slot(1);
         delete_cur();
     }},
    {"P4",
     {kToDE, R(kOpAddw, 1, kAX), R(kOpMovw), R(kOpMov, 18, kC, kA), kLoadDE, kToDE,
      R(kOpAddw, 1, kAX), R(kOpMovw)},
     p4_cond,
     p4},
};

} // namespace

std::span<const Row> family_ptr() {
    return kRows;
}

int optptr() {
    if ((optflag & kOptNoPointer) != 0 || !slot_filled(1)) return 0;
    const cg::OpRec& c = c0();
    if (c.op != kOpMovw || c.mode != 30 || c.op2 != kAX) return 0;
    return try_rows(kRows) != nullptr ? 1 : 0;
}

} // namespace q3v::po
