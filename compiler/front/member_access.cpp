// Member access: "s.m" (414) and "p->m" (415).
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/front_state.h"
#include "compiler/front/parser.h"
#include "compiler/front/records.h"
#include "compiler/front/types.h"
#include "compiler/front/xref.h"

#include <cstring>

namespace q3v::front {

using namespace core;

// Resolves the structure type behind the operand, searches its member list by name, and joins the
// operand and a new identifier node for the member under one access node. Each refusal returns the
// operand itself, so a caller cannot tell failure from the result's being 0.
std::uint32_t s_make(std::uint32_t code, std::uint32_t operand, const char* member, Pos pos) {
    std::uint32_t file = pos->w;
    int line = static_cast<int>(pos->v);
    EnodeRec l = enode_load(operand);
    // An error node, or an operand that no maker typed, was reported where it arose.
    if (l.op() == kOpError || l.type() == 0) return operand;
    std::uint32_t st = l.type();
    // An arrow on a non-pointer leaves 0 here, so it ends in message 514 just as a pointer to a
    // non-structure does.
    if (code == kOpArrow) st = isPtr(st) ? typ_load(st).ref() : 0;
    std::uint32_t k = kindOf(st);
    if (st == 0 || (k != kTyStruct && k != kTyUnion)) {
        error(code == kOpArrow ? 514 : 515, file, line);
        return operand;
    }
    TypRec t = typ_load(st);
    // With no members listed there is nothing to search; message 516 needs a variable's name, so
    // other operands get 737.
    if (t.list() == 0) {
        if (l.op() == kOpIdent && l.value() != 0) {
            char name[kNameMax];
            read_name(sym_load(l.value()).name(), name);
            error(516, file, line, name);
        } else {
            error(737, file, line);
        }
        return operand;
    }
    std::uint32_t found = 0;
    char name[kNameMax];
    for (std::uint32_t m = t.list(); m != 0 && found == 0;) {
        MemRec mr = mem_load(m);
        read_name(sym_load(mr.sym()).name(), name);
        if (std::strcmp(name, member) == 0) found = mr.sym();
        m = mr.next();
    }
    if (found == 0) {
        error(513, file, line, member);
        return operand;
    }
    SymRec ms = sym_load(found);
    // The member node shares the member's own type record; the access gets a copy.
    std::uint32_t ident = put_node({kOpIdent, pos->v, file, 0, 0, ms.type(), found});
    putXref(kXrefSymbol, found, file, pos->v);

    std::uint32_t type = typeCopy(ms.type());
    if (type != 0) {
        TypRec tt = typ_load(type);
        // The qualifiers come from the structure, not from the pointer to it: an int member of a
        // const structure reads as const int.
        tt.set_kind(tt.kind() | (t.kind() & ~kTyKindMask));
        typ_store(type, tt);
        if (kindOf(type) == kTyArray || isPtr(type)) castPtr(type);
    }
    return put_node({code, pos->v, file, operand, ident, type, 0});
}

} // namespace q3v::front
