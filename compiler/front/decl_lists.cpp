// Declaration lists: declarator and member lists, derived-type chains, parameter records,
// the members of one member declaration, enumeration constants and typedef lookup. The list
// helpers remember the end of the list they appended to last, so that a long list grows in
// linear time.
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/declarations.h"
#include "compiler/front/fold.h"
#include "compiler/front/front_state.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"
#include "compiler/front/types.h"
#include "compiler/front/xref.h"

#include <cstring>
#include <string>
#include <unordered_set>

namespace q3v::front {
namespace {

using namespace core;

constexpr const char* kModule = "dcltree";

// A member's name as far as it counts.
std::string name_of(std::uint32_t sym) {
    return sym_name(sym).substr(0, kNameSignificant);
}

// The remembered end of one kind of list: its head and its last element.
struct ListEnd {
    std::uint32_t head = 0, tail = 0;
};
ListEnd g_syms, g_members, g_enums;
// The names of the member list appended to last (for its duplicate check).
std::unordered_set<std::string> g_member_names;

// Appends list `more` to list `first`; next_of/set_next walk the link of one record kind.
template <class Load, class Store>
std::uint32_t append(ListEnd& end, std::uint32_t first, std::uint32_t more, Load load,
                     Store store) {
    if (first == 0) {
        if (more == 0) return 0;
        end.head = more;
        end.tail = more;
        return more;
    }
    if (more == 0) return first;
    std::uint32_t at = first == end.head && end.tail != 0 ? end.tail : first;
    auto r = load(at);
    while (r.next() != 0) {
        at = r.next();
        r = load(at);
    }
    r.set_next(more);
    store(at, r);
    end.head = first;
    end.tail = more;
    return first;
}

// Links a new record after the last one of a list being built.
template <class Load, class Store>
void chain(std::uint32_t& first, std::uint32_t& last, std::uint32_t pos, Load load, Store store) {
    if (last == 0) {
        first = pos;
    } else {
        auto r = load(last);
        r.set_next(pos);
        store(last, r);
    }
    last = pos;
}

std::uint32_t mem_sym(std::uint32_t mem) {
    return mem_load(mem).sym();
}

} // namespace

std::uint32_t sym_lnk(std::uint32_t first, std::uint32_t more) {
    return append(g_syms, first, more, sym_load, sym_store);
}

std::uint32_t enum_lnk(std::uint32_t old, std::uint32_t added) {
    return append(g_enums, old, added, mem_load, mem_store);
}

std::uint32_t mem_lnk(std::uint32_t old, std::uint32_t added) {
    if (added == 0) return old;
    // The names the old list holds, kept from the previous call on the same list.
    if (old == 0 || old != g_members.head) {
        g_member_names.clear();
        for (std::uint32_t at = old; at != 0; at = mem_load(at).next()) {
            std::uint32_t s = mem_sym(at);
            if (sym_load(s).name() != 0) g_member_names.insert(name_of(s));
        }
    }
    std::unordered_set<std::string> seen_new;
    for (std::uint32_t at = added; at != 0; at = mem_load(at).next()) {
        std::uint32_t s = mem_sym(at);
        SymRec r = sym_load(s);
        if (r.name() == 0) continue;
        std::string name = name_of(s);
        if (g_member_names.count(name) || !seen_new.insert(name).second)
            error(713, r.file(), static_cast<int>(r.line()), name.c_str());
    }
    std::uint32_t head = append(g_members, old, added, mem_load, mem_store);
    for (const auto& n : seen_new)
        g_member_names.insert(n);
    return head;
}

std::uint32_t typ_lnk(std::uint32_t chain, std::uint32_t base) {
    if (chain == 0) return base;
    std::uint32_t at = chain;
    for (;;) {
        TypRec t = typ_load(at);
        std::uint32_t k = t.kind_code();
        if (k != kTyArray && k != kTyPointer && k != kTyFunc) {
            internal_check(kModule, __LINE__, "Warning !! (typ_lst)");
            return chain;
        }
        std::uint32_t next = k == kTyArray ? t.list() : t.ref();
        if (next == 0) {
            if (k == kTyArray)
                t.set_list(base);
            else
                t.set_ref(base);
            typ_store(at, t);
            return chain;
        }
        at = next;
    }
}

std::uint32_t typ_lst(std::uint32_t decls, std::uint32_t& attributes) {
    std::uint32_t first = 0, last = 0, last_type = 0;
    std::uint32_t count = 0;
    for (std::uint32_t at = decls; at != 0;) {
        SnodeRec n = snode_load(at);
        if (n.kind() == kSnError) return 0;
        SymRec s = sym_load(n.a());
        std::uint32_t p = gen_para();
        ParaRec r;
        r.set_storage(s.storage() & 0xFF);
        r.set_type(s.type());
        para_store(p, r);
        chain(first, last, p, para_load, para_store);
        last_type = s.type();
        ++count;
        at = n.next();
    }
    if (first == 0) return 0;
    const std::uint32_t last_kind = last_type == 0 ? kTyInt : kindOf(last_type);
    if ((attributes & kFnPascal) && last_kind == kTyEtc) {
        attributes &= ~kFnPascal;
        decl_error(793);
    }
    // A list of only void takes no arguments: the default convention leaves it alone.
    const bool void_list = count == 1 && last_type != 0 && last_kind == kTyVoid;
    if ((commdata.code_bits & 0x2) && (attributes & kFnNoPascalDefault) == 0 &&
        last_kind != kTyEtc && !void_list)
        attributes |= kFnPascal;
    return first;
}

void set_parm(std::uint32_t first) {
    for (std::uint32_t at = first; at != 0;) {
        SymRec s = sym_load(at);
        std::uint32_t next = s.next();
        s.set_next(0);
        sym_store(at, s);
        addsym(at);
        at = next;
    }
}

std::uint32_t set_mem(std::uint32_t decls, std::uint32_t level, std::uint32_t base) {
    std::uint32_t first = 0, last = 0;
    const std::uint32_t base_kind = kindOf(base);
    for (std::uint32_t at = decls; at != 0;) {
        SymRec s = sym_load(at);
        const std::uint32_t next = s.next();
        std::uint32_t mem = gen_mem();
        MemRec m;
        m.set_sym(at);
        mem_store(mem, m);
        chain(first, last, mem, mem_load, mem_store);
        s.set_cls(s.cls() | kClsMember);
        s.set_level(level);
        putXref(kXrefSymbol, at, s.file(), s.line());
        std::string name = s.name() != 0 ? name_of(at) : std::string();

        if (s.type() == 0) {
            s.set_type(base);
        } else if (kindOf(s.type()) == kTyUfield) {
            TypRec f = typ_load(s.type());
            const std::uint32_t width = (f.size() >> 8) & 0xFF;
            if (base_kind == kTyChar || base_kind == kTyUchar) {
                if (commdata.portability && !(commdata.code_bits & kCodeMobile)) {
                    decl_error(787);
                } else {
                    if (width >= 9 && width <= 16) decl_error(732);
                    f.set_kind((f.kind() & ~kTyKindMask) | kTyField);
                }
            } else if (base_kind != kTyInt && base_kind != kTyUint) {
                decl_error(731);
            }
            if (base != 0 && (typ_load(base).repr() & kReprSigned)) f.set_repr(kReprSigned);
            typ_store(s.type(), f);
        } else {
            if (kindOf(s.type()) == kTyFunc) decl_error(726);
            s.set_type(typ_lnk(s.type(), base));
        }
        s.set_next(0);
        sym_store(at, s);

        const std::uint32_t type = s.type();
        const std::uint32_t kind = kindOf(type);
        if (kind == kTyBit) decl_error(712);
        if (!tagCheck(type)) {
            first = last = 0; // the members so far are dropped
            at = next;
            continue;
        }
        if (kind != kTyStruct && kind != kTyUnion && kind != kTyEnum && isIncomplete(0, type))
            decl_error(727, name.c_str());
        if (kind == kTyArray && typ_load(type).size() == 0) decl_error(725);
        at = next;
    }
    return first;
}

std::uint32_t bitmem(std::uint32_t members) {
    for (std::uint32_t at = members; at != 0; at = mem_load(at).next()) {
        std::uint32_t k = kindOf(sym_load(mem_sym(at)).type());
        if (k == kTyField || k == kTyUfield) return 1;
    }
    return 0;
}

std::uint32_t set_enum(const char* name, std::uint32_t value, std::uint32_t level) {
    std::uint32_t earlier = isdefined(name, kSpaceOrdinary);
    if (earlier != 0 && sym_load(earlier).level() == level) decl_error(713, name);
    if (static_cast<std::int32_t>(value) > 32767) decl_error(735);
    std::uint32_t type = newType(kTqConst | kTqEnumConst | kTyInt);
    std::uint32_t constant = put_node({kOpInt, yylineno, yyfilename, 0, 0, type, value});
    std::uint32_t init = put_node({kOpValue, yylineno, yyfilename, constant, 0, type, 0});

    std::uint32_t sym = new_object(name, level, yyfilename, yylineno);
    SymRec s = sym_load(sym);
    s.set_refs(kRefEnumConst);
    s.set_type(type);
    s.set_init(init);
    sym_store(sym, s);

    std::uint32_t node = decl_node(sym);
    std::uint32_t lvl = dclstkidx < kDeclLevels ? dclstkidx : kDeclLevels - 1;
    enumstk[lvl] = st_lnk(enumstk[lvl], node);
    addsym(sym);

    std::uint32_t mem = gen_mem();
    MemRec m;
    m.set_sym(sym);
    mem_store(mem, m);
    return mem;
}

std::uint32_t calc_enum_const(std::uint32_t expr) {
    if (expr != 0) {
        constExpCalc(expr);
        EnodeRec n = enode_load(expr);
        while (n.op() == kOpCast && n.right() != 0)
            n = enode_load(n.right());
        std::int32_t v = static_cast<std::int32_t>(n.value());
        if ((n.op() == kOpInt || n.op() == kOpChar) && v >= -32768 && v <= 32767)
            return static_cast<std::uint32_t>(v);
    }
    decl_error(735);
    return 0;
}

std::uint32_t get_typ(const char* name, std::uint32_t space) {
    std::uint32_t sym = isdefined(name, space);
    if (sym == 0) {
        decl_error(711, name, nowFuncName);
        return 0;
    }
    return sym_load(sym).type();
}

void lists_reset() {
    g_syms = g_members = g_enums = ListEnd{};
    g_member_names.clear();
}

} // namespace q3v::front
