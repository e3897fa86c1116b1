// Calls in an expression tree and the push/pop scan of both generators.
#include "compiler/codegen/shared/pushpop.h"

#include "compiler/codegen/record/oprec.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/core/record_access.h"

#include <vector>

namespace q3v::cg {

namespace {

constexpr std::uint32_t kBC = 1, kDE = 2, kHL = 3;
constexpr std::uint32_t kRtLoadHl = 159;

// Which operands of a node kind the call test follows.
struct Slots {
    bool left, right;
};
Slots slots_of(std::uint32_t k) {
    if ((k >= 400 && k <= 405) || k == 311 || k == 312 || k == 305 || k == 306)
        return {true, false};
    if (k == 407 || k == 286) return {false, true};
    if (k == 414 || k == 415 || (k >= 307 && k <= 310) || (k >= 313 && k <= 327) ||
        (k >= 329 && k <= 340))
        return {true, true};
    return {false, false};
}

bool byte_of(std::uint32_t r, std::uint32_t pair) {
    return r == 16 + 2 * pair || r == 17 + 2 * pair;
}

// Whether a record between the push and the pop may change the pair or leaves the
// sequence (calls, returns, data, labels reached from outside).
bool touches(const OpRec& r, std::uint32_t pair, const PushPopRules& rules) {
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
    case 168:
        return rules.stack_release;
    case 200:
        if (rules.any_rtcall) return true;
        return r.mode == 1 && r.op1 == kRtLoadHl && (pair == kBC || pair == kHL);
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

} // namespace

int hascall(std::uint32_t node_pos) {
    std::vector<std::uint32_t> todo{node_pos};
    while (!todo.empty()) {
        const std::uint32_t pos = todo.back();
        todo.pop_back();
        if (pos == 0) continue;
        std::uint32_t w[kNodeWords];
        core::enoderef(pos, w);
        if (w[0] == 412) return 1;
        const Slots s = slots_of(w[0]);
        if (s.left) todo.push_back(w[3]);
        if (s.right) todo.push_back(w[4]);
    }
    return 0;
}

int pair_untouched(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos,
                   const PushPopRules& rules) {
    if (pushpos == 0 || poppos == 0 || poppos <= pushpos) return 1;
    const OpRec push = get_op(oprfile, pushpos), pop = get_op(oprfile, poppos);
    if (push.op != 60 || push.mode != 1 || push.op1 != pair || pop.op != 61 || pop.mode != 1 ||
        pop.op1 != pair)
        return 1;
    for (std::uint32_t p = pushpos + kRecWords; p < poppos; p += kRecWords) {
        const OpRec r = get_op(oprfile, p);
        if (r.op != 0 && touches(r, pair, rules)) return 1;
    }
    const std::uint32_t bit = pair == kBC ? 0x4000 : pair == kDE ? 0x0100 : 0x0200;
    if (pair == 0 && !rules.mark_ax) return 0;
    for (std::uint32_t p = pushpos + kRecWords; p < poppos; p += kRecWords) {
        OpRec r = get_op(oprfile, p);
        r.flags |= bit;
        put_op(oprfile, p, r);
    }
    return 0;
}

} // namespace q3v::cg
