// The destination's drive and free space.
#include "install/toolinst/disk_space.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/scratch_dir_for_tests.h"

namespace q3v::toolinst {
namespace {

TEST(DriveSpace, FreeSpaceBeyondFourTebibytesKeepsEveryBit) {
    std::string asked;
    SetFileSystemProbe([&](const std::string& folder) -> std::optional<FileSystemInfo> {
        asked = folder;
        // The 1023 odd bytes are dropped by the division and 3 KB remain; 5 << 30 KB is above
        // 2^32, so a 32-bit count would lose it.
        return FileSystemInfo{(5ull << 40) + 3 * 1024 + 1023, "/srv/big"};
    });
    platform::testing::ScratchDir d;
    std::filesystem::create_directories(d / "opt");
    // Just "opt" exists, so the climb drops the trailing slash, "bin" and "q3v0" before the probe
    // is asked.
    const DriveSpace s = GetDriveSpace(d / "opt/q3v0/bin/");
    EXPECT_EQ(asked, d / "opt") << "the nearest folder that exists";
    EXPECT_EQ(s.drive, "/srv/big");
    EXPECT_EQ(s.free_kb, (5ull << 30) + 3);
    SetFileSystemProbe([](const std::string&) { return std::nullopt; });
    EXPECT_EQ(GetDriveSpace(d.path()).free_kb, 0u);
    EXPECT_EQ(GetDriveSpace(d.path()).drive, "");
    // The probe outlives the test, so the system's is put back for the tests that follow.
    SetFileSystemProbe({});
}

TEST(DriveSpace, RelativePathsHaveNoDrive) {
    for (const char* path : {"", "opt/q3v0", "\\\\server\\share", "C:\\Tools"}) {
        const DriveSpace s = GetDriveSpace(path);
        EXPECT_EQ(s.drive, "") << path;
        EXPECT_EQ(s.free_kb, 0u) << path;
    }
}

TEST(DriveSpace, TheSystemsAnswerNamesAMountPointThatHoldsThePath) {
    platform::testing::ScratchDir d;
    const DriveSpace s = GetDriveSpace(d / "not/yet/made");
    ASSERT_FALSE(s.drive.empty());
    EXPECT_EQ(s.drive[0], '/');
    // Compared as a resolved path, since the mount point is found from the canonical folder too.
    const std::string real = std::filesystem::canonical(d.path()).string();
    EXPECT_TRUE(s.drive == "/" || real.rfind(s.drive + "/", 0) == 0) << s.drive << " for " << real;
    EXPECT_EQ(GetDriveSpace("/").drive, "/");
}

} // namespace
} // namespace q3v::toolinst
