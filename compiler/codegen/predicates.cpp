// Predicates of the emitter: liveness flags, odd word accesses, calls in a tree, removable
// push/pop pairs and the type class of the function-information records.
#include "compiler/codegen/emitter.h"

#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/record_access.h"

#include <vector>

namespace q3v::cg {

namespace {

// The state of a byte as isreg reports it, straight from the table.
std::uint32_t byte_state(const RegRec& t, bool high) {
    return t.pstat != kSplit ? t.pstat : high ? t.hstat : t.lstat;
}

// Whether the pair, or one of its bytes, holds a register variable.
bool regvar_in(const RegRec& t) {
    return t.pstat == kRegVar || (t.pstat == kSplit && (t.lstat == kRegVar || t.hstat == kRegVar));
}

} // namespace

// Stamped on every record: read straight from the table (the hot path of the emitter).
std::uint32_t regflags() {
    std::uint32_t f = 0;
    for (std::uint32_t i = 0; i < 4; ++i) {
        const RegRec& t = regtbl[i];
        if (byte_state(t, false) != 0) f |= 1u << (2 * i);
        if (byte_state(t, true) != 0) f |= 2u << (2 * i);
    }
    if (regvar_in(regtbl[DE])) f |= 0x0100;
    if (regvar_in(regtbl[HL]) || regtbl[HL].pstat == kReserved) f |= 0x0200;
    if (regvar_in(regtbl[7])) f |= 0x0400;
    if (aryoptflag == 0) f |= 0x1000;
    if (t_questflag == 0) f |= 0x2000;
    return f;
}

int isoddword(std::uint32_t sym, std::uint32_t offset) {
    if (sym == 0) return 0;
    const SymbolDecl* s = symbol_at(sym);
    if (s == nullptr) return static_cast<int>(offset & 1);
    if (s->storage & kStorageFixed) return static_cast<int>((offset + s->address) & 1);
    std::uint16_t cls = s->storage & kStorageClassMask;
    if ((s->storage & kStorageShort) && (cls == kStorageAuto || cls == kStorageParam)) return 0;
    // Until the generator's typesize comes, sizes are those the symbol declares.
    if (s->size == 1) return 1;
    if (s->type_kind == 20 && (s->elem_kind == 1 || s->elem_kind == 2)) return 1;
    return static_cast<int>(offset & 1);
}

int hascall(std::uint32_t node_pos) {
    std::vector<std::uint32_t> todo{node_pos};
    while (!todo.empty()) {
        std::uint32_t pos = todo.back();
        todo.pop_back();
        if (pos == 0) continue;
        std::uint32_t w[kNodeWords];
        core::enoderef(pos, w);
        std::uint32_t k = w[0];
        if (k == 412) return 1;
        bool left = false, right = false;
        if ((k >= 400 && k <= 405) || k == 311 || k == 312 || k == 305 || k == 306)
            left = true;
        else if (k == 407 || k == 286)
            right = true;
        else if (k == 414 || k == 415 || (k >= 307 && k <= 310) || (k >= 313 && k <= 327) ||
                 (k >= 329 && k <= 340))
            left = right = true;
        if (left) todo.push_back(w[3]);
        if (right) todo.push_back(w[4]);
    }
    return 0;
}

namespace {

bool byte_of(std::uint32_t r, std::uint32_t pair) {
    return r == 16 + 2 * pair || r == 17 + 2 * pair;
}

// Whether a record between the push and the pop may change the pair or leaves the
// sequence (calls, returns, data, labels reached from outside).
bool touches(const OpRec& r, std::uint32_t pair) {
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
        return pair == BC;
    case 61:
        return r.mode == 1 && r.op1 == pair;
    case 70:
        return r.mode == 1;
    case 207:
        return r.op3 != 1;
    // A run-time routine call is a call as well: it may use any pair.
    case 50:
    case 160:
    case 161:
    case 140:
    case 167:
    case 200:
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

int chkpushpop(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos) {
    if (pushpos == 0 || poppos == 0 || poppos <= pushpos) return 1;
    OpRec push = get_op(oprfile, pushpos), pop = get_op(oprfile, poppos);
    if (push.op != 60 || push.mode != 1 || push.op1 != pair || pop.op != 61 || pop.mode != 1 ||
        pop.op1 != pair)
        return 1;
    for (std::uint32_t p = pushpos + kRecWords; p < poppos; p += kRecWords) {
        OpRec r = get_op(oprfile, p);
        if (r.op != 0 && touches(r, pair)) return 1;
    }
    const std::uint32_t bit = pair == BC ? 0x4000 : pair == DE ? 0x0100 : 0x0200;
    for (std::uint32_t p = pushpos + kRecWords; p < poppos; p += kRecWords) {
        OpRec r = get_op(oprfile, p);
        r.flags |= bit;
        put_op(oprfile, p, r);
    }
    return 0;
}

std::uint32_t typeclass(std::uint32_t type_pos) {
    const SymbolDecl* t = type_at(type_pos);
    if (t == nullptr) return 5;
    std::uint32_t k = t->type_kind;
    if (k == 16 || k == 17 || k == 24 || k == 0 || (k >= 7 && k <= 11)) return k;
    if (k >= 20 && k <= 22) return 21;
    return t->size == 1 ? 1 : 5;
}

} // namespace q3v::cg
