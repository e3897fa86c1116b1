/*
 * Tests CIniText mostly by comparing the complete text after each edit, so a stray change to any
 * other byte fails as well. Most tests write a small file into a ScratchDir and load it, so Load
 * is exercised along the way. The last test works on the file itself: replacement, mode, failed
 * saves and the read-only message.
 */
#include "ui/core/ini_text.h"

#include "platform/open_file.h"
#include "platform/scratch_dir_for_tests.h"
#include "tests/ini_fixtures/ini_cases.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using q3v::platform::testing::ScratchDir;
namespace fx = q3v::ini_fixtures;

// The marker sets an unreadable file apart from an empty one in the comparisons.
std::string text_of(const std::string& path) {
    std::string t;
    return q3v::platform::read_file_into(path, t) ? t : "<none>";
}

CIniText loaded(const ScratchDir& d, std::string_view text) {
    CIniText ini;
    EXPECT_EQ(ini.Load(d.write("f.ini", text).c_str()), 1);
    return ini;
}

TEST(IniText, ReadsTheSharedFixturesWithEveryLineEnd) {
    ScratchDir d;
    for (std::string_view end : {"\r\n", "\n", "\r"}) {
        // The same fixture is rewritten with each kind of line end; the values read must not
        // depend on it.
        const CIniText ini = loaded(d, fx::with_line_ends(fx::kCrLf, end));
        for (const auto& c : fx::kReadCases) {
            // "<d>" in the table marks a lookup that must fall back to the default.
            const std::string want = std::string(c.ini_text) == "<d>" ? "DEF" : c.ini_text;
            EXPECT_EQ(ini.GetKey(c.section, c.key, "DEF"), want) << c.section << "/" << c.key;
        }
    }
}

TEST(IniText, InsertionPointAndLineEnds) {
    ScratchDir d;
    CIniText ini = loaded(d, fx::kInsertBefore);
    ASSERT_EQ(ini.SetKey("A", "n", "3"), 1);
    EXPECT_EQ(ini.text(), fx::kInsertAfter); // the same place the profile writer picks
    ASSERT_EQ(ini.SetKey("B", "m", "4"), 1);  // the last section: at the end
    ASSERT_EQ(ini.SetKey("C", "c", "5"), 1);  // a new section at the end
    EXPECT_EQ(ini.text(), "[A]\r\na=1\r\nn=3\r\n\r\n[B]\r\nb=2\r\nm=4\r\n[C]\r\nc=5\r\n");
    // Existing LF breaks stay while added lines end in CR LF. The last line, "b=2", has no break,
    // so one is added before "m=4".
    CIniText lf = loaded(d, "[A]\na=1\n\n[B]\nb=2");
    ASSERT_EQ(lf.SetKey("A", "n", "3"), 1);
    ASSERT_EQ(lf.SetKey("B", "m", "4"), 1);
    EXPECT_EQ(lf.text(), "[A]\na=1\nn=3\r\n\n[B]\nb=2\r\nm=4\r\n");
    // With lone CRs, reading "b" afterwards shows that the mix of CR and CR LF still splits into
    // the right lines.
    CIniText cr = loaded(d, "[A]\ra=1\r[B]\rb=2\r");
    ASSERT_EQ(cr.SetKey("A", "n", "3"), 1);
    EXPECT_EQ(cr.text(), "[A]\ra=1\rn=3\r\n[B]\rb=2\r");
    EXPECT_EQ(cr.GetKey("B", "b"), "2");
}

TEST(IniText, EndLinesWithCrLfRewritesOnlyTheBreaks) {
    ScratchDir d;
    // In the second case CR CR counts as two breaks and CR LF LF also as two, so both blank lines
    // remain; the spaces around "x" are kept, and [B] gains a break.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"[A]\na=1\r\rb= x \r\n\n[B]", "[A]\r\na=1\r\n\r\nb= x \r\n\r\n[B]\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"; kept \t\x81\x40\r\n", "; kept \t\x81\x40\r\n"},
    };
    for (const auto& c : cases) {
        CIniText ini = loaded(d, c.in);
        ini.EndLinesWithCrLf();
        EXPECT_EQ(ini.text(), c.out) << c.in;
    }
    // A header on the last line without a break is found once its line is ended.
    CIniText ini = loaded(d, "[A]\na=1\n[B]");
    ini.EndLinesWithCrLf();
    ASSERT_EQ(ini.SetKey("B", "b", "2"), 1);
    EXPECT_EQ(ini.text(), "[A]\r\na=1\r\n[B]\r\nb=2\r\n");
}

TEST(IniText, ReplaceAndDeleteKeepOtherBytes) {
    ScratchDir d;
    const std::string base = "[X]\r\nk=value\r\nz=1\r\n[Y]\r\ny=2\r\n";
    // Longer, shorter, equal in length and empty: the following lines must move by exactly the
    // difference. The empty value leaves "k=" in place, whereas a null one removes the line.
    for (const char* v : {"longer value", "v", "VALUE", ""}) {
        CIniText ini = loaded(d, base);
        ASSERT_EQ(ini.SetKey("X", "k", v), 1);
        EXPECT_EQ(ini.text(), "[X]\r\nk=" + std::string(v) + "\r\nz=1\r\n[Y]\r\ny=2\r\n");
    }
    CIniText ini = loaded(d, base);
    ASSERT_EQ(ini.SetKey("X", "k", nullptr), 1);
    EXPECT_EQ(ini.text(), "[X]\r\nz=1\r\n[Y]\r\ny=2\r\n");
    ASSERT_EQ(ini.SetKey("X", nullptr, nullptr), 1); // the first section, at the very start
    EXPECT_EQ(ini.text(), "[Y]\r\ny=2\r\n");
    ASSERT_EQ(ini.SetKey("Y", "none", nullptr), 1);  // deleting what is missing changes nothing
    ASSERT_EQ(ini.SetKey("Q", nullptr, nullptr), 1);
    EXPECT_EQ(ini.text(), "[Y]\r\ny=2\r\n");
    ASSERT_EQ(ini.SetKey("Y", "y", nullptr), 1);     // the last line
    EXPECT_EQ(ini.text(), "[Y]\r\n");
    // Three nulls empty the text, while a null section together with a key is refused, as the next
    // test checks.
    ASSERT_EQ(ini.SetKey(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(ini.text(), "");
    CIniText one = loaded(d, "[a]\r\nk=1\r\n"); // a one-character section name
    ASSERT_EQ(one.SetKey("a", "k", "2"), 1);
    EXPECT_EQ(one.GetKey("a", "k"), "2");
}

TEST(IniText, RefusesTextsThatWouldInjectKeys) {
    ScratchDir d;
    CIniText ini = loaded(d, "[S]\r\nk=v\r\n");
    // Each entry would end its line early, open a section or shift the '=' if it were written as
    // given. The text is compared after the loop, so none of them may leave a trace.
    const struct {
        const char *s, *k, *v;
    } bad[] = {{"S]\r\n[Evil", "k", "v"}, {"S\n", "k", "v"},      {"S", "k\r\nEvil", "v"},
               {"S", "a=b", "v"},         {"S", "[Evil]", "v"},    {"S", "k", "v\r\nEvil=1"},
               {"S", "k", "v\n"},          {nullptr, "k", "v"}};
    for (const auto& b : bad)
        EXPECT_EQ(ini.SetKey(b.s, b.k, b.v), 0);
    EXPECT_EQ(ini.text(), "[S]\r\nk=v\r\n");
}

TEST(IniText, GetKeyBufferAndMissingFiles) {
    ScratchDir d;
    CIniText ini = loaded(d, "[S]\r\nk=0123456789\r\n");
    char buf[4];
    // Ten bytes do not fit in four: "012" and the terminator are stored, and the result 4, equal
    // to the size, reports the cut.
    EXPECT_EQ(ini.GetKey("S", "k", "d", buf, sizeof buf), 4);
    EXPECT_STREQ(buf, "012");
    // The default is cut as well, but the answer is the 3 bytes stored and not the buffer size.
    EXPECT_EQ(ini.GetKey("S", "none", "dflt", buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "dfl");
    CIniText missing;
    // A missing file loads as an empty text, and Save then creates it, so callers need no separate
    // path for the first run.
    EXPECT_EQ(missing.Load((d / "none.ini").c_str()), 1);
    EXPECT_EQ(missing.GetKey("S", "k", "x"), "x");
    ASSERT_EQ(missing.SetKey("Tools", "MakeFile", "m.mak"), 1);
    ASSERT_EQ(missing.Save((d / "none.ini").c_str()), 1);
    EXPECT_EQ(text_of(d / "none.ini"), "[Tools]\r\nMakeFile=m.mak\r\n");
    EXPECT_EQ(missing.Load(nullptr), 0);
    EXPECT_EQ(missing.Save(nullptr), 0);
}

TEST(IniText, SaveReplacesAtomicallyKeepsTheModeAndReportsReadOnly) {
    ScratchDir d;
    const std::string f = d.write("p.prj", "[S]\r\nk=v\r\n");
    ::chmod(f.c_str(), 0640);
    struct stat before;
    ASSERT_EQ(::stat(f.c_str(), &before), 0);
    CIniText ini;
    ASSERT_EQ(ini.Load(f.c_str()), 1);
    ASSERT_EQ(ini.SetKey("S", "k", "w"), 1);
    ASSERT_EQ(ini.Save(f.c_str()), 1);
    struct stat after;
    ASSERT_EQ(::stat(f.c_str(), &after), 0);
    // A different inode shows that the file was replaced and not rewritten in place, which is why
    // its mode has to be checked separately.
    EXPECT_NE(before.st_ino, after.st_ino); // a new file renamed over the old one
    EXPECT_EQ(after.st_mode & 0777, 0640u);
    EXPECT_EQ(d.listing(), "p.prj\n");
    // A save that cannot write leaves no file behind and reports failure.
    EXPECT_EQ(ini.Save((d / "p.prj/inside").c_str()), 0);
    EXPECT_EQ(text_of(f), "[S]\r\nk=w\r\n");
    ::chmod(f.c_str(), 0444);
    ::chmod(d.path().c_str(), 0755);
    // Permissions do not stop root: the check then runs as an ordinary user in a child.
    const pid_t pid = geteuid() == 0 ? fork() : 0;
    ASSERT_GE(pid, 0);
    if (pid > 0) {
        int st = 0;
        waitpid(pid, &st, 0);
        // The child's exit status is the only result that reaches the parent, since test failures
        // recorded in the child stay in its own memory.
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << "status " << st;
        return;
    }
    const bool child = geteuid() == 0;
    // The group is changed first, because after setuid the process would no longer have the right
    // to change it. Exit code 3 tells a failed switch from a failed check, which gives 1.
    if (child && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    static const q3v::ui::StringEntry kReadOnlyText[] = {{kMsgReadOnlySettings, "E1022: %s"}};
    q3v::ui::RegisterStrings(kReadOnlyText);
    int failures = 0;
    {
        q3v::ui::ScriptedPrompts prompts([&](const std::string& m) {
            ++failures;
            if (!child) ADD_FAILURE() << m;
        });
        prompts.Expect(kMsgReadOnlySettings, q3v::ui::kIdOk);
        // Save must answer 0 here, so any other result counts as a failure; the next line also
        // requires that the message names the file.
        failures += ini.Save(f.c_str()) != 0;
        failures += prompts.shown().empty() || prompts.shown()[0].text.find(f) == std::string::npos;
    }
    // The refused save must leave the content of the earlier successful one.
    failures += text_of(f) != "[S]\r\nk=w\r\n";
    // _exit ends the child at once, without running destructors or going on to further tests in a
    // second process.
    if (child) _exit(failures ? 1 : 0);
    EXPECT_EQ(failures, 0);
}

} // namespace
