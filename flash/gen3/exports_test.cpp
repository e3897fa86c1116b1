// The file exports: parameter files, their checksum against a record or the last parse,
// the support check and the log line.
#include "flash/common/prm_fixture_for_tests.h"
#include "flash/include/flashbridge.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace q3v::flash {
namespace {

class FileExports : public ::testing::Test {
  protected:
    std::string write(const std::string& name, const std::string& text) {
        std::string p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    platform::testing::ScratchDir dir_;
};

TEST_F(FileExports, ChecksumAgainstTheRecordOrTheLastParse) {
    const std::string a = write("a.prm", testing::with_checksum(testing::device_prc(0, "10 7F 04 FE 7F 7F 00", "41")));
    const std::string b = write("b.prm", testing::with_checksum(testing::device_prc(0, "10 7F 04 7C 7F 7F 00", "42")));
    PrmRecord* ra = PRRReadPRM(a.c_str(), nullptr);
    PrmRecord* rb = PRRReadPRM(b.c_str(), nullptr);
    ASSERT_TRUE(ra);
    ASSERT_TRUE(rb);
    EXPECT_EQ(PRRChecksumPRM(a.c_str(), ra), 1);
    EXPECT_EQ(PRRChecksumPRM(b.c_str(), rb), 1);
    EXPECT_EQ(PRRChecksumPRM(a.c_str(), rb), 0);
    EXPECT_EQ(PRRChecksumPRM(b.c_str(), nullptr), 1) << "b was parsed last";
    EXPECT_EQ(PRRChecksumPRM(a.c_str(), nullptr), 0);
    // A changed character before the section breaks the checksum.
    std::ifstream in(a, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string changed = s.str();
    changed[changed.find("0B 00")] = '1';
    EXPECT_EQ(PRRChecksumPRM(write("c.prm", changed).c_str(), ra), 0);
    EXPECT_EQ(PRRChecksumPRM((dir_ / "missing.prm").c_str(), ra), 0);
    EXPECT_EQ(PRRSupportCheckPRM(ra), 1);
    EXPECT_EQ(PRRSupportCheckPRM(rb), 1);
    EXPECT_EQ(PRRSupportCheckPRM(nullptr), 0);
    PRRFreePRM(ra);
    PRRFreePRM(rb);
    PRRFreePRM(nullptr);
    EXPECT_EQ(PRRReadPRM((dir_ / "missing.prm").c_str(), nullptr), nullptr);
    EXPECT_EQ(PRRReadPRM(nullptr, nullptr), nullptr);
}

TEST_F(FileExports, SupportNeedsEveryEntryOfTheFastKind) {
    std::string text = testing::device_prc(0, "10 7F 04 FE 7F 7F 00", "41") +
                       testing::device_prc(1, "10 7F 02 FE 7F 7F 00", "41");
    PrmRecord* r = PRRReadPRM(write("d.prm", text).c_str(), nullptr);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->prc_count, 2u);
    EXPECT_EQ(PRRSupportCheckPRM(r), 0);
    PRRFreePRM(r);
}

TEST_F(FileExports, LogWriteAppendsAtMost255Characters) {
    const std::string log = dir_ / "flash.log";
    PRRLogWrite(log.c_str(), "%s %d\n", "first", 1);
    PRRLogWrite(log.c_str(), "%s", std::string(400, 'x').c_str());
    PRRLogWrite(nullptr, "%s", "nowhere");
    PRRLogWrite((dir_ / "no/such/folder/x.log").c_str(), "%s", "nowhere");
    std::ifstream in(log);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "first 1\n" + std::string(255, 'x'));
}

} // namespace
} // namespace q3v::flash
