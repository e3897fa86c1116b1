#include "flash/common/frame.h"
#include "flash/common/timing.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3v::flash {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(Frame, CommandAndDataFrames) {
    const uint8_t block5[] = {0x05};
    EXPECT_EQ(command_frame(0x32, block5), (Bytes{0x01, 0x02, 0x32, 0x05, 0xC7, 0x03}));
    EXPECT_EQ(command_frame(0x00), (Bytes{0x01, 0x01, 0x00, 0xFF, 0x03}));
    const uint8_t one[] = {0x10};
    EXPECT_EQ(data_frame(one, true), (Bytes{0x02, 0x01, 0x10, 0xEF, 0x03}));
    Bytes full(256, 0x01);
    Bytes f = data_frame(full, false);
    ASSERT_EQ(f.size(), 260u);
    EXPECT_EQ(f[1], 0x00) << "256 bytes are sent with LEN 0";
    EXPECT_EQ(f[258], 0x00) << "0 + 256 x 1 is 0 modulo 256";
    EXPECT_EQ(f[259], kEtb);
}

TEST(Frame, StatusFrameChecks) {
    struct Case {
        Bytes frame;
        bool valid;
    };
    const Case cases[] = {
        {{0x02, 0x01, 0x06, 0xF9, 0x03}, true},
        {{0x02, 0x02, 0x06, 0x06, 0xF2, 0x03}, true},
        {{0x02, 0x01, 0x06, 0xF8, 0x03}, false}, // SUM
        {{0x01, 0x01, 0x06, 0xF9, 0x03}, false}, // STX
        {{0x02, 0x01, 0x06, 0xF9, 0x17}, false}, // ETX
        {{0x02, 0x03, 0x06, 0x06, 0x06, 0xEB}, false}, // LEN 3
        {{0x02, 0x01, 0x06}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(status_frame_valid(c.frame), c.valid) << int(c.frame[3]);
}

TEST(Timing, TimeCodes) {
    struct Case {
        uint16_t code;
        double f, k;
        uint32_t ms;
    };
    const Case cases[] = {
        {0x1003, 1, 1, 100},     // 100 x 10^3 / 1,000
        {0x1003, 8, 1, 13},      // 12.5 rounds up
        {0x1003, 16, 2, 4},      // 3.125
        {0x1002, 1, 1, 10},
        {0x9994, 1, 1, 9990},
        {0x0010, 1, 1, 1},       // 1 x 10^0 / 1,000 rounds up to 1
        {0x0000, 1, 1, 0},
        {0x1003, 1, 1000, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(time_code_ms(c.code, c.f, c.k), c.ms) << std::hex << c.code << " F " << c.f;
    EXPECT_EQ(read_timeout_ms(5, time_code_ms(0x1003, 1, 1)), 1600u);
    EXPECT_EQ(time_code_plain_ms(0x2503), 250u);
    EXPECT_EQ(time_code_plain_ms(0x1001), 1u);
}

TEST(Timing, FrequencyEncoding) {
    struct Case {
        double mhz;
        std::array<uint8_t, 4> bytes;
    };
    const Case cases[] = {
        {16, {1, 6, 0, 5}},   {0.29, {2, 9, 0, 3}}, {100, {1, 0, 0, 6}},
        {10, {1, 0, 0, 5}},   {9.99, {9, 9, 9, 4}}, {1, {1, 0, 0, 4}},
        {0.1, {1, 0, 0, 3}},  {0.01, {1, 0, 0, 2}}, {0.099, {9, 9, 0, 2}},
        {12.345, {1, 2, 3, 5}}, {4.1943, {4, 1, 9, 4}},
    };
    for (const auto& c : cases) {
        auto b = encode_frequency(c.mhz);
        ASSERT_TRUE(b) << c.mhz;
        EXPECT_EQ(*b, c.bytes) << c.mhz;
    }
    for (double bad : {0.0, 0.0099, 100.01, -1.0, 1e300})
        EXPECT_FALSE(encode_frequency(bad)) << bad;
}

} // namespace
} // namespace q3v::flash
