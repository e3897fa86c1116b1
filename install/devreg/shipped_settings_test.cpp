#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>

#include "install/devreg/device_header_for_tests.h"
#include "install/devreg/device_identity.h"
#include "install/devreg/listings.h"
#include "install/devreg/registration_names.h"
#include "platform/registry.h"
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

namespace q3v::install {
namespace {

// The staged tree's store holds what the install step records: the series for the
// new-workspace wizard, and every sample device file registered as the installer registers
// a file in its series folder, which the manager window lists with its version.
TEST(ShippedSettings, StagedStoreRegistersTheSeriesAndItsDevices) {
    const std::string stage = std::getenv("Q3V_STAGE");
    platform::testing::ScopedEnv store("Q3V_REGISTRY", (stage + "/etc/q3v0/registry").c_str());
    const auto hklm = platform::RootKey::local_machine;
    EXPECT_EQ(platform::registry_get(hklm, "SOFTWARE\\KAV Tools\\KAVDEV\\Project", "Series1"),
              "Q3V0.OX");
    EXPECT_EQ(platform::registry_get(hklm, SeriesIdeKey("Q3V0"), "Name"), "Q3V0 Series");
    EXPECT_EQ(platform::registry_get(hklm, SeriesIdeKey("Q3V0"), "Dev"), "Q3V0.DEV");
    EXPECT_EQ(platform::registry_get(hklm, SeriesIdeKey("Q3V0"), "Debugger1"), std::nullopt);
    EXPECT_EQ(GetRootDir(hklm), stage);
    EXPECT_EQ(platform::registry_get(hklm, SeriesDeviceKey("Q3V0"), "Dir"), stage + "/dev");

    RegistrationContext ctx;
    ctx.settings_file = kShipped;
    std::vector<std::string> folders;
    const DeviceListing listed = ListRegisteredDevices(ctx, folders);
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(stage + "/dev"))
        if (e.path().extension() == ".q3v")
            files.push_back(e.path().filename().string());
    ASSERT_EQ(listed.rows.size(), files.size());
    for (const DeviceRow& row : listed.rows) {
        const auto file = platform::registry_get(hklm, SeriesDeviceKey("Q3V0"), row.device_name);
        ASSERT_TRUE(file) << row.device_name;
        EXPECT_NE(std::find(files.begin(), files.end(), *file), files.end()) << *file;
        CDeviceFileInfo info;
        ASSERT_TRUE(ReadDeviceFileInfo(stage + "/dev/" + *file, kShipped, info)) << *file;
        EXPECT_EQ(row.device_name, info.device_name);
        EXPECT_NE(row.version, "-----") << row.device_name;
    }
    // Nothing is left to register from the folder.
    EXPECT_TRUE(ScanDeviceFolder(ctx, stage + "/dev").rows.empty());
}

} // namespace
} // namespace q3v::install
