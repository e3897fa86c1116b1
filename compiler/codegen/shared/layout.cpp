// Structure and union layout: member offsets, bit-field positions, alignment padding, and
// the values of enumeration constants.
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/core/messages.h"

namespace q3v::cg {

using namespace q3v::core;

namespace {

std::uint32_t member_type(std::uint32_t member_sym) {
    return sym_load(member_sym).type();
}

// Writes the member's offset and marks it placed.
void place_member(std::uint32_t sym, std::uint32_t offset) {
    SymRec s = sym_load(sym);
    s.set_value(offset);
    s.set_done(kDoneMark);
    s.set_done2(0);
    sym_write(sym, s);
}

void set_bitpos(std::uint32_t type, std::uint32_t pos) {
    TypRec t = typ_load(type);
    t.set_bitpos(pos);
    typ_write(type, t);
}

bool reversed_bits() {
    return (current_block()->code_bits & 0x20000) != 0;
}

// One bit field into a unit of `unit` bits (16 or 8) whose used bits are `used`.
std::uint32_t place_field(std::uint32_t sym, std::uint32_t type, std::uint32_t unit,
                          std::uint32_t& used, std::uint32_t offset) {
    const std::uint32_t width = typ_load(type).width(), step = unit / 8;
    if (width + used > unit) {
        offset += step;
        used = 0;
    }
    place_member(sym, offset);
    set_bitpos(type, reversed_bits() ? unit - (used + width) : used);
    const bool had_bits = used != 0;
    used += width;
    if (used == unit || (width == 0 && had_bits)) {
        offset += step;
        used = 0;
    }
    return offset;
}

} // namespace

bool word_align() {
    return (current_block()->reg_flags & 0x01) != 0;
}

bool needsalign(std::uint32_t type) {
    for (int depth = 0; depth < 64 && type != 0; ++depth) {
        const TypRec t = typ_load(type);
        const std::uint32_t k = t.kind_code();
        if ((k >= kTyShort && k <= kTyLdouble) || k == kTyEnum || k == kTyPointer || k == kTyFunc)
            return true;
        if (k == kTyUfield) return t.width() != 0;
        if (k == kTyStruct || k == kTyUnion) return memberneedsalign(t.list());
        if (k != kTyArray) return false;
        type = t.list();
    }
    return false;
}

bool memberneedsalign(std::uint32_t mlist) {
    for (std::uint32_t m = mlist; m != 0; m = mem_load(m).next())
        if (needsalign(member_type(mem_load(m).sym()))) return true;
    return false;
}

std::uint32_t layoutstruct(std::uint32_t mlist, std::uint32_t offset, BitUnits& u) {
    const bool align = word_align();
    for (std::uint32_t m = mlist; m != 0; m = mem_load(m).next()) {
        const std::uint32_t sym = mem_load(m).sym(), type = member_type(sym);
        const std::uint32_t kind = typ_load(type).kind_code();
        if (kind == kTyUfield) {
            if (u.bits8 != 0) offset += 1, u.bits8 = 0;
            if (align && (typ_load(type).width() != 0 || u.bits16 != 0) && (offset & 1)) ++offset;
            offset = place_field(sym, type, 16, u.bits16, offset);
        } else if (kind == kTyField) {
            if (u.bits16 != 0) offset += 2, u.bits16 = 0;
            offset = place_field(sym, type, 8, u.bits8, offset);
        } else {
            if (u.bits16 != 0) offset += 2, u.bits16 = 0;
            if (u.bits8 != 0) offset += 1, u.bits8 = 0;
            if (align && (offset & 1) && needsalign(type)) ++offset;
            place_member(sym, offset);
            offset += model().typesize(type);
        }
    }
    return offset;
}

std::uint32_t layoutunion(std::uint32_t mlist, std::uint32_t size) {
    for (std::uint32_t m = mlist; m != 0; m = mem_load(m).next()) {
        const std::uint32_t sym = mem_load(m).sym(), type = member_type(sym);
        const std::uint32_t kind = typ_load(type).kind_code();
        std::uint32_t n = 0;
        place_member(sym, 0);
        if (kind == kTyUfield || kind == kTyField) {
            const std::uint32_t unit = kind == kTyUfield ? 16 : 8;
            set_bitpos(type, reversed_bits() ? unit - typ_load(type).width() : 0);
            n = unit / 8;
        } else {
            n = model().typesize(type);
        }
        if (n > size) size = n;
    }
    return size;
}

void fixenum(std::uint32_t mlist) {
    for (std::uint32_t m = mlist; m != 0; m = mem_load(m).next()) {
        const std::uint32_t sym = mem_load(m).sym();
        SymRec s = sym_load(sym);
        if (s.init() == 0) continue;
        EnodeRec e = enode_load(s.init());
        // The front end wraps the constant in a value node.
        if (e.op() == kOpValue && e.left() != 0) e = enode_load(e.left());
        if (e.op() != kOpInt && e.op() != kOpChar) continue;
        s.set_value(e.value());
        sym_write(sym, s);
    }
}

} // namespace q3v::cg
