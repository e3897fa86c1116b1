/*
 * Checks the parser on valid and refused texts, then the clock with SOURCE_DATE_EPOCH valid,
 * malformed and given as null, under a fixed time zone.
 */
#include "platform/clock.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

namespace q3v::platform {
namespace {

using testing::ScopedEnv;

TEST(SourceDateEpoch, Parsing) {
    EXPECT_EQ(parse_source_date_epoch("0"), time_t(0));
    EXPECT_EQ(parse_source_date_epoch("1700000000"), time_t(1700000000));
    EXPECT_EQ(parse_source_date_epoch("007"), time_t(7));
    for (const char* bad :
         {"", " 1", "1 ", "-1", "+1", "1e9", "12a", "0x10", "99999999999999999999999"})
        EXPECT_EQ(parse_source_date_epoch(bad), std::nullopt) << bad;
    EXPECT_EQ(parse_source_date_epoch(nullptr), std::nullopt);
}

TEST(SourceDateEpoch, DrivesClockInUtc) {
    // POSIX reverses the sign: this zone is nine hours ahead of UTC, so local time cannot pass for
    // UTC below.
    ScopedEnv tz("TZ", "JST-9");
    {
        // 23:59:59 on 1 January 1970 in UTC, but 08:59:59 on 2 January in the zone above, so both
        // day and hour tell them apart.
        ScopedEnv e("SOURCE_DATE_EPOCH", "86399");
        EXPECT_TRUE(reproducible_clock());
        EXPECT_EQ(now(), 86399);
        const struct tm t = broken_down_now();
        EXPECT_EQ(t.tm_year, 70);
        EXPECT_EQ(t.tm_mday, 1);
        EXPECT_EQ(t.tm_hour, 23); // UTC, not the local zone
        EXPECT_EQ(t.tm_min, 59);
    }
    {
        ScopedEnv e("SOURCE_DATE_EPOCH", "garbage");
        EXPECT_FALSE(reproducible_clock());
        const time_t before = time(nullptr);
        const time_t t = now();
        EXPECT_GE(t, before);
        // Leaves room for a slow run between the two clock readings.
        EXPECT_LE(t, before + 5);
    }
    {
        ScopedEnv e("SOURCE_DATE_EPOCH", nullptr);
        // localtime_r need not read TZ again by itself, so the changed zone is loaded first.
        tzset();
        EXPECT_EQ(broken_down(0).tm_hour, 9); // local time, JST
    }
}

} // namespace
} // namespace q3v::platform
