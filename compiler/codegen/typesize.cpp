// Type sizes of the normal model, with structure and union layouts fixed on first use.
#include "compiler/codegen/gen.h"

#include "compiler/codegen/record/symbol_file.h"
#include "compiler/core/messages.h"

namespace q3v::cg {

using namespace q3v::core;

FuncState fs;

const CommData& blk() {
    return *current_block();
}

bool unit_has_banks() {
    return blk().bank_count != 0;
}

bool char_as_word() {
    return blk().flag_26875 != 0;
}

std::uint32_t type_kind(std::uint32_t type) {
    return type == 0 ? kTyVoid : typ_load(type).kind_code();
}

bool is_enum_constant(const SymRec& s) {
    return s.type() != 0 && (typ_load(s.type()).kind() & kTqEnumConst) != 0;
}

bool is_bank_ptr(std::uint32_t type) {
    if (!unit_has_banks() || type == 0) return false;
    const TypRec t = typ_load(type);
    if (t.kind_code() == kTyFunc) return true;
    return t.kind_code() == kTyPointer && type_kind(t.ref()) == kTyFunc;
}

void cg_fatal(const char* text) {
    cg_check("cg_main", text);
    ccabort();
}

void cg_error(int number, MsgArg a1, MsgArg a2, MsgArg a3) {
    error(number, cg_fileidx, cg_lineno, a1, a2, a3);
}

namespace {

// Marks a tag as laid out; false when it already was.
bool mark_tag(std::uint32_t tag) {
    if (tag == 0) return true;
    SymRec s = sym_load(tag);
    if (s.done() == kDoneMark) return false;
    s.set_done(kDoneMark);
    s.set_done2(0);
    sym_write(tag, s);
    return true;
}

std::uint32_t aggregate_size(std::uint32_t type, TypRec t) {
    const bool is_struct = t.kind_code() == kTyStruct;
    if (!mark_tag(t.tag())) return t.size();
    fixenum(t.list());
    std::int64_t size = 0;
    if (is_struct) {
        BitUnits u;
        size = layoutstruct(t.list(), 0, u);
        if (u.bits16 != 0 && u.bits8 != 0) cg_fatal("");
        if (u.bits16 != 0) size += 2;
        if (u.bits8 != 0) size += 1;
        if (word_align() && (size & 1) && memberneedsalign(t.list())) ++size;
    } else {
        size = layoutunion(t.list(), 0);
        if (word_align() && (size & 1) && memberneedsalign(t.list())) ++size;
    }
    if (size < 0 || size >= 65536) {
        const bool local = t.tag() != 0 && sym_load(t.tag()).level() != 0;
        cg_error(local ? 108 : 111);
        size = 65535;
    }
    t = typ_load(type);
    t.set_size(static_cast<std::uint32_t>(size));
    typ_write(type, t);
    return static_cast<std::uint32_t>(size);
}

} // namespace

std::uint32_t typesize(std::uint32_t type) {
    if (type == 0) return 0;
    const TypRec t = typ_load(type);
    switch (t.kind_code()) {
    case kTyVoid:
    case kTyInter:
        return 0;
    case kTyChar:
    case kTyUchar:
        if (t.size() == 1) fixenum(t.list());
        return 1;
    case kTyUfield:
        return 2;
    case kTyField:
        return 1;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyLong:
    case kTyUlong:
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
    case kTyBit:
        return kind_size(t.kind_code());
    case kTyEnum:
        mark_tag(t.tag());
        fixenum(t.list());
        return t.size();
    case kTyStruct:
    case kTyUnion:
        return aggregate_size(type, t);
    case kTyArray: {
        if (t.size() == kArrayNoSize) return 2;
        const std::uint64_t n = std::uint64_t(typesize(t.list())) * t.size();
        if (n >= 65536) {
            cg_error(111);
            return 0;
        }
        return static_cast<std::uint32_t>(n);
    }
    case kTyPointer:
        return is_bank_ptr(type) ? 4 : 2;
    case kTyFunc:
        return unit_has_banks() ? 4 : 2;
    default:
        cg_fatal("typesize: unknown type");
    }
}

} // namespace q3v::cg
