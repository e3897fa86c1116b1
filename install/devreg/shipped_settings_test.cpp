#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "install/devreg/device_header_for_tests.h"
#include "install/devreg/device_identity.h"
#include "platform/profile.h"
#include "platform/scratch_dir_for_tests.h"

namespace q3v::install {
namespace {

const std::string kShipped = std::string(Q3V_DEVREG_TESTDATA) + "/../devfilereg.ini";

TEST(ShippedSettings, OptionsAndSeries) {
    EXPECT_EQ(platform::profile_get_int(kShipped, "Options", "RegRoot", 0), 2);
    EXPECT_EQ(platform::profile_get_string(kShipped, "Options", "DFWildCard", ""), "D*.*");
    // Every device file of the family carries series code 0.
    platform::testing::ScratchDir dir;
    std::string file = dir.write("DQ3V0E60.DEV", testing::device_bytes({}));
    CDeviceFileInfo info;
    ASSERT_TRUE(ReadDeviceFileInfo(file, kShipped, info));
    EXPECT_EQ(info.series_word, "Q3V0");
    EXPECT_EQ(info.device_name, "Q3V0E60");
}

} // namespace
} // namespace q3v::install

namespace q3v::install {
namespace {

// The built sample device files: each is a device of series Q3V0 for the installer.
TEST(ShippedSettings, BuiltDeviceFiles) {
    const char* stage = std::getenv("Q3V_STAGE");
    ASSERT_NE(stage, nullptr);
    int seen = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::string(stage) + "/dev")) {
        if (e.path().extension() != ".q3v")
            continue;
        CDeviceFileInfo info;
        ASSERT_TRUE(ReadDeviceFileInfo(e.path().string(), kShipped, info)) << e.path();
        EXPECT_EQ(info.series_word, "Q3V0") << e.path();
        EXPECT_FALSE(info.device_name.empty()) << e.path();
        ++seen;
    }
    EXPECT_GE(seen, 4);
}

} // namespace
} // namespace q3v::install
