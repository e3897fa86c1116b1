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

// A function type counts as well as a pointer to one; a pointer to data does not, even in a unit
// with banks. Type 0 is answered before any record is loaded.
bool is_bank_ptr(std::uint32_t type) {
    if (!unit_has_banks() || type == 0) return false;
    const TypRec t = typ_load(type);
    if (t.kind_code() == kTyFunc) return true;
    return t.kind_code() == kTyPointer && type_kind(t.ref()) == kTyFunc;
}

// The shared core gets this function as a callback and returns kModelSize for a kind it leaves to
// the model. Just those kinds reach the switch, where banks widen function addresses from 2 to 4
// bytes.
std::uint32_t typesize(std::uint32_t type) {
    const std::uint32_t size = typesize_core(type, typesize);
    if (size != kModelSize) return size;
    const TypRec t = typ_load(type);
    switch (t.kind_code()) {
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        return kind_size(t.kind_code());
    case kTyPointer:
        return is_bank_ptr(type) ? 4 : 2;
    case kTyFunc:
        return unit_has_banks() ? 4 : 2;
    default:
        cg_fatal("typesize: unknown type");
    }
}

} // namespace q3v::cg
