// Struct, union and enum tags: looking a tag up, reusing or making it, naming unnamed ones;
// and the width of a bit-field member.
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/declarations.h"
#include "compiler/front/fold.h"
#include "compiler/front/front_state.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace q3v::front {
namespace {

using namespace core;

// Generated names are cut to this length: number 99999 gives .99999fake, which just fits, and
// 100000 gives .100000fak.
constexpr std::size_t kFakeNameMax = 10;
constexpr std::uint32_t kMaxWidth = 16;
// Counts the generated names of a compilation; tags_reset sets it back, so the numbering starts at
// 0 again.
std::uint32_t g_fake_count = 0;

std::uint32_t tag_kind(std::uint32_t cls) {
    return cls == kClsStructTag ? kTyStruct : cls == kClsUnionTag ? kTyUnion : kTyEnum;
}

// The kinds of a tag's type that a specifier of that class accepts.
bool kinds_agree(std::uint32_t cls, const TypRec& t) {
    std::uint32_t k = t.kind_code();
    if (cls == kClsStructTag) return k == kTyStruct;
    if (cls == kClsUnionTag) return k == kTyUnion;
    // An enumeration may be held as a char type, so a char kind agrees as well, but only with the
    // matching repr mark; a plain char type does not.
    return k == kTyEnum || (k == kTyChar && t.repr() == kEnumReprChar) ||
           (k == kTyUchar && t.repr() == kEnumReprUchar);
}

// Makes the symbol and its type and links them both ways: the symbol carries the type, and the
// type's tag field leads back to the symbol. A null or empty name is replaced by a generated one.
std::uint32_t make_tag(std::uint32_t cls, const char* name, std::uint32_t level) {
    char buf[kNameMax];
    if (name == nullptr || name[0] == 0)
        fakeTagName(buf);
    else
        std::snprintf(buf, sizeof buf, "%s", name);
    std::uint32_t sym = gen_sym();
    std::uint32_t type = newType(tag_kind(cls));
    SymRec s;
    s.set_name(vmstrdup(buf));
    s.set_cls(cls);
    // In a parameter declaration the level argument is not used; the tag is entered at level 1.
    if (paradclflg) {
        s.set_storage(kStParam);
        s.set_level(1);
    } else {
        s.set_storage(level != 0 ? kStAuto : kStNone);
        s.set_level(level);
    }
    s.set_file(yyfilename);
    s.set_line(yylineno);
    s.set_refs(1);
    s.set_type(type);
    sym_store(sym, s);
    TypRec t = typ_load(type);
    t.set_tag(sym);
    typ_store(type, t);

    std::uint32_t node = decl_node(sym);
    if (paradclflg && dclstkidx == 0)
        dclstk[1] = node;
    else {
        // Levels beyond the last entry of dclstk share that entry, so the index stays inside the
        // array.
        std::uint32_t lvl = dclstkidx < kDeclLevels ? dclstkidx : kDeclLevels - 1;
        dclstk[lvl] = st_lnk(dclstk[lvl], node);
    }
    // Comes after sym_store, because addsym loads the record again by its number.
    addsym(sym);
    return sym;
}

} // namespace

// The leading dot cannot occur in a C identifier, so a generated name does not meet one from the
// source.
void fakeTagName(char (&buf)[kNameMax]) {
    char text[32];
    std::snprintf(text, sizeof text, ".%ufake", static_cast<unsigned>(g_fake_count++));
    std::size_t n = std::min(std::strlen(text), kFakeNameMax);
    std::memcpy(buf, text, n);
    buf[n] = 0;
}

std::uint32_t act18(std::uint32_t cls, const char* name, std::uint32_t level) {
    if (name != nullptr && name[0] != 0) {
        std::uint32_t found = isdefined(name, kSpaceTag);
        if (found != 0) {
            // A tag on st_stk may not be taken up again; after message 724 an unnamed tag stands
            // in for it.
            if (std::find(st_stk.begin(), st_stk.end(), found) != st_stk.end()) {
                decl_error(724);
                return make_tag(cls, nullptr, level);
            }
            SymRec s = sym_load(found);
            if (s.level() == level) {
                TypRec t = typ_load(s.type());
                // A tag of the same level is reused while its type has an empty list and the same
                // kind, and takes the current source position. Otherwise message 713 comes and a
                // new tag hides the old one.
                if (t.list() == 0 && t.kind_code() == tag_kind(cls)) {
                    s.set_file(yyfilename);
                    s.set_line(yylineno);
                    sym_store(found, s);
                    return found;
                }
                decl_error(713, name);
            }
        }
    }
    return make_tag(cls, name, level);
}

// Unlike act18 this takes a tag of any level. After a mismatch, message 737, the type found is
// still the result.
std::uint32_t act26(std::uint32_t cls, const char* name, std::uint32_t level) {
    std::uint32_t found = name != nullptr && name[0] != 0 ? isdefined(name, kSpaceTag) : 0;
    if (found != 0) {
        std::uint32_t type = sym_load(found).type();
        if (!kinds_agree(cls, typ_load(type))) decl_error(737);
        return type;
    }
    return sym_load(make_tag(cls, name, level)).type();
}

std::uint32_t act19(std::uint32_t sym, std::uint32_t width, std::uint32_t level, Pos pos) {
    if (sym == 0) {
        sym = gen_sym();
        SymRec s;
        s.set_cls(kClsObject);
        s.set_file(pos->w);
        s.set_line(pos->v);
        sym_store(sym, s);
    }
    SymRec s = sym_load(sym);
    s.set_storage(level != 0 ? kStAuto : kStNone);
    s.set_level(level);

    std::uint32_t w = 0;
    if (width != 0) {
        constExpCalc(width);
        EnodeRec n = enode_load(width);
        // Casts are stepped through to the value under them, so (int)3 gives a width of 3.
        while (n.op() == kOpCast && n.right() != 0)
            n = enode_load(n.right());
        if (n.op() != kOpInt && n.op() != kOpChar) {
            decl_error(n.op() == kOpString ? 539 : 731);
        } else if (static_cast<std::int32_t>(n.value()) < 0) {
            decl_error(733);
        } else {
            w = n.value();
        }
    }
    // An explicit 0, an absent width and a rejected one all arrive here with w at 0. An unnamed
    // member has no name to complain about and passes.
    if (w == 0 && s.name() != 0) decl_error(780, sym_name(sym).c_str());
    if (w > kMaxWidth) decl_error(732);
    std::uint32_t type = newType(kTyUfield);
    TypRec t = typ_load(type);
    t.set_width(w & 0xFF);
    typ_store(type, t);
    s.set_type(type);
    sym_store(sym, s);
    return sym;
}

void tags_reset() {
    g_fake_count = 0;
}

} // namespace q3v::front
