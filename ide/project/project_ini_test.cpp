/*
 * Runs the ini functions against real files in a scratch folder: a text is written, loaded through
 * LoadIni, changed, and compared as a whole or key by key. Saving is checked by loading the file
 * again, including after saves that must fail. IniIndex is tested against IniGet as its reference,
 * over texts with awkward headers, keys and line ends.
 */
#include "ide/project/project_ini.h"
#include "ide/project/project_paths.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

// Each call rewrites the same t.prj, so a second call in a test replaces the first file. A failed
// load is recorded but does not stop the test.
CIniText Loaded(const platform::testing::ScratchDir& dir, const std::string& bytes) {
    CIniText t;
    EXPECT_EQ(LoadIni(t, dir.write("t.prj", bytes)), IniLoad::ok);
    return t;
}

TEST(ProjectIni, KeysGoAfterTheLastKeyOfTheirSectionAndOtherLinesStay) {
    platform::testing::ScratchDir dir;
    // Mixes LF, CR and CR LF on purpose; the text expected below has CR LF throughout, since
    // LoadIni evens out the line ends.
    CIniText t = Loaded(dir, "; head\n[A]\r\nk=1\r\n\r\n[B]\rx=2\r\n");
    // Lands after k=1 but before the blank line that closes [A].
    IniSet(t, "A", "n", "new");
    IniSet(t, "C", "c", "3");
    IniSet(t, "B", "x", "changed");
    EXPECT_EQ(t.text(), "; head\r\n[A]\r\nk=1\r\nn=new\r\n\r\n[B]\r\nx=changed\r\n[C]\r\nc=3\r\n");
    EXPECT_EQ(IniGetString(t, "A", "k"), "1");
    EXPECT_FALSE(IniGet(t, "a", "k")); // names are exact
    EXPECT_EQ(IniGetString(t, "A", "K", "dflt"), "dflt");
    EXPECT_EQ(IniGet(t, "B", "x"), "changed");
    // The blank line goes with its section, while [B] keeps its header after losing its only key.
    IniRemoveSection(t, "A");
    IniRemoveKey(t, "B", "x");
    EXPECT_EQ(t.text(), "; head\r\n[B]\r\n[C]\r\nc=3\r\n");
    IniSet(t, "C", "bad", "two\r\nlines"); // would inject a line: refused
    EXPECT_EQ(t.text(), "; head\r\n[B]\r\n[C]\r\nc=3\r\n");
}

TEST(ProjectIni, ValuesKeepEqualsSignsAndBlanks) {
    platform::testing::ScratchDir dir;
    CIniText t = Loaded(dir, "[S]\nCmd= a=b \nEmpty=\n");
    // Only the first "=" splits the line, and blanks on both sides of the value stay.
    EXPECT_EQ(IniGetString(t, "S", "Cmd"), " a=b ");
    // A key with nothing after "=" is present with an empty value, not missing.
    EXPECT_EQ(IniGet(t, "S", "Empty"), "");
}

TEST(ProjectIni, BinaryAndTruncatedInputLoadsWithoutHarm) {
    platform::testing::ScratchDir dir;
    std::string junk;
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>(((i * 131) & 0xFF) | 1); // no zero byte: it would end the text
    // Bytes that are not text fail to load and stay exactly as they were.
    CIniText binary;
    EXPECT_EQ(LoadIni(binary, dir.write("t.prj", junk)), IniLoad::failed);
    std::string after;
    ReadWholeFile(dir / "t.prj", after);
    EXPECT_EQ(after, junk);
    EXPECT_FALSE(std::filesystem::exists(dir / "t.prj.bak"));
    // A header without "]" heads no section, and a line without "=" holds no key.
    CIniText t = Loaded(dir, "[Unclosed\nkey");
    EXPECT_FALSE(IniGet(t, "Unclosed", "key"));
    t = Loaded(dir, std::string(100000, 'x') + "=1");
    // 100000 letters, two for "=1" and two for the CR LF added on loading.
    EXPECT_EQ(t.text().size(), 100004u);
}

TEST(ProjectIni, MissingFileLoadsEmptyAndAFailedSaveLeavesTheOldFileWhole) {
    platform::testing::ScratchDir dir;
    CIniText t;
    EXPECT_EQ(LoadIni(t, dir / "none.prw"), IniLoad::missing);
    EXPECT_EQ(t.text(), "");
    std::filesystem::create_directories(dir / "d.prw");
    // The path exists, so the answer is failed, not missing; callers may treat a missing file as a
    // new one.
    EXPECT_EQ(LoadIni(t, dir / "d.prw"), IniLoad::failed);
    std::string path = dir.write("w.prw", "[System]\r\nSystem1=G\r\n");
    // t was never loaded from w.prw, so H exists only in memory while the file still holds G.
    IniSet(t, "System", "System1", "H");
    ::chmod(path.c_str(), 0444);
    // The check looks at the owner's write bit, not the caller's rights, so it holds for a
    // privileged user too.
    EXPECT_TRUE(IsReadOnlyFile(path));
    EXPECT_FALSE(SaveIni(t, path));
    ::chmod(path.c_str(), 0644);
    // A folder in the file's place: the rename fails and no temporary stays behind.
    EXPECT_FALSE(SaveIni(t, dir / "d.prw"));
    EXPECT_EQ(dir.listing(), "d.prw\nw.prw\n");
    CIniText back;
    ASSERT_EQ(LoadIni(back, path), IniLoad::ok);
    EXPECT_EQ(IniGetString(back, "System", "System1"), "G");
    EXPECT_TRUE(SaveIni(t, path));
    LoadIni(back, path);
    EXPECT_EQ(IniGetString(back, "System", "System1"), "H");
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

// The one-pass index answers exactly as the key-by-key reader does.
TEST(IniIndexTest, AnswersAsIniGet) {
    platform::testing::ScratchDir dir;
    // Covers repeated keys and sections, where the first wins; "[A]x" and "[ not a header", which
    // end a section without heading one; keys before any header; an empty section name and key;
    // and a last header without a line break.
    const char* texts[] = {
        "[A]\r\nk=1\r\nk=2\r\n[B]\nx=\n[A]\r\nk=3\r\nz=4\r\n",
        "[A]x\r\nk=1\r\n[A]\rk=2\r[ not a header\r\nk=3\r\n",
        "k=0\r\n[]\r\n=e\r\nk=a=b\r\n\r\n\r\n[C]",
        "[S]\n\n\nkey with blanks = v \n[T]\r\n\r\nk\r\n",
    };
    // "Z" occurs in no text, so a missing section is compared as well.
    const char* sections[] = {"A", "B", "", "S", "T", "C", "Z"};
    // "key" is only the start of "key with blanks " and must not match it.
    const char* keys[] = {"k", "x", "z", "", "key with blanks ", "key"};
    for (const char* t : texts) {
        dir.write("f.ini", t);
        CIniText text;
        ASSERT_EQ(LoadIni(text, dir / "f.ini"), IniLoad::ok);
        IniIndex index(text);
        for (const char* s : sections)
            for (const char* k : keys) {
                auto want = IniGet(text, s, k);
                auto got = index.Get(s, k);
                // Presence is asserted first because the values are dereferenced below.
                ASSERT_EQ(want.has_value(), got.has_value()) << t << " [" << s << "] " << k;
                if (want) {
                    EXPECT_EQ(*want, std::string(*got)) << t << " [" << s << "] " << k;
                }
            }
    }
}

TEST(IniIndexTest, SectionTextLeavesOutWhatWouldBreakALine) {
    // Only a=1 survives: b's value holds a line break, "c=d" would split at the wrong place, and
    // "[e" would open like a header.
    EXPECT_EQ(SectionText("S", {{"a", "1"}, {"b", "x\ny"}, {"c=d", "2"}, {"[e", "3"}}),
              "[S]\r\na=1\r\n");
    // A bad section name drops the whole section, good keys included.
    EXPECT_EQ(SectionText("S]", {{"a", "1"}}), "");
    // No keys means no header either.
    EXPECT_EQ(SectionText("S", {}), "");
}

} // namespace
} // namespace q3v::ide
