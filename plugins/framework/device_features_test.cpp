// The device facts every plug-in reads from the project's device file.
#include "plugins/framework/device_features.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

using namespace q3v;
using plugin::DeviceFeatures;

namespace {

formats::SfrName Register(const char* name) {
    formats::SfrName s;
    s.name = name;
    return s;
}

// Registers, named values, a bank record and a debug record, written in the order MI SN VN
// BS CG EV (records follow the directory in that order).
formats::DeviceFile Device(std::vector<formats::BankRecord> banks) {
    formats::DeviceFile d;
    d.header.chip_name = "Q3V0T1";
    d.memory = {{0, 0x3FFF, formats::mi::rom, 0, 0}};
    d.sfrs = {Register("P0"), Register("SDR0"), Register("SDR01")};
    d.values = {{"SECURITY_ID", {0x85, 0x0A80, 0, 0}}};
    d.banks = std::move(banks);
    formats::DebugRecord e;
    e.bytes = {0, 1, 0, 0, 0, 0, 0, 0};
    d.debug = {e};
    return d;
}

std::string Bytes(const formats::DeviceFile& d) {
    const auto b = formats::build_device_file(d);
    return std::string(b.begin(), b.end());
}

TEST(DeviceFeatures, NamesAreMatchedExactly) {
    platform::testing::ScratchDir dir;
    DeviceFeatures f;
    ASSERT_TRUE(f.Load(dir.write("d.q3v", Bytes(Device({{0x8000, 0x9FFF, 1, 0x9FFF}})))));
    EXPECT_TRUE(f.HasRegister("SDR0"));
    EXPECT_FALSE(f.HasRegister("SDR")); // a prefix of a register is no register
    EXPECT_FALSE(f.HasRegister("sdr0"));
    EXPECT_TRUE(f.HasNamedValue("SECURITY_ID"));
    EXPECT_FALSE(f.HasNamedValue("OPTION_BYTES"));
    ASSERT_EQ(f.debug_records().size(), 1u);
    EXPECT_TRUE(f.debug_records()[0].on_chip_debug());
}

TEST(DeviceFeatures, BankedIsTheFirstBankRecordsBankByte) {
    struct {
        const char* what;
        std::vector<formats::BankRecord> banks;
        bool banked;
    } cases[] = {
        {"no bank record", {}, false},
        {"bank byte 1: two banks", {{0x8000, 0x9FFF, 1, 0x9FFF}}, true},
        {"bank byte 0", {{0x8000, 0x9FFF, 0, 0x9FFF}}, false},
        // Only the low byte of the word is the bank byte.
        {"bank byte 0, higher bytes set", {{0x8000, 0x9FFF, 0x100, 0x9FFF}}, false},
        {"the first record counts, not the last", {{0, 0, 0, 0}, {0x8000, 0x9FFF, 3, 0}}, false},
        {"a later record without banks", {{0x8000, 0x9FFF, 2, 0}, {0, 0, 0, 0}}, true},
    };
    platform::testing::ScratchDir dir;
    for (const auto& c : cases) {
        DeviceFeatures f;
        ASSERT_TRUE(f.Load(dir.write("d.q3v", Bytes(Device(c.banks))))) << c.what;
        EXPECT_EQ(f.HasBanks(), c.banked) << c.what;
        EXPECT_EQ(f.HasFunctionInfoSupport(), c.banked) << c.what;
        EXPECT_EQ(f.first_bank().has_value(), !c.banks.empty()) << c.what;
    }
}

TEST(DeviceFeatures, TruncatedAndMissingFilesHaveNoFeatures) {
    platform::testing::ScratchDir dir;
    const std::string full = Bytes(Device({{0x8000, 0x9FFF, 1, 0x9FFF}}));
    DeviceFeatures f;
    // Cut inside the last (debug) records: the entries before it stay readable.
    ASSERT_TRUE(f.Load(dir.write("d.q3v", full.substr(0, full.size() - 3))));
    EXPECT_TRUE(f.HasRegister("SDR0"));
    EXPECT_TRUE(f.HasBanks());
    EXPECT_TRUE(f.debug_records().empty());
    // Cut right behind the directory: every record lies past the end.
    const size_t header_and_directory = formats::kContainerHeaderSize + 5 * formats::kDirEntrySize;
    ASSERT_TRUE(f.Load(dir.write("d.q3v", full.substr(0, header_and_directory))));
    EXPECT_FALSE(f.HasRegister("SDR0"));
    EXPECT_FALSE(f.HasNamedValue("SECURITY_ID"));
    EXPECT_FALSE(f.HasBanks());
    EXPECT_FALSE(f.first_bank().has_value());
    // Too short for a header, a directory past the end, no file, no name: nothing at all,
    // and nothing left of the earlier load.
    ASSERT_TRUE(f.Load(dir.write("d.q3v", full)));
    for (const std::string& path :
         {dir.write("short.q3v", full.substr(0, 40)), dir.write("dir.q3v", full.substr(0, 90)),
          dir / "missing.q3v", std::string(), dir.path()}) {
        EXPECT_FALSE(f.Load(path)) << path;
        EXPECT_FALSE(f.loaded());
        EXPECT_FALSE(f.HasRegister("SDR0")) << path;
        EXPECT_FALSE(f.HasBanks()) << path;
    }
}

} // namespace
