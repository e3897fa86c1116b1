// Prints every record's size and field offsets; the header's static assertions pin the same
// values, this test shows them and checks them once more through a second compiler pass.
#include "flash/include/flashbridge.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct Field {
    const char* name;
    size_t offset, want;
};

#define F(T, f, w) {#T "." #f, offsetof(T, f), w}

TEST(FlashLayout, RecordsHaveTheirSizesAndOffsets) {
    const Field sizes[] = {
        {"FlshProgress", sizeof(FlshProgress), 308}, {"HexProgress", sizeof(HexProgress), 296},
        {"ConnectSetting", sizeof(ConnectSetting), 32}, {"RangeBlock", sizeof(RangeBlock), 20},
        {"FlmdEntry", sizeof(FlmdEntry), 8}, {"BlockEntry", sizeof(BlockEntry), 12},
        {"PmtSlot", sizeof(PmtSlot), 48}, {"PrcEntry", sizeof(PrcEntry), 960},
        {"PrmRecord", sizeof(PrmRecord), 12400},
    };
    const Field offsets[] = {
        F(FlshProgress, sequence, 256), F(FlshProgress, error, 260), F(FlshProgress, percent, 264),
        F(FlshProgress, total, 268), F(FlshProgress, signature, 272),
        F(FlshProgress, device_name, 280), F(FlshProgress, version, 300),
        F(FlshProgress, firmware, 304), F(HexProgress, stage, 256), F(HexProgress, error, 260),
        F(HexProgress, percent, 264), F(HexProgress, total, 268), F(HexProgress, file_time, 272),
        F(ConnectSetting, time_factor, 8), F(ConnectSetting, com_port, 16),
        F(ConnectSetting, option, 19), F(ConnectSetting, security, 20),
        F(RangeBlock, first_block, 4), F(RangeBlock, last_block, 8),
        F(PrmRecord, fname_version, 134), F(PrmRecord, flmd, 148),
        F(PrmRecord, block_count, 276), F(PrmRecord, blocks, 280), F(PrmRecord, area_count, 288),
        F(PrmRecord, areas, 296), F(PrmRecord, dbgset, 308), F(PrmRecord, prc_count, 312),
        F(PrmRecord, prc, 316), F(PrmRecord, typset1, 8000), F(PrmRecord, typset3, 8008),
        F(PrmRecord, optset3, 8058), F(PrmRecord, volset1, 8312), F(PrmRecord, ranset4, 8368),
        F(PrmRecord, ranset3, 8376), F(PrmRecord, ranset5, 8416), F(PrmRecord, stable, 8424),
        F(PrmRecord, dtable, 9384), F(PrmRecord, checksum_ref, 12264), F(PrmRecord, sum, 12392),
        F(PrmRecord, flags, 12396),
    };
    for (const auto& s : sizes) {
        std::printf("%-16s %6zu bytes\n", s.name, s.offset);
        EXPECT_EQ(s.offset, s.want) << s.name;
    }
    for (const auto& f : offsets) {
        std::printf("  %-28s at %6zu\n", f.name, f.offset);
        EXPECT_EQ(f.offset, f.want) << f.name;
    }
}

} // namespace
