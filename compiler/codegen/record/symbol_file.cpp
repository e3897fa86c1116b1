/*
 * Reads symbol and type records on demand from the current symbol file and flattens them into
 * SymbolDecl facts. A lookup first tries the cache for its position; on a miss it loads the
 * record, derives sizes and kinds by walking the type chain, and stores the result. Cached facts
 * do not follow later record changes, so reset() or changed() must be called after a rewrite.
 */
#include "compiler/codegen/record/symbol_file.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"

namespace q3v::cg {

using namespace q3v::core;

std::uint32_t kind_size(std::uint32_t k) {
    switch (k) {
    case kTyChar:
    case kTyUchar:
    case kTyBit:
        return 1;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyPointer:
        return 2;
    case kTyLong:
    case kTyUlong:
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        return 4;
    default:
        return 0;
    }
}

namespace {

// The type's fields: kind, qualifiers, size, and an array's element kind.
SymbolDecl type_facts(std::uint32_t pos) {
    SymbolDecl d;
    TypRec t = typ_load(pos);
    d.type_kind = static_cast<std::uint8_t>(t.kind_code());
    d.quals = static_cast<std::uint8_t>(t.kind() >> 8);
    d.size = scalar_type_size(pos);
    std::uint32_t elem = pos;
    for (int depth = 0; depth < 64 && elem != 0; ++depth) {
        TypRec e = typ_load(elem);
        if (e.kind_code() != kTyArray) {
            if (elem != pos) d.elem_kind = static_cast<std::uint8_t>(e.kind_code());
            break;
        }
        elem = e.list();
    }
    return d;
}

} // namespace

// Multiplies array lengths down to the element: 3 arrays of 4 ints give 3 * 4 * 2 = 24. An array
// without a size, at any level, makes the whole result 0.
std::uint32_t scalar_type_size(std::uint32_t pos) {
    std::uint32_t count = 1;
    for (int depth = 0; depth < 64 && pos != 0; ++depth) {
        TypRec t = typ_load(pos);
        std::uint32_t k = t.kind_code();
        if (k == kTyArray) {
            if (t.size() == kArrayNoSize) return 0;
            count *= t.size();
            pos = t.list();
            continue;
        }
        // Only the low 16 bits of the field are the size.
        if (k == kTyStruct || k == kTyUnion) return count * (t.size() & 0xFFFF);
        return count * kind_size(k);
    }
    return 0;
}

const SymbolDecl* SymbolFile::symbol_at(std::uint32_t pos) const {
    if (pos == 0 || current_vmsym() < 0) return nullptr;
    auto it = syms_.find(pos);
    if (it != syms_.end()) return &it->second;
    SymRec s = sym_load(pos);
    SymbolDecl d = s.type() != 0 ? type_facts(s.type()) : SymbolDecl{};
    d.cls = static_cast<std::uint8_t>(s.cls());
    d.storage = static_cast<std::uint16_t>(s.storage());
    d.number = static_cast<std::uint8_t>(s.level());
    d.offset = s.value();
    d.address = static_cast<std::uint16_t>(s.absaddr());
    // Map growth leaves the returned pointer valid; clearing the cache does not.
    return &syms_.emplace(pos, d).first->second;
}

const SymbolDecl* SymbolFile::type_at(std::uint32_t pos) const {
    if (pos == 0 || current_vmsym() < 0) return nullptr;
    auto it = types_.find(pos);
    if (it != types_.end()) return &it->second;
    return &types_.emplace(pos, type_facts(pos)).first->second;
}

void SymbolFile::reset() {
    syms_.clear();
    types_.clear();
}

} // namespace q3v::cg
