#include "formats/relocation_kinds.h"

#include <gtest/gtest.h>

#include <set>

namespace q3v::formats {
namespace {

TEST(RelocationKinds, FieldBytesAndLimits) {
    struct Case {
        uint16_t type;
        size_t bytes;
        uint32_t limit;
    };
    const Case cases[] = {
        {0x011, 1, 0xFF},       {0x012, 2, 0xFFFF},     {0x014, 3, 0xFFFFFF},
        {0x018, 4, 0xFFFFFFFF}, {0x01A, 5, 0xFFFFFFFF}, {0x01B, 6, 0xFFFFFFFF},
        {0x013, 0, 0xFFFFFFFF}, {0x121, 1, 7},          {0x122, 2, 0xFFFF},
        {0x151, 1, 0xFF}, // a kind not in the table keeps its width's limit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(relocation_field_bytes(c.type), c.bytes) << std::hex << c.type;
        EXPECT_EQ(relocation_field_limit(c.type), c.limit) << std::hex << c.type;
    }
}

TEST(RelocationKinds, FieldValueOfEachKind) {
    struct Case {
        uint16_t type;
        uint32_t target, at, value;
    };
    const Case cases[] = {
        {0x012, 0x12345, 0, 0x2345},   // word: the low 16 bits
        {0x031, 0x0180, 0x0100, 0x7F}, // short branch: from the byte after the field
        {0x031, 0x0080, 0x0100, 0x7F}, // -129 wraps (the linker reports it)
        {0x032, 0x0200, 0x0100, 0xFE}, // long branch: from two bytes on
        {0x062, 0x0A34, 0, 0x3420},    // addr11: bits 8-10 to 4-6, the low byte above
        {0x071, 0x0047, 0, 0x06},      // addr5: the even table offset
        {0x081, 0x0012, 0, 0xED},      // complemented byte
        {0x092, 0x1234, 0, 0x12},      // high
        {0x0A2, 0x1234, 0, 0x34},      // low
        {0x0C1, 0xFE21, 0, 0x21},      // saddrp: the low byte (evenness is the linker's)
        {0x121, 0x50000, 0, 0x05},     // bitpos
        {0x141, 0x3ABCD, 0, 0x03},     // banknum
        {0x0E8, 0x7FE20, 0, 0x7FE20},  // bit arithmetic: the target unchanged
        {0x152, 0x12345, 0, 0x12345},  // a kind not in the table: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(relocation_field_value(c.type, c.target, c.at), c.value) << std::hex << c.type;
}

TEST(RelocationKinds, EveryKindOnceWithItsRule) {
    std::set<uint16_t> seen;
    for (uint16_t k = 0; k <= kRelocKindMask; k += 0x10) {
        const RelocKindInfo* e = find_relocation_kind(reloc_type(k, 2));
        if (!e) continue;
        EXPECT_EQ(e->kind, k);
        EXPECT_TRUE(seen.insert(e->kind).second);
    }
    EXPECT_EQ(seen.size(), 18u);
    EXPECT_EQ(find_relocation_kind(kRelocSaddrp)->range, RelocRange::SaddrEven);
    EXPECT_EQ(find_relocation_kind(kRelocBitPos)->range, RelocRange::BitNumber);
    // The three kinds that hold a 16-bit code address are the ones checked against banks.
    for (uint16_t k : {kRelocAddr16, kRelocAddr16Bank, kRelocAddr16Even})
        EXPECT_TRUE(find_relocation_kind(k)->code_address) << std::hex << k;
    EXPECT_FALSE(find_relocation_kind(kRelocWord)->code_address);
}

} // namespace
} // namespace q3v::formats
