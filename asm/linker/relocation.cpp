// Relocation: the value each kind of relocation record produces, and its range checks.
#include "asm/linker/context.h"

namespace q3v::link {

namespace fm = q3v::formats;

const char* relocation_name(uint16_t type) {
    const char* n = fm::relocation_kind_name(type);
    return n ? n : "";
}

int bank_of(uint32_t address, const RelocContext& ctx) {
    if (address < ctx.bank_start || (address > ctx.bank_end && address < 0x10000)) return -1;
    return int((address >> 16) & 0xF);
}

RelocResult compute_relocation(uint16_t type, uint32_t p, uint32_t s, uint32_t a,
                               const RelocContext& ctx) {
    RelocResult r;
    const uint16_t width = fm::reloc_width(type);
    const uint32_t sum = s + a;
    const uint32_t low16 = sum & 0xFFFF;
    auto out_of_range = [&] { r.messages.push_back(304); };
    auto even = [&](uint32_t& x) {
        if (x & 1) {
            r.messages.push_back(305);
            x &= ~1u;
        }
    };
    auto saddr = [&](uint32_t x) {
        if (x < 0xFE20 || x > 0xFF1F) out_of_range();
    };
    // The kind's check first: it reports and may correct the value the field is made from.
    uint32_t x = low16;
    const fm::RelocKindInfo* kind = fm::find_relocation_kind(type);
    switch (kind ? kind->range : fm::RelocRange::None) {
    case fm::RelocRange::None:
    case fm::RelocRange::BitNumber: // by the field limit below
        break;
    case fm::RelocRange::Byte:
        if (x > 0xFF) out_of_range();
        break;
    case fm::RelocRange::Branch:
    case fm::RelocRange::AddressLimit:
        if (x > ctx.upper_limit) {
            out_of_range();
            x = ctx.upper_limit;
        }
        if (kind->range == fm::RelocRange::Branch && width == 1) {
            uint32_t d = (x - p - 1) & 0xFFFF;
            if (d >= 0x80 && d < 0xFF80) out_of_range();
        }
        break;
    case fm::RelocRange::CallfArea:
        if (x < 0x0800 || x > 0x0FFF) out_of_range();
        break;
    case fm::RelocRange::CalltTable:
        even(x);
        if (!((x >= 0x40 && x <= 0x7F) || (x >= 0x8040 && x <= 0x807F))) out_of_range();
        break;
    case fm::RelocRange::Saddr:
        saddr(x);
        break;
    case fm::RelocRange::SaddrEven:
        even(x);
        saddr(x);
        break;
    case fm::RelocRange::SaddrSymbol:
        saddr(s & 0xFFFF);
        break;
    case fm::RelocRange::Even:
        even(x);
        break;
    }
    uint32_t v = 0;
    switch (fm::reloc_kind(type)) {
    case fm::kRelocSaddrBit:
        v = ((s & 0xFF) << 8) | ((s >> 12) & 0xFFF0) | a;
        break;
    case fm::kRelocBitArith: {
        uint32_t byte = (s & 0xFFFF) + (a & 0xFFFF);
        uint32_t bit = (s >> 16) + (a >> 16);
        if (bit > 7) {
            bit -= 8;
            byte += 1;
        }
        v = (bit << 16) | (byte & 0xFFFF);
        break;
    }
    default:
        // The field from the checked value (the corrected low 16 bits of the sum).
        v = fm::relocation_field_value(type, (sum & ~0xFFFFu) | x, p);
        break;
    }
    // One- and two-byte fields are checked against what they hold; wider ones are cut.
    const uint32_t limit = fm::relocation_field_limit(type);
    if ((width == 1 || width == 2) && v > limit) {
        out_of_range();
        v &= limit;
    }
    r.value = v;
    return r;
}

} // namespace q3v::link
