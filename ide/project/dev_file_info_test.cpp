/*
 * Builds real device files from a fixture, damages chosen bytes and checks the status and records
 * that CDevFileInfo gives. The helpers edit the file as a string: EntryOf finds a directory entry
 * by tag, EntryAt turns its index into a file position, and the Put and Get functions change or
 * read the little-endian fields there. Each edited string is written to a scratch directory and
 * loaded from disk, so the tests go through the same path as a real load.
 */
#include "ide/project/dev_file_info.h"

#include "ide/project/testing/device_fixture.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace q3v::ide {
namespace {

using Bytes = std::string;

void Put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
// The casts to unsigned bytes stop a char of 0x80 or more from being sign-extended into the upper
// byte.
uint16_t Get16(const Bytes& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}
uint32_t Get32(const Bytes& b, size_t at) {
    return Get16(b, at) | static_cast<uint32_t>(Get16(b, at + 2)) << 16;
}
// Index of the directory entry with `tag` in a built file, -1 without one.
int EntryOf(const Bytes& b, const char* tag) {
    for (int i = 0; i < Get16(b, 0x4C); ++i)
        if (b.compare(80 + 12 * i, 2, tag) == 0) return i;
    return -1;
}
// Directory entries of 12 bytes follow the 80-byte header, so entry 2 starts at 80 + 24 = 104. In
// an entry the count is at +2 and the offset at +4.
size_t EntryAt(int index) {
    return 80 + 12 * static_cast<size_t>(index);
}

Bytes BuildDevice(const platform::testing::ScratchDir& dir, int format) {
    return testing::Slurp(
        testing::BuildFixtureDevice(dir, {{"format +530", "format " + std::to_string(format)}}));
}

// One row of the table below: a fixture format, an optional edit of the built bytes, and the
// results expected from loading them.
struct Case {
    const char* name;
    int format;
    std::function<void(Bytes&)> damage; // empty: the file as built
    int status;
    int memoryCount; // "MI" records loaded; -1: the whole ones before the failure
};

// The rows follow the order of the checks in Load. With directory count 0 no tag is found, so the
// load succeeds with empty lists. A count of 0x4000 asks for 196608 bytes of directory and runs
// out of file. An offset of 0x100000 is beyond the data, so the first record read fails.
TEST(DevFileInfo, LoadsBuiltDeviceFilesOrGivesTheirStatus) {
    const Case cases[] = {
        {"format 530 loads", 530, {}, 0, 3},
        {"format 532 loads", 532, {}, 0, 3},
        {"format 529 is too old", 529, {}, 4, 0},
        {"format 531 is refused", 531, {}, 4, 0},
        {"directory count 0", 530, [](Bytes& b) { Put16(b, 0x4C, 0); }, 0, 0},
        {"first byte not 1AH", 530, [](Bytes& b) { b[0] = 0x1B; }, 1, 0},
        {"header cut short", 530, [](Bytes& b) { b.resize(79); }, 1, 0},
        {"directory longer than the file", 530, [](Bytes& b) { Put16(b, 0x4C, 0x4000); }, 3, 0},
        {"memory records past the end", 530,
         [](Bytes& b) { Put32(b, EntryAt(EntryOf(b, "MI")) + 4, 0x100000); }, 3, 0},
        {"memory records running past the end", 530,
         [](Bytes& b) { Put16(b, EntryAt(EntryOf(b, "MI")) + 2, 200); }, 3, -1},
        {"register sub-records past the end", 530,
         [](Bytes& b) {
             // The offset in the directory entry is the file position of the first register
             // record; its sub-record count is at byte 24 and their offset at byte 36.
             const uint32_t rec = Get32(b, EntryAt(EntryOf(b, "SN")) + 4);
             Put16(b, rec + 24, 2);
             Put32(b, rec + 36, 0x100000);
         },
         3, 0}, // the registers are read before the memory areas
        {"memory section with no records", 530,
         [](Bytes& b) { Put16(b, EntryAt(EntryOf(b, "MI")) + 2, 0); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::ScratchDir dir;
        Bytes bytes = BuildDevice(dir, c.format);
        // The edits below index into the header and an entry, so a file that was not built must
        // stop the test here.
        ASSERT_GT(bytes.size(), 80u);
        if (c.damage) c.damage(bytes);
        const std::string path = dir.write("dev.q3v", bytes);
        CDevFileInfo info;
        info.Load(path);
        EXPECT_EQ(info.GetStatus(), c.status);
        // With 200 records of 16 bytes claimed, how many whole ones load depends on what follows
        // them in the file, so that row leaves the count unchecked.
        if (c.memoryCount >= 0) {
            EXPECT_EQ(info.GetMemoryCount(), c.memoryCount);
        }
    }
}

TEST(DevFileInfo, ReadsTheMemoryAreasOfTheFirstMemorySection) {
    platform::testing::ScratchDir dir;
    Bytes bytes = BuildDevice(dir, 530);
    // A later entry renamed "MI" points at other records: only the first entry counts.
    const int mi = EntryOf(bytes, "MI");
    const int vn = EntryOf(bytes, "VN");
    ASSERT_GE(mi, 0);
    // The renamed entry must come after the real one; otherwise FindSection would meet it first
    // and the test would show the opposite.
    ASSERT_GT(vn, mi);
    bytes.replace(EntryAt(vn), 2, "MI");
    CDevFileInfo info;
    info.Load(dir.write("two.q3v", bytes));
    ASSERT_EQ(info.GetStatus(), 0);
    ASSERT_EQ(info.GetMemoryCount(), 3);
    // The rename leaves no "VN" entry, so that list stays empty while the load still succeeds.
    EXPECT_EQ(info.GetSection(CDevFileInfo::kVN).size(), 0u);
    EXPECT_EQ(info.GetSection(CDevFileInfo::kSN).size(), 1u);
    EXPECT_EQ(info.GetMemoryStart(1), 0x3FFE000u);
    EXPECT_EQ(info.GetMemoryEnd(1), 0x3FFEFFFu);
    // The mask leaves bit 15 out of the comparison.
    EXPECT_EQ(info.GetMemoryAttribute(1) & 0x7FFF, 1);
    EXPECT_EQ(info.GetMemoryAttribute(2), 3);
    // Outside the list: 0.
    EXPECT_EQ(info.GetMemoryStart(3), 0u);
    EXPECT_EQ(info.GetMemoryEnd(-1), 0u);
    // A directory index out of range makes GetDirEntry return null, which the count getter turns
    // into 0.
    EXPECT_EQ(info.GetSectionCount(99), 0);
    EXPECT_EQ(info.GetDirEntry(-1), nullptr);
    EXPECT_EQ(info.FindSection("S3"), -1);
    // The header is kept as stored: the core code at 30H.
    EXPECT_EQ(info.GetHeader()[0x30] | info.GetHeader()[0x31] << 8, 0x70FF);
}

TEST(DevFileInfo, SubRecordsAreReadAndTheFilePositionRestored) {
    platform::testing::ScratchDir dir;
    Bytes bytes = BuildDevice(dir, 530);
    // Two 4-byte sub-records of the register record point at the start of the memory
    // records; the named values after the register record must still be read.
    const uint32_t rec = Get32(bytes, EntryAt(EntryOf(bytes, "SN")) + 4);
    const uint32_t mem = Get32(bytes, EntryAt(EntryOf(bytes, "MI")) + 4);
    Put16(bytes, rec + 24, 2);
    Put32(bytes, rec + 36, mem);
    CDevFileInfo info;
    info.Load(dir.write("sub.q3v", bytes));
    ASSERT_EQ(info.GetStatus(), 0);
    const auto& sn = info.GetSection(CDevFileInfo::kSN);
    ASSERT_EQ(sn.size(), 1u);
    ASSERT_EQ(sn[0].subRecords.size(), 2u);
    // The sub-records are 4 bytes each and lie side by side, so the second one starts at mem + 4.
    EXPECT_EQ(Bytes(sn[0].subRecords[1].begin(), sn[0].subRecords[1].end()),
              bytes.substr(mem + 4, 4));
    ASSERT_EQ(info.GetSection(CDevFileInfo::kVN).size(), 1u);
    // The name is 12 characters long, so the comparison stops before any terminator.
    EXPECT_EQ(std::memcmp(info.GetSection(CDevFileInfo::kVN)[0].bytes.data(), "OPTION_BYTES", 12),
              0);
}

// One object is loaded three times. The last file fails at its first byte, before the directory is
// read, so the zero counts show that the records of the good load were cleared.
TEST(DevFileInfo, AFailedLoadLeavesNothingForTheNext) {
    platform::testing::ScratchDir dir;
    CDevFileInfo info;
    info.Load(dir / "missing.q3v");
    EXPECT_EQ(info.GetStatus(), 2);
    const std::string good = dir.write("good.q3v", BuildDevice(dir, 530));
    info.Load(good);
    EXPECT_EQ(info.GetStatus(), 0);
    Bytes bad = testing::Slurp(good);
    bad[0] = 0;
    info.Load(dir.write("bad.q3v", bad));
    EXPECT_EQ(info.GetStatus(), 1);
    EXPECT_EQ(info.GetMemoryCount(), 0);
    EXPECT_EQ(info.GetDirCount(), 0);
}

// Status 4 comes after the check of the first byte, so these samples pass as device files and are
// refused for their format alone.
TEST(DevFileInfo, StagedSampleDevicesHaveAnOlderFormat) {
    int seen = 0;
    for (const auto& e : std::filesystem::directory_iterator(Q3V_STAGE_DEV)) {
        if (e.path().extension() != ".q3v") continue;
        SCOPED_TRACE(e.path().string());
        CDevFileInfo info;
        info.Load(e.path().string());
        EXPECT_EQ(info.GetStatus(), 4);
        ++seen;
    }
    // Without this the test would pass on a directory that holds no device files.
    EXPECT_GT(seen, 0);
}

} // namespace
} // namespace q3v::ide
