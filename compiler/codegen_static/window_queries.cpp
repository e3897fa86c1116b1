// What the tracker and the call generator ask of the records already written: whether a
// pair survives from a push to its pop, and whether the newest record stored the value that
// is about to be loaded again.
#include "compiler/codegen/record/symbols.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"
#include "compiler/core/record_file.h"

#include <initializer_list>

namespace q3v::cgs {

using namespace q3v::cg;

namespace {

// What makes a record between a push and its pop touch the pair.
enum class Touch : std::uint8_t {
    Op1Pair,   // operand 1 is the pair
    Op2Pair,   // operand 2 is the pair
    Op1Byte,   // operand 1 is one of the pair's bytes
    Op2Byte,   // operand 2 is one of the pair's bytes
    PairIsBC,  // the instruction uses BC
    Always,    // calls, returns, code that leaves the sequence
    JumpLabel, // a label jumped to (genlabelo's labels, operand 3 = 1, are not)
    RtBCHL,    // the run-time routine 159, which uses BC and HL
};
struct TouchRow {
    std::initializer_list<std::uint8_t> ops;
    std::initializer_list<std::uint8_t> modes; // empty: every mode
    Touch test;
};
const TouchRow kTouchRows[] = {
    {{61, 22, 23}, {1}, Touch::Op1Pair},
    {{1}, {1, 11, 16, 22, 23, 30, 39}, Touch::Op1Pair},
    // addw/subw write their first operand (AX only on this instruction set; kept for safety).
    {{3, 4}, {}, Touch::Op1Pair},
    {{2}, {29}, Touch::Op2Pair},
    {{10, 12, 13, 14, 15, 16, 17, 18, 19}, {2, 18, 28, 29}, Touch::Op1Byte},
    {{11}, {0}, Touch::Op2Byte},
    {{20, 21, 90}, {4}, Touch::Op1Byte},
    {{41}, {}, Touch::PairIsBC},
    {{50, 140, 160, 161, 167, 168, 209, 217}, {}, Touch::Always},
    {{70}, {1}, Touch::Always},
    {{200}, {1}, Touch::RtBCHL},
    {{207}, {}, Touch::JumpLabel},
};

bool listed(std::initializer_list<std::uint8_t> list, std::uint8_t v) {
    for (std::uint8_t x : list)
        if (x == v) return true;
    return false;
}

bool touches(const OpRec& r, std::uint32_t pair) {
    const std::uint32_t lo = low_of(pair), hi = high_of(pair);
    for (const TouchRow& row : kTouchRows) {
        if (!listed(row.ops, r.op) || (row.modes.size() != 0 && !listed(row.modes, r.mode)))
            continue;
        switch (row.test) {
        case Touch::Op1Pair:
            if (r.op1 == pair) return true;
            break;
        case Touch::Op2Pair:
            if (r.op2 == pair) return true;
            break;
        case Touch::Op1Byte:
            if (r.op1 == lo || r.op1 == hi) return true;
            break;
        case Touch::Op2Byte:
            if (r.op2 == lo || r.op2 == hi) return true;
            break;
        case Touch::PairIsBC:
            if (pair == kBC) return true;
            break;
        case Touch::Always:
            return true;
        case Touch::JumpLabel:
            if (r.op3 != 1) return true;
            break;
        case Touch::RtBCHL:
            if (r.op1 == 159 && (pair == kBC || pair == kHL)) return true;
            break;
        }
    }
    return false;
}

// A store of A or AX into the descriptor's memory, by descriptor kind: the byte and word
// store modes, and whether only the low 16 bits of operand 2 and word 7 are compared (an
// address given as a number) or operands 2 and 3 against words 6 and 7.
struct PrestoreRow {
    std::uint32_t kind;
    std::uint8_t byte_mode, word_mode;
    bool by_number;
};
constexpr PrestoreRow kPrestoreRows[] = {
    {kDAbsLow, 20, 35, true}, {kDAbsSaddr, 22, 37, true}, {kDStatic, 17, 12, false},
    {kDArea, 12, 9, false},   {kDSaddr, 12, 9, false},
};

bool volatile_descriptor(const ENode* n, bool by_number) {
    const std::uint32_t type = n->w[5];
    if (type != 0 && (core::typ_load(type).kind() & 0x100)) return true;
    if (by_number) return false;
    const SymbolDecl* s = symbol_at(n->w[6]);
    return s != nullptr && (s->quals & kQualVolatile);
}

} // namespace

int checkwritereg(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos) {
    if (!is_pair(pair) || pushpos == 0 || poppos <= pushpos) return 1;
    const OpRec push = get_op(oprfile, pushpos), pop = get_op(oprfile, poppos);
    if (push.op != 60 || push.mode != 1 || push.op1 != pair || pop.op != 61 || pop.mode != 1 ||
        pop.op1 != pair)
        return 1;
    for (std::uint32_t p = pushpos + kRecWords; p < poppos; p += kRecWords)
        if (touches(get_op(oprfile, p), pair)) return 1;
    const std::uint32_t mark = pair == kBC   ? kMarkBC
                               : pair == kDE ? kMarkDE
                               : pair == kHL ? kMarkHL
                                             : 0;
    if (mark == 0) return 0;
    for (std::uint32_t p = pushpos + kRecWords; p < poppos; p += kRecWords) {
        OpRec r = get_op(oprfile, p);
        r.flags |= mark;
        put_op(oprfile, p, r);
    }
    return 0;
}

void delete_record(std::uint32_t pos) {
    if (pos == 0) return;
    OpRec r = get_op(oprfile, pos);
    r = OpRec{0, 0, 0, 0, 0, r.flags};
    put_op(oprfile, pos, r);
    for (int i = 0; i < 8; ++i)
        if (winpos[i] == pos) winop[i] = r;
}

int isprestore(const ENode* n, int width) {
    // A record still waiting in the queue may change A after the newest written one.
    if (n == nullptr || winpos[0] == 0 || !pendop.empty()) return 0;
    const OpRec& w = winop[0];
    if (width == 1 ? (w.op != 10 || w.op1 != kA) : (w.op != 1 || w.op1 != kAX)) return 0;
    for (const PrestoreRow& row : kPrestoreRows) {
        if (row.kind != n->w[0]) continue;
        if (w.mode != (width == 1 ? row.byte_mode : row.word_mode)) return 0;
        const bool same = row.by_number ? (w.op2 & 0xFFFF) == (n->w[7] & 0xFFFF)
                                        : w.op2 == n->w[6] && w.op3 == n->w[7];
        return same && !volatile_descriptor(n, row.by_number) ? 1 : 0;
    }
    return 0;
}

} // namespace q3v::cgs
