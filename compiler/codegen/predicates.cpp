// Predicates of the emitter: liveness flags, odd word accesses, removable push/pop pairs and
// the type class of the function-information records.
#include "compiler/codegen/emitter.h"

#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/pushpop.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/record_access.h"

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

int chkpushpop(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos) {
    return pair_untouched(pair, pushpos, poppos, kNormalPushPop);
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
