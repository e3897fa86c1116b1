/*
 * Checks the text form after edits, the parsing of odd input, and loading and saving against real
 * files in a scratch folder.
 */
#include "ide/project/ini_text.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

TEST(IniText, KeysGoAfterTheLastKeyOfTheirSectionAndOtherLinesStay) {
    IniText t;
    // Three kinds of line end are mixed here, LF, CR LF and a lone CR; the expected texts have CR
    // LF throughout.
    t.Parse("; head\n[A]\r\nk=1\r\n\r\n[B]\rx=2\r\n");
    t.Set("A", "n", "new");
    t.Set("C", "c", "3");
    t.Set("B", "x", "changed");
    EXPECT_EQ(t.Text(), "; head\r\n[A]\r\nk=1\r\nn=new\r\n\r\n[B]\r\nx=changed\r\n[C]\r\nc=3\r\n");
    EXPECT_EQ(t.GetString("A", "k"), "1");
    EXPECT_FALSE(t.Get("a", "k")); // names are exact
    EXPECT_EQ(t.GetString("A", "K", "dflt"), "dflt");
    t.RemoveSection("A");
    t.RemoveKey("B", "x");
    // The blank line that closed section A went with it, and B keeps its header although its last
    // key is gone.
    EXPECT_EQ(t.Text(), "; head\r\n[B]\r\n[C]\r\nc=3\r\n");
}

TEST(IniText, ValuesKeepEqualsSignsAndBlanks) {
    IniText t;
    t.Parse("[S]\nCmd= a=b \n");
    EXPECT_EQ(t.GetString("S", "Cmd"), " a=b ");
}

TEST(IniText, BinaryAndTruncatedInputParsesWithoutHarm) {
    std::string junk;
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 131) & 0xFF);
    IniText t;
    t.Parse(junk);
    t.Parse("[Unclosed\nkey");
    // "[Unclosed" has no ']' and "key" no '=', so neither a section nor a key exists.
    EXPECT_FALSE(t.Get("Unclosed", "key"));
    t.Parse(std::string(100000, 'x') + "=1");
    // 100,000 characters, "=1" and the added CR LF make 100,004.
    EXPECT_EQ(t.Text().size(), 100004u);
}

TEST(IniText, MissingFileLoadsEmptyAndAFailedSaveLeavesTheOldFileWhole) {
    platform::testing::ScratchDir dir;
    IniText t;
    EXPECT_EQ(t.Load(dir / "none.prw"), IniText::LoadResult::missing);
    EXPECT_EQ(t.Text(), "");
    std::string path = dir.write("w.prw", "[System]\r\nSystem1=G\r\n");
    t.Set("System", "System1", "H");
    ::chmod(path.c_str(), 0444);
    EXPECT_TRUE(IsReadOnlyFile(path));
    EXPECT_FALSE(t.Save(path));
    ::chmod(path.c_str(), 0644);
    // A folder in the file's place: the rename fails and no temporary stays behind.
    std::filesystem::create_directories(dir / "d.prw");
    // A folder does not count as a read-only file, so Save gets as far as the rename.
    EXPECT_FALSE(t.Save(dir / "d.prw"));
    EXPECT_EQ(dir.listing(), "d.prw\nw.prw\n");
    IniText back;
    ASSERT_EQ(back.Load(path), IniText::LoadResult::ok);
    // The failed saves changed neither the file, which still has "G", nor `t`, whose "H" the next
    // save writes.
    EXPECT_EQ(back.GetString("System", "System1"), "G");
    EXPECT_TRUE(t.Save(path));
    back.Load(path);
    EXPECT_EQ(back.GetString("System", "System1"), "H");
}

} // namespace
} // namespace q3v::ide
