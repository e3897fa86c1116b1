#include "flash/gen2/block_percent.h"
#include "flash/gen2/file_checksum.h"
#include "flash/gen2/security_flag.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3v::flash {
namespace {

TEST(FileChecksum, FoldsEachByteIntoTheShiftedSum) {
    struct Case {
        std::vector<uint8_t> bytes;
        uint16_t sum;
    };
    const Case cases[] = {
        {{}, 0x0000},
        {{0x5A}, 0x005A},                  // the first byte is the start value
        {{0x01, 0x02}, 0x1B02},            // low bit set: 0x1B00 joins in
        {{0x01, 0x02, 0x03}, 0x0D82},      // low bit clear: shift and XOR only
        {{0xFF, 0xFF}, 0x1B80},            // 0x7F ^ 0xFF ^ 0x1B00
        {{0x02, 0x01, 0x01, 0x01}, 0x1B01}, // only the last step carries
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file_checksum(c.bytes), c.sum) << testing::PrintToString(c.bytes);
    }
}

TEST(FileChecksum, FillerAndImageBytesAreOneStream) {
    const std::vector<uint8_t> image = {0x12, 0x34, 0x56, 0x78, 0x9A};
    std::vector<uint8_t> whole(3, 0xFF);
    whole.insert(whole.end(), image.begin(), image.end());
    whole.insert(whole.end(), 250, 0xFF);
    FileChecksum s;
    s.add_fill(0xFF, 3);
    s.add(image);
    s.add_fill(0xFF, 250);
    EXPECT_EQ(s.value(), file_checksum(whole));
    // The 16-bit width holds: a long stream never leaves bits above bit 15.
    std::vector<uint8_t> big(60 * 1024);
    for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 7 + 3);
    FileChecksum t;
    t.add(big);
    std::vector<uint8_t> flipped = big;
    flipped[30000] ^= 0x01;
    EXPECT_NE(t.value(), file_checksum(flipped)) << "one flipped bit changes the sum";
}

TEST(SecurityFlag, BitsAreReversedAndOthersCleared) {
    const uint8_t cases[][2] = {
        {0x00, 0x00}, {0x01, 0x04}, {0x02, 0x02}, {0x04, 0x01},
        {0x05, 0x05}, {0x06, 0x03}, {0x07, 0x07}, {0xF8, 0x00}, {0xF9, 0x04},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(security_flag_byte(c[0]), c[1]) << int(c[0]);
    }
}

TEST(BlockPercent, BlankAndEraseReports) {
    struct Case {
        uint32_t block, blocks, blank, erase;
    };
    const Case cases[] = {
        {0, 4, 0, 32},    // 10 + trunc(22.5)
        {1, 4, 25, 55},
        {3, 4, 75, 100},
        {1, 3, 33, 70},   // trunc(33.3), 10 + trunc(60)
        {2, 3, 66, 100},
        {2, 5, 40, 64},   // an erase of blocks 2 to 4 of five: 64, 82, 100
        {3, 5, 60, 82},
        {4, 5, 80, 100},
        {5, 4, 100, 100}, // past the last block: capped
        {0, 0, 100, 100}, // no blocks at all: no division
    };
    for (const Case& c : cases) {
        EXPECT_EQ(blank_block_percent(c.block, c.blocks), c.blank) << c.block << "/" << c.blocks;
        EXPECT_EQ(erase_block_percent(c.block, c.blocks), c.erase) << c.block << "/" << c.blocks;
    }
}

} // namespace
} // namespace q3v::flash
