// ProjectText keeps CIniText's rules: the same look-ups and the same section rewrites.
#include "plugins/framework/project_text.h"

#include "ui/core/ini_text.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using q3v::plugin::ProjectText;

namespace {

struct Case {
    const char* text;
    const char* section;
    const char* key;
};

const Case kCases[] = {
    {"[A]\r\nk=1\r\n[B]\r\nk=2\r\n", "B", "k"},
    {"[A] \r\nk=1\r\n", "A", "k"},          // a blank after ']' hides the section
    {"[a]\r\nk=1\r\n", "A", "k"},           // case counts
    {"[A]\r\nk =1\r\nk=2\r\n", "A", "k"},   // "k =" is not the key k
    {"pre\r\n[A]\r\nk=1", "A", "k"},        // no break at the end
    {"[A]\r\nk=1\r\n\r\n[B]\r\nj=2\r\n", "A", "j"},
    {"[A]\r\nk=1\r\n[A]\r\nk=2\r\n", "A", "k"}, // the first of two wins
    {"[A]\nk=1\nm=\n", "A", "m"},
    {"[A]\rk=1\r", "A", "k"},
    {"[A]", "A", "k"},                      // a header on the last line has no keys
    {"", "A", "k"},
    {"[A]\r\nK=1\r\n", "A", "k"},
};

TEST(ProjectText, LooksUpAsCIniTextDoes) {
    for (const Case& c : kCases) {
        CIniText ini;
        ini.SetText(c.text);
        ProjectText p;
        p.SetText(c.text);
        const std::string want = ini.GetKey(c.section, c.key, "@NoEntry");
        const auto got = p.Get(c.section, c.key);
        EXPECT_EQ(got.value_or("@NoEntry"), want) << c.text;
        EXPECT_EQ(p.Text(), c.text);
    }
}

TEST(ProjectText, RewritesASectionInPlace) {
    struct {
        const char* text;
        const char* after;
    } cases[] = {
        {"[A]\r\nk=1\r\n[B]\r\nk=2\r\n", "[A]\r\nx=1\r\n[B]\r\nk=2\r\n"},
        {"[B]\r\nk=2\r\n", "[B]\r\nk=2\r\n[A]\r\nx=1\r\n"},
        {"[B]\r\nk=2", "[B]\r\nk=2\r\n[A]\r\nx=1\r\n"}, // a break before the new section
        {"[A]\r\nk=1\r\n\r\n[B]\r\n", "[A]\r\nx=1\r\n\r\n[B]\r\n"},
        {"[A]\nk=1", "[A]\r\nx=1\r\n"},
        {"[A]\r\nk=1\r\n[C]\r\n[A]\r\nk=2\r\n", "[A]\r\nx=1\r\n[C]\r\n"}, // once
        {"[A] \r\nk=1\r\n", "[A] \r\nk=1\r\n[A]\r\nx=1\r\n"},
        {"", "[A]\r\nx=1\r\n"},
        // A header on the last line is rewritten where it stands: a second section of the
        // name after it would be hidden by it once the file is read again.
        {"[A]", "[A]\r\nx=1\r\n"},
        {"[B]\r\nk=2\r\n[A]", "[B]\r\nk=2\r\n[A]\r\nx=1\r\n"},
    };
    for (const auto& c : cases) {
        ProjectText p;
        p.SetText(c.text);
        ASSERT_TRUE(p.ReplaceSection("A", {{"x", "1"}}));
        EXPECT_EQ(p.Text(), c.after) << c.text;
        EXPECT_EQ(p.Get("A", "x").value_or("?"), "1");
    }
    // A deleted section is gone with its empty lines; a later one of the name is then found.
    ProjectText p;
    p.SetText("[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n[A]\r\nk=3\r\n");
    p.DeleteSection("A");
    EXPECT_EQ(p.Get("A", "k").value_or("?"), "3");
    EXPECT_EQ(p.Text(), "[B]\r\nk=2\r\n[A]\r\nk=3\r\n");
}

TEST(ProjectText, AFileThatMarksItsEndKeepsItsClosingSectionLast) {
    // The sections a plug-in adds or rewrites go before the closing section; a text without
    // the key treats a "[FileEnd]" section as any other.
    const char* sealed = "[VorazorOvazeri]\r\nFileEnd=1\r\n[B]\r\nk=2\r\n[FileEnd]\r\n";
    struct {
        const char* text;
        const char* section;
        const char* after;
    } cases[] = {
        {sealed, "A", "[VorazorOvazeri]\r\nFileEnd=1\r\n[B]\r\nk=2\r\n[A]\r\nx=1\r\n[FileEnd]\r\n"},
        {sealed, "B", "[VorazorOvazeri]\r\nFileEnd=1\r\n[B]\r\nx=1\r\n[FileEnd]\r\n"},
        {"[VorazorOvazeri]\r\nFileEnd=1\r\n[FileEnd]", "A", "[VorazorOvazeri]\r\nFileEnd=1\r\n[A]\r\nx=1\r\n[FileEnd]\r\n"},
        {"[VorazorOvazeri]\r\n[FileEnd]\r\n", "A", "[VorazorOvazeri]\r\n[FileEnd]\r\n[A]\r\nx=1\r\n"},
    };
    for (const auto& c : cases) {
        ProjectText p;
        p.SetText(c.text);
        ASSERT_TRUE(p.ReplaceSection(c.section, {{"x", "1"}}));
        EXPECT_EQ(p.Text(), c.after) << c.text << c.section;
    }
    ProjectText p;
    p.SetText(sealed);
    ASSERT_TRUE(p.AppendSection("A", {{"x", "1"}}));
    ASSERT_TRUE(p.AppendSection("C", {}));
    EXPECT_EQ(p.Text(), "[VorazorOvazeri]\r\nFileEnd=1\r\n[B]\r\nk=2\r\n[A]\r\nx=1\r\n[C]\r\n[FileEnd]\r\n");
    q3v::platform::testing::ScratchDir d;
    ASSERT_TRUE(p.Save(d / "p.prj"));
    ProjectText back;
    ASSERT_TRUE(back.Load(d / "p.prj"));
    EXPECT_EQ(back.Text(), p.Text());
}

TEST(ProjectText, RefusesTextsThatBreakLines) {
    ProjectText p;
    p.SetText("[A]\r\nk=1\r\n");
    EXPECT_FALSE(p.AppendSection("B", {{"k", "a\r\nb"}}));
    EXPECT_FALSE(p.AppendSection("B]", {{"k", "1"}}));
    EXPECT_FALSE(p.AppendSection("B", {{"k=", "1"}}));
    EXPECT_EQ(p.Text(), "[A]\r\nk=1\r\n");
    EXPECT_FALSE(p.changed());
}

TEST(ProjectText, SavesOnceAndLeavesAReadOnlyFileAlone) {
    q3v::platform::testing::ScratchDir d;
    ProjectText p;
    const std::string missing = d / "new.prj";
    ASSERT_TRUE(p.Load(missing)); // a missing file reads as empty
    EXPECT_EQ(p.Text(), "");
    p.AppendSection("S", {{"k", "v"}});
    ASSERT_TRUE(p.Save(missing)); // and the first write creates it
    ProjectText back;
    ASSERT_TRUE(back.Load(missing));
    EXPECT_EQ(back.Text(), "[S]\r\nk=v\r\n");
    ::chmod(missing.c_str(), 0444);
    back.AppendSection("T", {{"k", "v"}});
    EXPECT_FALSE(back.Save(missing)); // even for root: no write bit is read-only
    ProjectText again;
    ASSERT_TRUE(again.Load(missing));
    EXPECT_EQ(again.Text(), "[S]\r\nk=v\r\n");
    EXPECT_FALSE(p.Save(d / "no/such/folder.prj"));
}

TEST(ProjectText, ReloadTakesEveryChangeOfTheFile) {
    q3v::platform::testing::ScratchDir d;
    const std::string path = d / "p.prj";
    ProjectText p;
    d.write("p.prj", "[A]\r\nk=1\r\n");
    ASSERT_TRUE(p.Reload(path));
    EXPECT_EQ(p.Get("A", "k").value_or(""), "1");
    ASSERT_TRUE(p.Reload(path)); // the same text again
    EXPECT_EQ(p.Get("A", "k").value_or(""), "1");
    // A change of the same length, and one that adds a section.
    d.write("p.prj", "[A]\r\nk=2\r\n");
    ASSERT_TRUE(p.Reload(path));
    EXPECT_EQ(p.Get("A", "k").value_or(""), "2");
    d.write("p.prj", "[A]\r\nk=2\r\n[B]\r\nj=3\r\n");
    ASSERT_TRUE(p.Reload(path));
    EXPECT_EQ(p.Get("B", "j").value_or(""), "3");
    // What was changed here gives way to the file, whose text is unchanged.
    p.DeleteSection("B");
    p.ReplaceSection("A", {{"k", "9"}});
    ASSERT_TRUE(p.Reload(path));
    EXPECT_EQ(p.Text(), "[A]\r\nk=2\r\n[B]\r\nj=3\r\n");
    EXPECT_FALSE(p.changed());
    // A text set here is no read of the file.
    p.SetText("[A]\r\nk=5\r\n");
    ASSERT_TRUE(p.Reload(path));
    EXPECT_EQ(p.Get("A", "k").value_or(""), "2");
    // A file that cannot be read; a missing one reads as empty.
    ::chmod(path.c_str(), 0);
    if (::access(path.c_str(), R_OK) != 0) { // root reads it all the same
        EXPECT_FALSE(p.Reload(path));
    }
    ::chmod(path.c_str(), 0644);
    ASSERT_TRUE(p.Reload(d / "none.prj"));
    EXPECT_EQ(p.Text(), "");
}

} // namespace
