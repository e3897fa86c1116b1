/*
 * Checks that ByteWriter and ByteReader agree on byte order and field widths, that short input
 * turns into a failure flag and zeros, and that the writer's spare storage never shows in its
 * output. The last test runs the writer beside a plain vector that receives the same bytes by
 * hand, so the expected data does not depend on the writer's own code.
 */
#include "platform/binary_io.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using q3v::platform::ByteReader;
using q3v::platform::ByteWriter;

TEST(BinaryIo, RoundTripsLittleEndianFields) {
    ByteWriter w;
    w.u8(0x1A);
    w.u16(0x1148);
    w.u24(0x123456);
    w.u32(0xDEADBEEF);
    w.fixed_text("AB", 4);
    w.cstring("xyz");
    // The u8 fills byte 0, so 0x1148 starts at byte 1 with its low half, 0x48.
    EXPECT_EQ(w.data()[1], 0x48);
    EXPECT_EQ(w.data()[2], 0x11);

    ByteReader r(w.data());
    EXPECT_EQ(r.u8(), 0x1A);
    EXPECT_EQ(r.u16(), 0x1148);
    EXPECT_EQ(r.u24(), 0x123456u);
    EXPECT_EQ(r.u32(), 0xDEADBEEFu);
    EXPECT_EQ(r.fixed_text(4), "AB");
    EXPECT_EQ(r.cstring(), "xyz");
    // Holds only because cstring() also consumes the NUL: 1+2+3+4+4+4 = 18 bytes written and read.
    EXPECT_TRUE(r.at_end());
    EXPECT_FALSE(r.failed());
}

TEST(BinaryIo, ShortInputFailsWithoutReadingPastTheEnd) {
    const uint8_t three[] = {1, 2, 3};
    ByteReader r(three);
    EXPECT_EQ(r.u32(), 0u);
    EXPECT_TRUE(r.failed());
    // Once failed, every further read yields zero.
    EXPECT_EQ(r.u8(), 0);
    ByteReader s(three);
    // Offset 3 would still be accepted, as it is the end itself; 4 is the first that fails.
    EXPECT_FALSE(s.seek(4));
    ByteReader t(three);
    EXPECT_EQ(t.cstring(), "");
    EXPECT_TRUE(t.failed());
}

// The writer's storage runs ahead of what is written: taking the bytes midway, reserving,
// patching and growing past the storage must all leave exactly the bytes written.
TEST(BinaryIo, WriterKeepsExactlyTheBytesWrittenAcrossGrowthAndReads) {
    // With 3 reserved, the first u8 fits and the u24 after it needs a fourth byte, so growth
    // already starts at the second write.
    for (size_t reserve : {size_t{0}, size_t{3}, size_t{64}, size_t{100000}}) {
        ByteWriter w;
        w.reserve(reserve);
        std::vector<uint8_t> expect;
        for (uint32_t i = 0; i < 5000; ++i) {
            switch (i % 7) {
            case 0:
                w.u8(uint8_t(i));
                expect.push_back(uint8_t(i));
                break;
            case 1:
                w.u24(i * 0x10203u);
                for (int k = 0; k < 3; ++k)
                    expect.push_back(uint8_t((i * 0x10203u) >> (8 * k)));
                break;
            case 2:
                // i = 2 gives two letters and six NULs; i = 9 gives nine letters, cut to eight.
                w.fixed_text(std::string(i % 11, 'a'), 8); // padded, or cut at 8
                for (size_t k = 0; k < 8; ++k)
                    expect.push_back(k < i % 11 ? 'a' : 0);
                break;
            case 3:
                // i = 24 takes the empty text, which must still write its NUL.
                w.cstring(i % 4 ? "name" : "");
                for (char c : std::string(i % 4 ? "name" : ""))
                    expect.push_back(uint8_t(c));
                expect.push_back(0);
                break;
            case 4:
                w.zeros(i % 7);
                expect.insert(expect.end(), i % 7, 0);
                break;
            case 5: { // a record filled in place
                uint8_t* p = w.append(6);
                q3v::platform::store_u16(p, uint16_t(i));
                q3v::platform::store_u32(p + 2, i * 0x01020304u);
                for (int k = 0; k < 2; ++k)
                    expect.push_back(uint8_t(i >> (8 * k)));
                for (int k = 0; k < 4; ++k)
                    expect.push_back(uint8_t((i * 0x01020304u) >> (8 * k)));
                break;
            }
            default: {
                // At i = 300 the block is empty and must add nothing.
                const std::vector<uint8_t> block(i % 300, uint8_t(0xA5));
                w.bytes(block);
                expect.insert(expect.end(), block.begin(), block.end());
            }
            }
            // data() trims the storage to the written length, so the write after this check has no
            // room ahead and must grow again.
            if (i % 997 == 0) {
                ASSERT_EQ(w.data(), expect) << i; // then writes on
            }
            ASSERT_EQ(w.size(), expect.size());
        }
        // Bytes 1 to 4 span the u24 of i = 1 and the first letter of i = 2, so the patch crosses a
        // field border.
        w.put_u32_at(1, 0x44332211);
        expect[1] = 0x11, expect[2] = 0x22, expect[3] = 0x33, expect[4] = 0x44;
        // The const reference selects the const overload of data(), which has to trim as well.
        const ByteWriter& seen = w;
        EXPECT_EQ(seen.data(), expect);
        std::vector<uint8_t> moved = std::move(w.data());
        EXPECT_EQ(moved, expect) << reserve;
    }
}
