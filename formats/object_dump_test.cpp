#include <gtest/gtest.h>

#include <sstream>

#include "formats/dump.h"
#include "formats/library_file.h"
#include "formats/object_test_support.h"

namespace q3v::formats {
namespace {

using namespace testing;

TEST(ObjectDump, SmallModuleGolden) {
    ObjectModule m;
    m.time_stamp = 86400;
    m.flags = kFlagNoRelocations | kFlagNoLineRecords;
    m.optional.chip_code = 0x12;
    m.optional.tool.device_file = "dq3v.q3v";
    m.symbols = {SymbolEntry::symbol(".file", 0, kSectionDebug, 0, kClassFile, 1),
                 SymbolEntry::file_name_aux("x.asm"),
                 SymbolEntry::symbol("X", 0, kSectionDebug, 0, kClassModule)};
    std::ostringstream os;
    std::string err;
    ASSERT_TRUE(dump_object(written(m), os, err)) << err;
    EXPECT_EQ(os.str(), R"(object module
  magic                     0x1148
  time stamp                86400 (1970-01-02 00:00:00 UTC)
  flags                     0x0005 no-relocations no-line-records
  sections                  0
  symbol table offset       0x00000058
  symbol count              3
  optional header size      68
optional header
  chip code                 0x0012
  entry                     0x00000000
  format word               0x0100
  placement offset          0
  constant words            8 40 48
  device file               "dq3v.q3v"
  compiler version          0x0000
  preprocessor version      0x0000
  assembler version         0x0000
  linker version            0x0000
  device version            0x0000
  compiler diagnostics      0x0000
  preprocessor diagnostics  0x0000
  assembler diagnostics     0x0000
  linker diagnostics        0x0000
  flash start               0x0000
  flash option              0x0000
  name case                 1
  compiler value            0x00000000
line records 0
symbols 3
  [0] ".file" value 0x00000000 section -2 type 0x0000 class 103 aux 1 attribute 0x0000
  [1]   aux file "x.asm" 0x00000000 0x00000000 0x00000000 0x00000000 0x00000000
  [2] "X" value 0x00000000 section -2 type 0x0000 class 119 aux 0 attribute 0x0000
)");
}

TEST(ObjectDump, ShowsSectionsRecordsAndSymbols) {
    std::ostringstream os;
    std::string err;
    ASSERT_TRUE(dump_object(written(sample_object()), os, err)) << err;
    const std::string t = os.str();
    for (const char* line : {
             "section 3 \"BSEG\"\n",
             "  memory size               0x00030001 (1 bytes 3 bits)\n",
             "  placement                 kind 4 attribute 12 (SADDR)\n",
             "    block 1                 address 0x0000000B offset 0x0000000B length 2\n",
             "      000B  02 00\n",
             "    offset 0x0000000B type 0x0042 (kind 0x040 width 2 \"!addr16\") symbol 8 "
             "\"_extern\" addend 0x00000010\n",
             "  [2] address 0x0000000B line 12 kind 2\n",
             "  [1]   aux file \"a_long_source_name.asm\"",
             "  [4]   aux 0x00000011 0x00000000 0x00000000 0x00000000 0x99000000\n",
         })
        EXPECT_NE(t.find(line), std::string::npos) << line;
}

TEST(ObjectDump, UnreadableFilePrintsNothing) {
    std::vector<uint8_t> b = written(sample_object());
    b.resize(100);
    std::ostringstream os;
    std::string err;
    EXPECT_FALSE(dump_object(b, os, err));
    EXPECT_TRUE(os.str().empty());
    EXPECT_FALSE(err.empty());
    err.clear();
    EXPECT_FALSE(dump_library(b, os, err));
    EXPECT_TRUE(os.str().empty());
    EXPECT_NE(err.find("not a library"), std::string::npos);
}

TEST(ObjectDump, LibraryWithMembers) {
    std::vector<uint8_t> mod = written(sample_object());
    Library lib;
    lib.index_date = "5";
    lib.members.push_back({"a_long_module_name.rel", "-3", mod, 0, 0});
    lib.index.push_back({"_public_label", 0, false, 0});
    std::vector<uint8_t> b;
    ASSERT_FALSE(write_library(lib, b));
    std::ostringstream os;
    std::string err;
    ASSERT_TRUE(dump_library(b, os, err)) << err;
    const std::string t = os.str();
    EXPECT_EQ(t.rfind("library\n", 0), 0u);
    EXPECT_NE(t.find("    [1] \"a_long_module_name.rel\" member 0 at 0x00000078 (member name)\n"),
              std::string::npos);
    EXPECT_NE(t.find("  date                      \"-3\"\n"), std::string::npos);
    EXPECT_NE(t.find("\n  object module\n    magic                     0x1148\n"),
              std::string::npos);

    // A member that is no object module fails the whole dump.
    std::vector<uint8_t> junk(30, 0);
    lib.members[0].data = junk;
    lib.index.clear();
    ASSERT_FALSE(write_library(lib, b));
    std::ostringstream bad;
    EXPECT_FALSE(dump_library(b, bad, err));
    EXPECT_TRUE(bad.str().empty());
    EXPECT_EQ(err.rfind("member 0 \"a_long_module_name.rel\": ", 0), 0u);

    std::ostringstream empty;
    EXPECT_TRUE(dump_library({}, empty, err));
    EXPECT_EQ(empty.str(), "library (empty)\n");
}

} // namespace
} // namespace q3v::formats
