/*
 * Checks how text is told apart as UTF-8 or CP932 and what EnsureUtf8File does to the file on
 * disk. The same CP932 sample goes through the three outcomes that matter: rewritten with a
 * backup, converted in memory for a read-only file, and converted in memory for a foreign
 * extension.
 */
#include "ide/project/file_encoding.h"
#include "ide/project/testing/files.h"
#include "ide/project/project_ini.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

using testing::Slurp;

// "表示" in CP932: its second byte is '\'.
const std::string kCp932 = "[S]\r\nK=\x95\x5c\x8e\xa6\r\n";

TEST(FileEncoding, TellsUtf8FromCp932) {
    EXPECT_TRUE(IsUtf8Text("plain ascii\r\n"));
    EXPECT_TRUE(IsUtf8Text("表示"));
    EXPECT_FALSE(IsUtf8Text(kCp932));
    // E8 A1 opens a three-byte sequence whose last byte is absent.
    EXPECT_FALSE(IsUtf8Text("cut \xe8\xa1")); // a sequence cut by the end
    EXPECT_EQ(Cp932ToUtf8(kCp932), "[S]\r\nK=表示\r\n");
}

TEST(FileEncoding, AnEarlierBackupIsNeverOverwritten) {
    platform::testing::ScratchDir dir;
    std::string p = dir / "p.prj";
    std::ofstream(p, std::ios::binary) << kCp932;
    std::ofstream(p + ".bak", std::ios::binary) << "older";
    Utf8Result r = EnsureUtf8File(p);
    ASSERT_EQ(r.check, Utf8Check::rewritten);
    // "p.prj.bak" is taken, so FirstFreeName goes on to the first numbered name.
    EXPECT_EQ(r.backup, p + ".bak.1");
    EXPECT_EQ(Slurp(p + ".bak"), "older");
    EXPECT_EQ(Slurp(p + ".bak.1"), kCp932);
    EXPECT_EQ(Slurp(p), "[S]\r\nK=表示\r\n");
    // The file is now valid UTF-8, so the second call returns before making another backup.
    EXPECT_EQ(EnsureUtf8File(p).check, Utf8Check::utf8); // once only
}

TEST(FileEncoding, AReadOnlyFileIsReadConvertedAndLeftAlone) {
    platform::testing::ScratchDir dir;
    std::string p = dir / "p.prw";
    std::ofstream(p, std::ios::binary) << kCp932;
    ::chmod(p.c_str(), 0444);
    CIniText text;
    // LoadIni must deliver the converted text although the file keeps its CP932 bytes.
    ASSERT_EQ(LoadIni(text, p), IniLoad::ok);
    EXPECT_EQ(IniGetString(text, "S", "K"), "表示");
    EXPECT_EQ(Slurp(p), kCp932);
    EXPECT_FALSE(std::filesystem::exists(p + ".bak"));
}

TEST(FileEncoding, OnlyTheEnvironmentsOwnFilesAreRewritten) {
    platform::testing::ScratchDir dir;
    // The extension is not among the four that EnsureUtf8File may rewrite.
    std::string p = dir / "notes.txt";
    std::ofstream(p, std::ios::binary) << kCp932;
    Utf8Result r = EnsureUtf8File(p);
    EXPECT_EQ(r.check, Utf8Check::converted);
    EXPECT_EQ(r.converted, "[S]\r\nK=表示\r\n");
    EXPECT_EQ(Slurp(p), kCp932);
    EXPECT_FALSE(std::filesystem::exists(p + ".bak"));
}

} // namespace
} // namespace q3v::ide
