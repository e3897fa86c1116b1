/*
 * Two constant tables and one switch turn a relocation type word into its printed name, field
 * size, stored value and largest value. Kind and width code are masked out separately, so a kind
 * missing from the table still gets a size and a limit. The name and the one-byte limit go through
 * the kind lookup; the value does not, and no range rule is enforced here.
 */
#include "formats/relocation_kinds.h"

#include <iterator>

namespace q3v::formats {

namespace {

using R = RelocRange;

// Searched from the top by kind, so the order is free but a second entry for a kind would never be
// found.
constexpr RelocKindInfo kRelocKinds[] = {
    {kRelocWord, "word", "byte", R::None, false},
    {kRelocDisp, "disp16", "disp8", R::None, false},
    {kRelocBranch, "$addr16", nullptr, R::Branch, false},
    {kRelocAddr16, "!addr16", nullptr, R::AddressLimit, true},
    {kRelocAddr16Bank, "!addr16", nullptr, R::None, true},
    {kRelocAddr11, "addr11", nullptr, R::CallfArea, false},
    {kRelocAddr5, "addr5", nullptr, R::CalltTable, false},
    {kRelocComplByte, "byte", nullptr, R::Byte, false},
    {kRelocHigh, "high", nullptr, R::None, false},
    {kRelocLow, "low", nullptr, R::None, false},
    {kRelocSaddr, "saddr", nullptr, R::Saddr, false},
    {kRelocSaddrp, "saddrp", nullptr, R::SaddrEven, false},
    {kRelocSaddrBit, "saddr.bit", nullptr, R::SaddrSymbol, false},
    {kRelocBitArith, "saddr.bit", nullptr, R::None, false},
    {kRelocAddr16Even, "!addr16", nullptr, R::Even, true},
    {kRelocDataPos, "datapos", nullptr, R::None, false},
    {kRelocBitPos, "bitpos", nullptr, R::BitNumber, false},
    {kRelocBankNum, "banknum", nullptr, R::None, false},
};

struct WidthCode {
    uint16_t code;
    uint8_t bytes;
};

constexpr WidthCode kWidthCodes[] = {{1, 1}, {2, 2}, {4, 3}, {8, 4}, {10, 5}, {11, 6}};

} // namespace

const RelocKindInfo* find_relocation_kind(uint16_t type) {
    for (const RelocKindInfo& k : kRelocKinds)
        if (k.kind == reloc_kind(type)) return &k;
    return nullptr;
}

const char* relocation_kind_name(uint16_t type) {
    const RelocKindInfo* k = find_relocation_kind(type);
    if (!k) return nullptr;
    // Type 0x011 prints "byte" and 0x012 "word"; 0x031 has no byte name and stays "$addr16".
    return k->byte_name && reloc_width(type) == 1 ? k->byte_name : k->name;
}

size_t relocation_field_bytes(uint16_t type) {
    for (const WidthCode& w : kWidthCodes)
        if (w.code == reloc_width(type)) return w.bytes;
    return 0;
}

uint32_t relocation_field_value(uint16_t type, uint32_t target, uint32_t at) {
    switch (reloc_kind(type)) {
    case kRelocWord:
    case kRelocDisp:
    case kRelocAddr16:
    case kRelocAddr16Bank:
    case kRelocAddr16Even:
    case kRelocDataPos:
        return target & 0xFFFF;
    case kRelocBranch: // from the byte after the field
        // Unsigned wrap makes backward branches work, but the mask hides overflow: at 0x0100,
        // targets 0x0180 and 0x0080 both give 0x7F.
        return reloc_width(type) == 1 ? (target - at - 1) & 0xFF : (target - at - 2) & 0xFFFF;
    case kRelocAddr11: {
        uint32_t e = target & 0x7FF;
        return ((e >> 8) << 4) | ((e & 0xFF) << 8);
    }
    case kRelocAddr5:
        // Drops bit 0 and everything from bit 6 up, so 0x0046 and 0x8046 both give 0x06.
        return target & 0x3E;
    case kRelocComplByte:
        return ~target & 0xFF;
    case kRelocHigh:
        return (target >> 8) & 0xFF;
    case kRelocLow:
    case kRelocSaddr:
    case kRelocSaddrp:
        return target & 0xFF;
    case kRelocBitPos:
        return (target >> 16) & 0xFF;
    case kRelocBankNum:
        return (target >> 16) & 0x0F;
    default:
        return target;
    }
}

uint32_t relocation_field_limit(uint16_t type) {
    switch (relocation_field_bytes(type)) {
    case 1: {
        const RelocKindInfo* k = find_relocation_kind(type);
        // The null test matters: 0x151 has a one-byte field but no table entry.
        return k && k->range == RelocRange::BitNumber ? 7 : 0xFF;
    }
    case 2:
        return 0xFFFF;
    case 3:
        return 0xFFFFFF;
    default:
        return 0xFFFFFFFF;
    }
}

} // namespace q3v::formats
