// Completing a tag: member offsets and bit-field units of a structure, the size of a union,
// the representation of an enumeration; and the types that share a tag's completion.
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/declarations.h"
#include "compiler/front/front_state.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"
#include "compiler/front/types.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace q3v::front {
namespace {

using namespace core;

constexpr const char* kModule = "dcltree";
constexpr std::uint32_t kMaxSize = 0xFFFF;
constexpr std::uint32_t kMaxMembers = 256;
constexpr std::uint32_t kMaxEnumConstants = 255;

// Copies of incomplete tags' types, by tag symbol.
std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> g_shared;

bool alignment_on() {
    return (commdata.reg_flags & 1) != 0;
}

bool needs_alignment(std::uint32_t type, int depth = 0) {
    if (type == 0 || depth > 64) return false;
    TypRec t = typ_load(type);
    switch (t.kind_code()) {
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyLong:
    case kTyUlong:
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
    case kTyEnum:
    case kTyPointer:
    case kTyFunc:
        return true;
    case kTyUfield:
        return t.width() != 0;
    case kTyStruct:
    case kTyUnion:
        for (std::uint32_t m = t.list(); m != 0; m = mem_load(m).next())
            if (needs_alignment(sym_load(mem_load(m).sym()).type(), depth + 1)) return true;
        return false;
    case kTyArray:
        return needs_alignment(t.list(), depth + 1);
    default:
        return false;
    }
}

void mark_done(std::uint32_t sym, SymRec& s) {
    s.set_done(kDoneMark);
    s.set_done2(0);
    (void)sym;
}

// Structure layout: byte and 16-bit units for bit-fields, even offsets with the alignment
// switch. Returns the size.
std::uint32_t struct_size(std::uint32_t members) {
    const bool align = alignment_on();
    const bool from_top = (commdata.code_bits & 0x20000) != 0;
    std::uint32_t offset = 0, word_used = 0, byte_used = 0;
    bool any_aligned = false;
    auto make_even = [&] {
        if (offset & 1) {
            ++offset;
            decl_error(851, "struct tag");
        }
    };
    // Places a field of width w in a unit of `bits` bits (step: its bytes).
    auto place_field = [&](std::uint32_t& used, std::uint32_t bits, std::uint32_t w, SymRec& s,
                           TypRec& f) {
        const std::uint32_t step = bits / 8;
        if (used + w > bits) {
            offset += step;
            used = 0;
        }
        s.set_value(offset);
        if (!from_top) {
            f.set_bitpos(used);
            used += w;
        } else {
            used += w;
            f.set_bitpos(bits - used);
        }
        if (used >= bits || (w == 0 && used != 0)) {
            offset += step;
            used = 0;
        }
    };
    for (std::uint32_t m = members; m != 0; m = mem_load(m).next()) {
        const std::uint32_t sym = mem_load(m).sym();
        SymRec s = sym_load(sym);
        mark_done(sym, s);
        const std::uint32_t type = s.type();
        TypRec f = typ_load(type);
        const std::uint32_t kind = f.kind_code();
        if (needs_alignment(type)) any_aligned = true;
        if (kind == kTyUfield) {
            const std::uint32_t w = f.width();
            if (byte_used != 0) {
                offset += 1;
                byte_used = 0;
            }
            if (align && (w > 0 || word_used != 0)) make_even();
            place_field(word_used, 16, w, s, f);
            typ_store(type, f);
        } else if (kind == kTyField) {
            if (word_used != 0) {
                offset += 2;
                word_used = 0;
            }
            place_field(byte_used, 8, f.width(), s, f);
            typ_store(type, f);
        } else {
            if (word_used != 0) {
                offset += 2;
                word_used = 0;
            } else if (byte_used != 0) {
                offset += 1;
                byte_used = 0;
            }
            if (align && needs_alignment(type)) make_even();
            s.set_value(offset);
            offset += typsize(type);
        }
        sym_store(sym, s);
        if (word_used != 0 && byte_used != 0) {
            internal_check(kModule, __LINE__, "");
            word_used = byte_used = 0;
        }
    }
    if (word_used != 0) offset += 2;
    if (byte_used != 0) offset += 1;
    if (align && any_aligned) make_even();
    return offset;
}

std::uint32_t union_size(std::uint32_t members) {
    std::uint32_t size = 0;
    for (std::uint32_t m = members; m != 0; m = mem_load(m).next()) {
        const std::uint32_t sym = mem_load(m).sym();
        SymRec s = sym_load(sym);
        mark_done(sym, s);
        sym_store(sym, s);
        const std::uint32_t kind = kindOf(s.type());
        std::uint32_t n = kind == kTyField ? 1 : kind == kTyUfield ? 2 : typsize(s.type());
        size = std::max(size, n);
    }
    return size;
}

// Size and representation of an enumeration from its constants' values.
void enum_repr(std::uint32_t members, std::uint32_t& size, std::uint32_t& repr) {
    repr = 0;
    size = 2;
    if (std::getenv("CCQ3V_ENUM_2BYTE") != nullptr) return;
    std::int32_t lo = 0, hi = 0;
    for (std::uint32_t m = members; m != 0; m = mem_load(m).next()) {
        SymRec s = sym_load(mem_load(m).sym());
        if (s.init() == 0) continue;
        EnodeRec v = enode_load(s.init());
        std::int32_t value = static_cast<std::int32_t>(enode_load(v.left()).value());
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    }
    if (lo >= -128 && hi <= 127) {
        size = 1;
        repr = kEnumReprChar;
    } else if (lo >= 0 && hi <= 255) {
        size = 1;
        repr = kEnumReprUchar;
    }
}

std::uint32_t count(std::uint32_t members) {
    std::uint32_t n = 0;
    for (std::uint32_t m = members; m != 0; m = mem_load(m).next())
        ++n;
    return n;
}

// Writes the completion into one type record of the tag.
void complete(std::uint32_t type, std::uint32_t members, std::uint32_t size, std::uint32_t repr,
              bool is_enum) {
    TypRec t = typ_load(type);
    t.set_list(members);
    t.set_size(size & 0xFFFF);
    if (is_enum) {
        t.set_repr(repr);
        if (repr != 0) t.set_kind((t.kind() & 0xFF00) | repr);
    }
    typ_store(type, t);
}

} // namespace

void tag_share(std::uint32_t tag, std::uint32_t type) {
    if (tag != 0 && type != 0) g_shared[tag].push_back(type);
}

std::uint32_t copy_type_record(std::uint32_t type) {
    std::uint32_t copy = gen_typ();
    if (type == 0) return copy;
    TypRec t = typ_load(type);
    typ_store(copy, t);
    std::uint32_t k = t.kind_code();
    if (t.list() == 0 && t.tag() != 0 && (k == kTyStruct || k == kTyUnion || k == kTyEnum))
        tag_share(t.tag(), copy);
    return copy;
}

std::uint32_t set_tag(std::uint32_t tag, std::uint32_t members) {
    if (tag == 0) return 0;
    SymRec s = sym_load(tag);
    if (members == 0) return s.type();
    const std::uint32_t cls = s.cls();
    const bool is_enum = cls == kClsEnumTag;
    std::uint32_t size = 0, repr = 0;
    if (cls == kClsStructTag)
        size = struct_size(members);
    else if (cls == kClsUnionTag)
        size = union_size(members);
    else
        enum_repr(members, size, repr);
    if (size > kMaxSize) {
        decl_error(111);
        size = kMaxSize;
    }
    const std::uint32_t n = count(members);
    if (!is_enum && n > kMaxMembers) decl_error(728);
    if (is_enum && n > kMaxEnumConstants) decl_error(736);

    std::uint32_t type = s.type();
    TypRec t = typ_load(type);
    if (t.kind() & (kTqConst | kTqVolatile)) {
        std::uint32_t plain = gen_typ();
        t.set_kind(t.kind_code());
        typ_store(plain, t);
        s.set_type(plain);
        sym_store(tag, s);
        tag_share(tag, type);
        type = plain;
    }
    complete(type, members, size, repr, is_enum);
    auto it = g_shared.find(tag);
    if (it != g_shared.end()) {
        for (std::uint32_t copy : it->second)
            complete(copy, members, size, repr, is_enum);
        g_shared.erase(it);
    }
    return type;
}

void layout_reset() {
    g_shared.clear();
}

} // namespace q3v::front
