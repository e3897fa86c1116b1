/*
 * Reduces a symbol's chain of type records to the packed words of its symbol entry. type_word()
 * walks from the outermost type inward, gathers one two-bit code per level, then adds the base
 * type and the attribute of the outermost type. Records are fetched through SymbolFile::load(),
 * which hands back a default record when the position is zero or not present, and SlotSymbols
 * supplies that access from a record slot.
 */
#include "compiler/output/symbol_types.h"

#include <cstdlib>

#include "compiler/core/record_file.h"
#include "compiler/output/lomain.h"

namespace q3v::lo {
namespace {

using core::SymRec;
using core::TypRec;

constexpr std::uint32_t kUnknownSize = 0xFFFFFFFF;
constexpr std::uint16_t kBitWord = 0x34C;

// Kinds without a case give 0, pointers, functions and arrays among them, since the walk turns
// those into levels. Bit-fields share the words of other types: 14 with unsigned int, 12 with
// unsigned char.
std::uint16_t base_type(std::uint32_t kind) {
    switch (kind) {
    case core::kTyVoid:
        return 1;
    case core::kTyChar:
        return 2;
    case core::kTyShort:
        return 3;
    case core::kTyUshort:
        return 13;
    case core::kTyInt:
        return 4;
    case core::kTyUint:
    case core::kTyUfield:
        return 14;
    case core::kTyLong:
        return 5;
    case core::kTyUlong:
        return 15;
    case core::kTyFloat:
        return 6;
    case core::kTyDouble:
        return 7;
    case core::kTyLdouble:
        return 16;
    case core::kTyStruct:
        return 8;
    case core::kTyUnion:
        return 9;
    case core::kTyEnum:
        return 10;
    case core::kTyUchar:
    case core::kTyField:
        return 12;
    default:
        return 0;
    }
}

std::uint16_t memory_attribute(const TypRec& t) {
    // Bits 8 to 11 of the kind choose the attribute: a value of 2 there gives 0x5000, and anything
    // but 1, 2 or 3 adds no bits.
    switch ((t.kind() >> 8) & 0x0F) {
    case 1:
        return 0x1000;
    case 2:
        return 0x5000;
    case 3:
        return 0x2000;
    default:
        return 0;
    }
}

std::uint16_t function_attribute(std::uint32_t f, bool static_model) {
    // The static model ignores flag 0x800, so such a function is classed by its remaining flags.
    if (static_model) f &= ~0x800u;
    // The tests stand in order of precedence: with 0x2000 and 0x8000 both set the result is
    // 0xE000.
    if (f & 0x2000) return 0xE000;
    if (f & 0x1000) return 0xF000;
    if (f & 0x10000) return 0x3000;
    if (f & 0x8000) return 0x4000;
    if (f & 0x800) return 0x6000;
    // What is left must match a whole combination: 0x11 is 17 and gives 0xB000, while 0x03 has no
    // case and falls to the default.
    switch (f & 0xF3) {
    case 1:
    case 2:
        return 0x9000;
    case 16:
        return 0xD000;
    case 17:
    case 18:
        return 0xB000;
    case 32:
    case 64:
        return 0xC000;
    case 33:
    case 34:
    case 65:
    case 66:
        return 0xA000;
    case 128:
        return 0x8000;
    default:
        return (f & 0x20000) ? 0x7000 : 0x8000;
    }
}

} // namespace

TypeWord type_word(const SymbolFile& f, std::uint32_t sym, bool static_model,
                   const std::function<void()>& unknown_inner_array) {
    TypeWord w;
    const SymRec s = f.load<SymRec>(sym);
    const TypRec outer = f.load<TypRec>(s.type());
    // A bit variable leaves here with its whole word set; its size, levels and tag stay zero, and
    // no memory attribute is added.
    if (outer.kind_code() == core::kTyBit) {
        w.type = kBitWord;
        w.bit = true;
        return w;
    }
    w.function = outer.kind_code() == core::kTyFunc;
    w.size = outer.size();
    w.unknown_size = outer.kind_code() == core::kTyArray && outer.size() == kUnknownSize;
    // The old linker's form: an array of unknown size inside an array is described as a
    // pointer.
    const bool old_lk = std::getenv("CCQ3V_OLDLK") != nullptr;
    TypRec t = outer;
    int level = 0, ndims = 0;
    bool in_array = false;
    // Eight levels of two bits fill the 16-bit derived word. An array of pointers to int gives 3
    // at level 0 and 1 at level 1, so derived is 3 | 1 << 2 = 7 and the base type is 4.
    for (; level < 8; ++level) {
        const std::uint32_t k = t.kind_code();
        std::uint16_t code;
        if (k == core::kTyArray && old_lk && in_array && t.size() == kUnknownSize) {
            code = 1;
            t = f.load<TypRec>(t.list());
        } else if (k == core::kTyArray) {
            code = 3;
            if (t.size() != kUnknownSize) w.known_array = true;
            // The first four array levels get a dimension, an unknown one being entered as 1;
            // deeper arrays still take their two bits in derived.
            if (ndims < 4)
                w.dims[std::size_t(ndims++)] =
                    std::uint16_t(t.size() == kUnknownSize ? 1 : t.size());
            const TypRec elem = f.load<TypRec>(t.list());
            if (elem.kind_code() == core::kTyArray && elem.size() == kUnknownSize &&
                unknown_inner_array)
                unknown_inner_array();
            t = elem;
            in_array = true;
        } else if (k == core::kTyPointer || k == core::kTyFunc) {
            code = k == core::kTyPointer ? 1 : 2;
            const bool returns_bit =
                k == core::kTyFunc && f.load<TypRec>(t.ref()).kind_code() == core::kTyBit;
            t = f.load<TypRec>(t.ref());
            // base_type() has no case for a bit, so a function returning one gets base word 12
            // here, and the test for zero after the loop keeps it.
            if (returns_bit) {
                w.derived |= std::uint16_t(code << (2 * level));
                w.type = 12;
                ++level;
                break;
            }
            in_array = false;
        } else {
            break;
        }
        w.derived |= std::uint16_t(code << (2 * level));
    }
    w.ndims = ndims;
    if (t.kind_code() == core::kTyStruct || t.kind_code() == core::kTyUnion ||
        t.kind_code() == core::kTyEnum)
        w.tag = t.tag();
    if (w.type == 0) w.type = base_type(t.kind_code());
    // The attribute comes from the outermost type: for a pointer it is the memory of the pointer
    // itself, not of what it points to.
    w.type |= w.function ? function_attribute(outer.attr(), static_model) : memory_attribute(outer);
    return w;
}

std::uint16_t interrupt_attributes(const SymbolFile& f, const core::TypRec& type,
                                   bool static_model) {
    std::uint32_t flags = type.attr();
    if (static_model) flags &= ~0x800u;
    // With flag 0x800 the two low flags change places: 0x801 gives 2, 0x802 gives 1, and 0x811
    // gives 2 | 4 = 6.
    if (flags & 0x800) {
        std::uint16_t a = 0;
        if (flags & 0x02) a |= 1;
        if (flags & 0x01) a |= 2;
        if (flags & 0x10) a |= 4;
        return a;
    }
    // Flag 0x02 is tested first, so it yields 0 even when 0x01 or a vector with its own stack is
    // present.
    if (flags & 0x02) return 0;
    if (flags & 0x01) return 1;
    // An interrupt handler that runs on a stack of its own.
    if ((flags & 0xA000) != 0 && type.vect() != 0 &&
        f.load<core::VectRec>(type.vect()).stack() != 0)
        return 1;
    return 0;
}

bool SlotSymbols::has(std::uint32_t pos, std::uint32_t bytes) const {
    // Positions count four-byte units and the length is rounded up: 10 bytes at position 5 need 5
    // + 3 = 8 to be within the slot's current position. Position 0 holds no record.
    return slot_ >= 0 && pos != 0 && pos + (bytes + 3) / 4 <= core::vgetpos(slot_);
}
void SlotSymbols::read(std::uint32_t pos, void* out, std::uint32_t bytes) const {
    core::vget(slot_, pos, out, bytes);
}
void SlotSymbols::write(std::uint32_t pos, const void* in, std::uint32_t bytes) {
    core::vput(slot_, pos, in, bytes);
}
std::string SlotSymbols::text(std::uint32_t pos) const {
    return slot_ >= 0 ? text_at(slot_, pos) : std::string();
}

} // namespace q3v::lo
