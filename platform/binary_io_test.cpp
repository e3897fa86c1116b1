#include "platform/binary_io.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(w.data()[1], 0x48);
    EXPECT_EQ(w.data()[2], 0x11);

    ByteReader r(w.data());
    EXPECT_EQ(r.u8(), 0x1A);
    EXPECT_EQ(r.u16(), 0x1148);
    EXPECT_EQ(r.u24(), 0x123456u);
    EXPECT_EQ(r.u32(), 0xDEADBEEFu);
    EXPECT_EQ(r.fixed_text(4), "AB");
    EXPECT_EQ(r.cstring(), "xyz");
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
    EXPECT_FALSE(s.seek(4));
    ByteReader t(three);
    EXPECT_EQ(t.cstring(), "");
    EXPECT_TRUE(t.failed());
}
