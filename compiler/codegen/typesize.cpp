// Type sizes of the normal model, with structure and union layouts fixed on first use.
#include "compiler/codegen/gen.h"

#include "compiler/codegen/record/symbol_file.h"
#include "compiler/core/messages.h"

namespace q3v::cg {

using namespace q3v::core;

FuncState fs;

bool unit_has_banks() {
    return blk().bank_count != 0;
}

bool char_as_word() {
    return blk().flag_26875 != 0;
}

bool is_bank_ptr(std::uint32_t type) {
    if (!unit_has_banks() || type == 0) return false;
    const TypRec t = typ_load(type);
    if (t.kind_code() == kTyFunc) return true;
    return t.kind_code() == kTyPointer && type_kind(t.ref()) == kTyFunc;
}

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
        return aggregate_size(type);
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
