/*
 * Answers questions about records, registers and symbols for the peephole rules without changing
 * any of them. The four record classifiers share one path: the opcode picks a list of modes, the
 * mode picks a test, and the test looks at the operands. Comparing two moves uses a separate table
 * that pairs each load mode with its store mode and says which operands must agree. What the
 * tables do not list gives false or 0, so a new mode is supported by adding a row.
 */
#include "compiler/optimize/predicates.h"

#include "compiler/core/messages.h"
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/window.h"

#include <span>

namespace q3v::po {
namespace {

// Pairs are numbered 0 to 3 and byte registers 16 to 23, so byte register r belongs to pair (r -
// 16) / 2: A, 17, lies in pair 0, which is AX.
constexpr std::uint32_t kA = 17;
constexpr std::uint32_t kAX = 0;

// The memory forms that a byte move through a pointer register may use here: [de], [hl],
// [hl+b], [hl+n] and [hl+c].
bool listed_form(std::uint32_t code) {
    return code == 4 || code == 5 || code == 11 || code == 16 || code == 27;
}

// What a mode's operands must satisfy.
enum class Test : std::uint8_t {
    Always,
    AIsA,        // a = A
    AIsABNotA,   // a = A, b another register
    ANotABIsA,   // b = A, a another register
    AIsAX,       // a = AX
    AIsAXBNotAX, // a = AX, b another pair
    ANotAXBIsAX, // b = AX, a another pair
    ListedForm,  // a is a listed memory form
};

// One row of a mode list. The first row with the record's mode decides, so a second row for the
// same mode would never be reached.
struct ModeTest {
    std::uint8_t mode;
    Test test;
};

bool passes(Test t, const cg::OpRec& r) {
    switch (t) {
    case Test::Always:
        return true;
    case Test::AIsA:
        return r.op1 == kA;
    case Test::AIsABNotA:
        return r.op1 == kA && r.op2 != kA;
    case Test::ANotABIsA:
        return r.op1 != kA && r.op2 == kA;
    case Test::AIsAX:
        return r.op1 == kAX;
    case Test::AIsAXBNotAX:
        return r.op1 == kAX && r.op2 != kAX;
    case Test::ANotAXBIsAX:
        return r.op1 != kAX && r.op2 == kAX;
    case Test::ListedForm:
        return listed_form(r.op1);
    }
    return false;
}

// A range of opcodes and the modes that qualify for them.
struct OpClass {
    std::uint8_t first, last;
    std::span<const ModeTest> modes;
};

// The first class whose range holds the opcode settles the answer, and a mode missing from its
// list gives false without a look at later classes; ranges within one table must therefore not
// overlap. With kAOpt, an inc (20) in mode 4 passes over the first two ranges, meets AIsA in the
// third, and qualifies only if op1 is 17.
bool classify(std::span<const OpClass> classes, const cg::OpRec& r) {
    for (const OpClass& c : classes) {
        if (r.op < c.first || r.op > c.last) continue;
        for (const ModeTest& m : c.modes)
            if (m.mode == r.mode) return passes(m.test, r);
        return false;
    }
    return false;
}

// Mode 0 leaves out a move of A to itself by asking for another register as b.
constexpr ModeTest kToA[] = {{0, Test::AIsABNotA}, {2, Test::AIsA},    {5, Test::Always},
                             {6, Test::Always},    {10, Test::Always}, {16, Test::Always},
                             {19, Test::Always},   {21, Test::Always}, {8, Test::ListedForm}};
constexpr ModeTest kIncDecA[] = {{4, Test::AIsA}};
constexpr ModeTest kFromA[] = {{9, Test::ListedForm}, {11, Test::Always},   {12, Test::Always},
                               {13, Test::Always},    {17, Test::Always},   {20, Test::Always},
                               {22, Test::Always},    {18, Test::ANotABIsA}};
constexpr ModeTest kToAX[] = {{1, Test::AIsAX},       {4, Test::Always},  {5, Test::Always},
                              {11, Test::Always},     {34, Test::Always}, {36, Test::Always},
                              {29, Test::AIsAXBNotAX}};
constexpr ModeTest kIncDecAX[] = {{1, Test::AIsAX}};
constexpr ModeTest kFromAX[] = {{30, Test::ANotAXBIsAX}, {9, Test::Always},  {10, Test::Always},
                                {12, Test::Always},      {35, Test::Always}, {37, Test::Always}};

// The middle range takes in every opcode from 12 to 19, not just the two named ends.
constexpr OpClass kAOpt[] = {
    {kOpMov, kOpMov, kToA}, {kOpAdd, kOpCmp, kToA}, {kOpInc, kOpDec, kIncDecA}};
constexpr OpClass kOptA[] = {{kOpMov, kOpMov, kFromA}};
constexpr OpClass kAxOpt[] = {
    {kOpMovw, kOpMovw, kToAX}, {kOpAddw, kOpCmpw, kToAX}, {kOpIncw, kOpDecw, kIncDecAX}};
constexpr OpClass kOptAx[] = {{kOpMovw, kOpMovw, kFromAX}};

// The operands that a load and a store of the same place share.
enum class Agree : std::uint8_t {
    Swapped, // register moves: a and b in the same mode, crossed between the two modes
    AB,
    ABC,
    Form, // the memory form, and its displacement for [hl+n]
};

struct MovePair {
    std::uint8_t opcode;
    std::uint8_t load, store;
    Agree agree;
};

// Within one opcode a mode stands in a single row, which lets cmpopt stop at the first row that
// holds both modes. The same number can mean different things for the two opcodes: mode 11 is a
// store for mov but a load for movw.
constexpr MovePair kMovePairs[] = {
    {kOpMov, 0, 18, Agree::Swapped}, {kOpMov, 19, 20, Agree::AB},
    {kOpMov, 21, 22, Agree::AB},     {kOpMov, 5, 12, Agree::ABC},
    {kOpMov, 10, 11, Agree::ABC},    {kOpMov, 16, 17, Agree::ABC},
    {kOpMov, 8, 9, Agree::Form},     {kOpMovw, 29, 30, Agree::Swapped},
    {kOpMovw, 34, 35, Agree::AB},    {kOpMovw, 36, 37, Agree::AB},
    {kOpMovw, 4, 9, Agree::ABC},     {kOpMovw, 11, 12, Agree::ABC},
};

bool agree(Agree a, const cg::OpRec& x, const cg::OpRec& y) {
    switch (a) {
    case Agree::Swapped:
        // A load of register 16 into A has operands (17, 16) in mode 0 and the store back has (16,
        // 17) in mode 18, so they match crossed over.
        return x.mode == y.mode ? x.op1 == y.op1 && x.op2 == y.op2
                                : x.op1 == y.op2 && x.op2 == y.op1;
    case Agree::AB:
        return x.op1 == y.op1 && x.op2 == y.op2;
    case Agree::ABC:
        return x.op1 == y.op1 && x.op2 == y.op2 && x.op3 == y.op3;
    case Agree::Form:
        // Only form 16 compares op2; for the other forms a difference there is ignored. Two
        // records with the same unlisted form do not agree.
        return listed_form(x.op1) && x.op1 == y.op1 && (x.op1 != 16 || x.op2 == y.op2);
    }
    return false;
}

// The group masks that reserve each pair and its bytes (AX has none).
constexpr std::uint32_t kReserveOfPair[4] = {0, kReserveBC, kReserveDE, kReserveHL};

} // namespace

// Gives 3 if the mask reserves the register's pair, otherwise 1 or 0 for its bit in the mask. The
// reservation is tested first and so wins over the bit. A pair is judged by the bit of its
// lower-numbered byte: pair 1 looks at bit 2, as byte register 18 does, while 19 looks at bit 3.
int isreg(std::uint32_t reg, std::uint32_t mask) {
    if (reg <= 3) {
        if ((mask & kReserveOfPair[reg]) != 0) return 3;
        return (mask >> (2 * reg)) & 1 ? 1 : 0;
    }
    if (reg >= 16 && reg <= 23) {
        if ((mask & kReserveOfPair[(reg - 16) / 2]) != 0) return 3;
        return (mask >> (reg - 16)) & 1 ? 1 : 0;
    }
    core::internal_check("predicates.cpp", 5177, "isreg, unknown reg ");
    // If the check returns, an unknown register counts as present in the mask.
    return 1;
}

bool isbr(std::uint8_t opcode) {
    return (opcode >= kOpBr && opcode <= kOpBnz) || opcode == kOpBh || opcode == kOpBnh;
}

bool iscsad(std::uint32_t sym, std::uint32_t value) {
    core::SymRec s;
    if (sym == 0 || !symbol_at(sym, s)) return false;
    const std::uint32_t storage = s.storage() & 0xFF;
    // Bit 0x10 is enough alone; otherwise the low four bits must be 2 and bit 0x20 set, so 0x22
    // qualifies but 0x02 and 0x20 do not.
    const bool regvar = (storage & 0x10) != 0 || ((storage & 0x0F) == 2 && (storage & 0x20) != 0);
    return regvar && ((value >= 32 && value <= 47) || (value >= 80 && value <= 87));
}

bool isaopt(const cg::OpRec& rec) {
    return classify(kAOpt, rec);
}

bool isopta(const cg::OpRec& rec) {
    return classify(kOptA, rec);
}

bool isaxopt(const cg::OpRec& rec) {
    return classify(kAxOpt, rec);
}

bool isoptax(const cg::OpRec& rec) {
    return classify(kOptAx, rec);
}

// Tells how two moves of the same place relate: 1 for two loads, 2 for two stores, 3 for a load x
// and a store y, 4 for the reverse, 0 for no match. A mov x in mode 5 and a mov y in mode 12 with
// equal op1, op2 and op3 give 3.
int cmpopt(const cg::OpRec& x, const cg::OpRec& y) {
    if (x.op != y.op || (x.op != kOpMov && x.op != kOpMovw)) return 0;
    for (const MovePair& m : kMovePairs) {
        if (m.opcode != x.op) continue;
        const bool x_in = x.mode == m.load || x.mode == m.store;
        const bool y_in = y.mode == m.load || y.mode == m.store;
        // Both modes must come from the same row; a load of one kind never matches a store of
        // another.
        if (!x_in || !y_in) continue;
        if (!agree(m.agree, x, y)) return 0;
        const bool x_store = x.mode == m.store, y_store = y.mode == m.store;
        if (!x_store && !y_store) return 1;
        if (x_store && y_store) return 2;
        return x_store ? 4 : 3;
    }
    return 0;
}

} // namespace q3v::po
