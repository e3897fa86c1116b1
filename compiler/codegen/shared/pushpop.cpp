#include "compiler/codegen/shared/pushpop.h"

#include "compiler/codegen/record/oprec.h"
#include "compiler/codegen/shared/cgstate.h"

namespace q3v::cg {

namespace {

constexpr std::uint32_t kBC = 1, kDE = 2, kHL = 3;
// The static model's routine that uses BC and HL.
constexpr std::uint32_t kRoutineUsingPairs = 159;

bool byte_of(std::uint32_t r, std::uint32_t pair) {
    return r == 16 + 2 * pair || r == 17 + 2 * pair;
}

// Whether a record between the push and the pop may change the pair or leaves the
// sequence (calls, returns, data, labels reached from outside).
bool touches(const OpRec& r, std::uint32_t pair, PushPopRules rules) {
    switch (r.op) {
    case 1:
        return r.op1 == pair && (r.mode == 1 || r.mode == 11 || r.mode == 16 || r.mode == 22 ||
                                 r.mode == 23 || r.mode == 30 || r.mode == 39);
    case 2:
        return r.mode == 29 && r.op2 == pair;
    case 11:
        return r.mode == 0 && byte_of(r.op2, pair);
    case 20:
    case 21:
    case 90:
        return r.mode == 4 && byte_of(r.op1, pair);
    case 22:
    case 23:
        return r.mode == 1 && r.op1 == pair;
    case 41:
        return pair == kBC;
    case 61:
        return r.mode == 1 && r.op1 == pair;
    case 70:
        return r.mode == 1;
    case 207:
        return r.op3 != 1;
    case 200:
        if (rules == PushPopRules::Static)
            return r.mode == 1 && r.op1 == kRoutineUsingPairs && (pair == kBC || pair == kHL);
        return true;
    case 168:
        return rules == PushPopRules::Static;
    case 50:
    case 160:
    case 161:
    case 140:
    case 167:
    case 209:
    case 217:
        return true;
    default:
        if (r.op == 10 || (r.op >= 12 && r.op <= 19))
            return (r.mode == 2 || r.mode == 18 || r.mode == 28 || r.mode == 29) &&
                   byte_of(r.op1, pair);
        return false;
    }
}

std::uint32_t mark_of(std::uint32_t pair, PushPopRules rules) {
    if (pair == kBC) return 0x4000;
    if (pair == kDE) return 0x0100;
    if (pair == kHL || rules == PushPopRules::Normal) return 0x0200;
    return 0;
}

} // namespace

int chkpushpop(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos,
               PushPopRules rules) {
    if (pushpos == 0 || poppos == 0 || poppos <= pushpos) return 1;
    OpRec push = get_op(oprfile, pushpos), pop = get_op(oprfile, poppos);
    if (push.op != 60 || push.mode != 1 || push.op1 != pair || pop.op != 61 || pop.mode != 1 ||
        pop.op1 != pair)
        return 1;
    for (std::uint32_t p = pushpos + kRecWords; p < poppos; p += kRecWords) {
        OpRec r = get_op(oprfile, p);
        if (r.op != 0 && touches(r, pair, rules)) return 1;
    }
    const std::uint32_t bit = mark_of(pair, rules);
    for (std::uint32_t p = pushpos + kRecWords; p < poppos; p += kRecWords) {
        OpRec r = get_op(oprfile, p);
        r.flags |= bit;
        put_op(oprfile, p, r);
    }
    return 0;
}

} // namespace q3v::cg
