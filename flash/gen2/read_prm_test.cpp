// The second generation's PRRReadPRM reads its own dialect of the parameter file.
#include "flash/common/pmt.h"
#include "flash/include/flashbridge.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace q3v::flash {
namespace {

TEST(Gen2ReadPrm, OlderFileWithoutDeviceExtensionAndWithoutBlocks) {
    platform::testing::ScratchDir dir;
    auto write = [&](const std::string& name, const std::string& text) {
        std::string p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    };
    const std::string head = "[BrennixParameterFile]\r\nFNAME F 0412 X\r\n";
    const std::string ident = "PMT 01 10 00 10 7F 01 7F 7F 04 41 42\r\n"; // end 0x13FFF
    PrmRecord* r = PRRReadPRM(write("a.prm", head + "BLKNUM 1\r\nBLK 0 FFFF\r\n" + ident).c_str(), nullptr);
    ASSERT_TRUE(r);
    auto id = pmt_identity(r->prc[0]);
    EXPECT_EQ(id.device_extension, 0);
    EXPECT_EQ(id.end_address, 0x13FFFu);
    EXPECT_EQ(id.name, "AB");
    EXPECT_EQ(r->flags, PRR_FLAG_ADDRESS_RANGE);
    PRRFreePRM(r);
    EXPECT_EQ(PRRReadPRM(write("b.prm", head + "BLKNUM 0\r\n" + ident).c_str(), nullptr), nullptr);
    EXPECT_EQ(PRRReadPRM(write("c.prm", head + ident).c_str(), nullptr), nullptr);
}

} // namespace
} // namespace q3v::flash
