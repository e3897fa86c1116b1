// Relocation kinds: the relocation type word, and the one table of what each kind is called,
// how wide its field is and which rule the linker checks its value by.
#pragma once

#include <cstddef>
#include <cstdint>

namespace q3v::formats {

// Relocation type word: kind in bits 4-8, width code in bits 0-3.
inline constexpr uint16_t kRelocKindMask = 0x1F0;
inline constexpr uint16_t kRelocWidthMask = 0x00F;
inline constexpr uint16_t reloc_kind(uint16_t type) {
    return type & kRelocKindMask;
}
inline constexpr uint16_t reloc_width(uint16_t type) {
    return type & kRelocWidthMask;
}
inline constexpr uint16_t reloc_type(uint16_t kind, uint16_t width) {
    return uint16_t((kind & kRelocKindMask) | (width & kRelocWidthMask));
}
inline constexpr uint16_t kRelocWord = 0x010;
inline constexpr uint16_t kRelocDisp = 0x020;
inline constexpr uint16_t kRelocBranch = 0x030;
inline constexpr uint16_t kRelocAddr16 = 0x040;
inline constexpr uint16_t kRelocAddr16Bank = 0x050;
inline constexpr uint16_t kRelocAddr11 = 0x060;
inline constexpr uint16_t kRelocAddr5 = 0x070;
inline constexpr uint16_t kRelocComplByte = 0x080;
inline constexpr uint16_t kRelocHigh = 0x090;
inline constexpr uint16_t kRelocLow = 0x0A0;
inline constexpr uint16_t kRelocSaddr = 0x0B0;
inline constexpr uint16_t kRelocSaddrp = 0x0C0;
inline constexpr uint16_t kRelocSaddrBit = 0x0D0;
inline constexpr uint16_t kRelocBitArith = 0x0E0;
inline constexpr uint16_t kRelocAddr16Even = 0x0F0;
inline constexpr uint16_t kRelocDataPos = 0x110;
inline constexpr uint16_t kRelocBitPos = 0x120;
inline constexpr uint16_t kRelocBankNum = 0x140;

// The check the linker makes of a kind's value before it stores the field.
enum class RelocRange : uint8_t {
    None,         // any value; only the field's width limits it
    Byte,         // the value (before it is complemented) is at most 0FFH
    Branch,       // the target at most the address limit; a one-byte field -128..+127
    AddressLimit, // at most the address limit
    CallfArea,    // 0800H..0FFFH
    CalltTable,   // even, 0040H..007FH or 8040H..807FH
    Saddr,        // 0FE20H..0FF1FH
    SaddrEven,    // even, 0FE20H..0FF1FH
    SaddrSymbol,  // the symbol's own address (without the addend) in 0FE20H..0FF1FH
    Even,         // even
    BitNumber,    // a one-byte field holds a bit number 0..7
};

struct RelocKindInfo {
    uint16_t kind;
    const char* name;      // as the linker's messages and the dumper print it
    const char* byte_name; // the name with width code 1, or nullptr
    RelocRange range;
    bool code_address; // a 16-bit code address: the linker checks it against the banks
};

// The entry of a type's kind; nullptr for a kind not in the table.
const RelocKindInfo* find_relocation_kind(uint16_t type);

// The name printed for a relocation type ("word", "byte", "disp8", ...); nullptr for a kind
// not in the table.
const char* relocation_kind_name(uint16_t type);

// The bytes of a type's field by its width code (1, 2, 4, 8, 10, 11 give 1 to 6 bytes);
// 0 for any other code.
size_t relocation_field_bytes(uint16_t type);

// The value a relocation of `type` puts in its field for `target` (symbol plus addend) at
// the field address `at`, before the field's width cuts it. The saddr.bit and bit-arithmetic
// kinds combine the symbol and the addend apart; here they give `target` unchanged.
uint32_t relocation_field_value(uint16_t type, uint32_t target, uint32_t at);

// The largest value a one-, two- or three-byte field of the type holds (a bit number in a
// one-byte bit-position field); all bits for the other widths.
uint32_t relocation_field_limit(uint16_t type);

} // namespace q3v::formats
