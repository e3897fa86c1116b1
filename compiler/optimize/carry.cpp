/*
 * Walks the records up to the function end and drops a set1 or clr1 of the carry when the carry
 * already has that value, or turns add A,A into rolc A,1 when the carry is known to be clear. The
 * carry's state is worked out afresh from the shared window mvo/mvp, newest record first, so each
 * record must be judged before it is pushed.
 */
#include "compiler/optimize/carry.h"

#include "compiler/optimize/hooks.h"
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules.h"

#include <array>

namespace q3v::po {
namespace {

enum class Cy : std::uint8_t { Unknown, Older, Compare, Branch, Set, Clear, Bit, Pop };

constexpr std::array<Cy, 256> make_carry_table() {
    // Value initialization makes every unlisted opcode Unknown, the enum's zero value, so a new
    // opcode blocks the rewrites until it is classified here.
    std::array<Cy, 256> t{};
    // Records that leave the carry as it was.
    for (int o : {1,  2,  10, 11,  16,  17,  18,  20,  21,  22,  23, 40,
                  41, 60, 73, 107, 108, 142, 152, 153, 156, 165, 166})
        t[o] = Cy::Older;
    for (int o : {14, 5, 19})
        t[o] = Cy::Compare;    // sub, cmpw, cmp
    t[71] = Cy::Clear;         // falling through bc: the carry is clear
    t[74] = Cy::Branch;        // bnz
    t[104] = t[105] = Cy::Bit; // set1, clr1
    t[61] = Cy::Pop;
    return t;
}
constexpr std::array<Cy, 256> kCarry = make_carry_table();

constexpr std::uint8_t kOpSubByte = 14, kOpCmpByte = 19;

// A compare or subtraction that leaves the carry clear.
bool clears_carry(const cg::OpRec& r) {
    // A value minus itself, or minus zero, never borrows.
    if (r.op == kOpSubByte) return r.mode == 0 && r.op1 == kA && r.op2 == kA;
    if (r.op == kOpCmpw) return r.mode == 1 && r.op1 == kAX && r.op2 == 0;
    return (r.mode == 2 && r.op1 == kA && r.op2 == 0) ||
           ((r.mode == 3 || r.mode == 4) && r.op3 == 0);
}

// Records that produce no code and are not pushed.
bool skipped(std::uint8_t o) {
    return o == 0 || o == 204 || o == kOpBlockEnd || o == 206 || o == kOpLine;
}

// Whether the next record that becomes code reads Z or AC, which rolc leaves as they were.
bool next_reads_zero_or_half_carry() {
    cg::OpRec r;
    for (std::uint32_t p = pos + cg::kRecWords; record_at(p, r); p += cg::kRecWords) {
        if (skipped(r.op) || r.op == 238) continue;
        return r.op == kOpBz || r.op == kOpBnz || r.op == kOpBh || r.op == kOpBnh || r.op == 163 ||
               r.op == 164;
    }
    return false;
}

bool is_cy(const cg::OpRec& r, std::uint8_t opcode) {
    return r.op == opcode && r.mode == 4 && (r.flags & 0x0800) == 0;
}

} // namespace

// Returns 1 for a clear carry, 2 for a set one, 0 when unknown, which includes reaching an empty
// slot or the window's end.
int cystate() {
    for (int k = 1; k <= kWindowSlots; ++k) {
        if (mvp[k - 1] == 0) return 0;
        const cg::OpRec& r = mvo[k - 1];
        switch (kCarry[r.op]) {
        case Cy::Unknown:
            return 0;
        case Cy::Older:
            continue;
        case Cy::Compare:
            return clears_carry(r) ? 1 : 0;
        case Cy::Branch:
            // mvo[k] is the record just before the branch. Falling through bnz after a compare
            // means the operands were equal, so there was no borrow.
            if (k < kWindowSlots && mvp[k] != 0 &&
                (mvo[k].op == kOpCmpByte || mvo[k].op == kOpCmpw))
                return 1;
            continue;
        case Cy::Bit:
            if (r.mode == 4) return r.op == kOpSet1 ? 2 : 1;
            continue;
        case Cy::Pop:
            if (r.mode == 13) return 0;
            continue;
        case Cy::Set:
        case Cy::Clear:
            return kCarry[r.op] == Cy::Set ? 2 : 1;
        }
    }
    return 0;
}

void optcy() {
    // Leftover records would otherwise pass for predecessors of the first one read.
    for (int i = 0; i < kWindowSlots; ++i) {
        mvo[i] = {};
        mvp[i] = 0;
    }
    while (readop() && op.op != kOpFuncEnd) {
        if (skipped(op.op)) continue;
        const bool redundant =
            (is_cy(op, kOpClr1) && cystate() == 1) || (is_cy(op, kOpSet1) && cystate() == 2);
        // With A = 0x81 and carry clear, both forms give 0x02 and carry 1; with carry set, rolc
        // would give 0x03.
        const bool doubling = op.op == kOpAdd && op.mode == 0 && op.op1 == kA && op.op2 == kA &&
                              (op.flags & 0x0800) == 0 && cystate() == 1 &&
                              !next_reads_zero_or_half_carry();
        if (redundant || doubling) {
            mvo_work = op;
            if (redundant) {
                clrop();
            } else {
                set_rec(op, kOpRolc, 4, kA, 1);
                putop();
            }
            op = mvo_work;
        }
        push_cur();
    }
}

} // namespace q3v::po
