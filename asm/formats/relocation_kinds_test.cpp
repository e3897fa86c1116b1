/*
 * Checks the relocation kind table through its lookup functions: field width and largest value for
 * given types, then a sweep over the kinds for uniqueness and range rules.
 */
#include "asm/formats/relocation_kinds.h"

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
    // The low digit selects the width and the rest the kind, so 0x121 is limited to 7 while 0x122,
    // the same kind two bytes wide, keeps 0xFFFF. Width digit 3 yields zero bytes.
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

TEST(RelocationKinds, EveryKindOnceWithItsRule) {
    std::set<uint16_t> seen;
    for (uint16_t k = 0; k <= kRelocKindMask; k += 0x10) {
        // The lookup must ignore the width digit: a type built with width 2 has to find the entry
        // whose kind is k alone.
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
