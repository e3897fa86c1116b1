/*
 * Runs CPrjData against a recording host, whose registry map answers its lookups and which logs
 * the messages shown, and a scratch folder for real files. The fixture gives each test a fresh
 * project at w/p/motor.prj, so relative names resolve to paths known in advance. The tests cover
 * adding and removing files with their links, titles, build modes, the plug-in context, device
 * lookup and the dependency file.
 */
#include "ide/project/prj_data.h"
#include "ide/project/testing/recording_host.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::RecordingHost;

// Member order matters: prj keeps a pointer to host and so must be destroyed before it, and base
// is built from dir. The folder w/p is not created here; tests that write into it do that
// themselves.
struct PrjDataTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    RecordingHost host;
    CPrjData prj{&host};
    std::string base = dir / "w/p/";
    void SetUp() override { prj.SetFilePath(base + "motor.prj"); }
    const std::string* Add(const std::string& name, int kind) {
        return prj.AddFile(name, kind);
    }
};

TEST_F(PrjDataTest, AddResolvesAgainstTheProjectFolderAndKeepsOneEntryPerFile) {
    bool added = false, exists = true;
    // Backslashes count as separators and ".." takes away p, so the path ends up in w/common.
    const std::string* a = prj.AddFile("..\\common\\a.c", kKindSource, &added, &exists);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(*a, dir / "w/common/a.c");
    EXPECT_TRUE(added);
    EXPECT_FALSE(exists); // added all the same
    // The same file by its absolute path: the pointer itself must be equal, not just the text,
    // because links compare addresses.
    const std::string* again = prj.AddFile(dir / "w/common/a.c", kKindSource, &added);
    EXPECT_EQ(again, a);
    EXPECT_FALSE(added);
    EXPECT_EQ(prj.GetFileCount(kKindSource, false), 1);
    EXPECT_EQ(prj.AddFile("x.c", kKindOther), nullptr); // other files have their own list
    EXPECT_EQ(prj.AddFile("", kKindSource), nullptr);
}

TEST_F(PrjDataTest, OsFilesCountOnAfterTheMainList) {
    for (auto n : {"a.c", "b.c", "c.c"})
        Add(n, kKindSource);
    Add("os1.c", kKindOsSource);
    Add("os2.c", kKindOsSource);
    EXPECT_EQ(prj.GetFileCount(kKindSource, true), 5);
    // Index 3 lies past the three main sources, so it becomes 3 - 3 = 0 in the OS list. Without
    // withOs the same index is out of range.
    ASSERT_NE(prj.GetFileName(3, kKindSource, true), nullptr);
    EXPECT_EQ(*prj.GetFileName(3, kKindSource, true), base + "os1.c");
    EXPECT_EQ(prj.GetFileName(3, kKindSource, false), nullptr);
}

TEST_F(PrjDataTest, RemovingTheLastUserOfAnIncludeRemovesTheInclude) {
    const std::string* a = Add("a.c", kKindSource);
    const std::string* b = Add("b.c", kKindSource);
    const std::string* shared = Add("shared.h", kKindInclude);
    const std::string* own = Add("own.h", kKindInclude);
    // Every link is entered from both sides, as the two calls do not complete each other.
    prj.AddIncludeTo(a, shared, kKindSource);
    prj.AddReferrerTo(shared, a, kKindInclude);
    prj.AddIncludeTo(b, shared, kKindSource);
    prj.AddReferrerTo(shared, b, kKindInclude);
    prj.AddIncludeTo(a, own, kKindSource);
    prj.AddReferrerTo(own, a, kKindInclude);

    // Removing a.c leaves own.h without referrers and shared.h with one, so only own.h goes too.
    prj.RemoveFileByName(base + "a.c", kKindSource, false);
    EXPECT_EQ(prj.GetFileCount(kKindSource, false), 1);
    // own.h had no other user; shared.h is still included by b.c.
    ASSERT_EQ(prj.GetFileCount(kKindInclude, false), 1);
    EXPECT_EQ(*prj.GetFileName(0, kKindInclude, false), base + "shared.h");
    PrjFileEntry* e = prj.FindFileEntry(base + "shared.h", kKindInclude, false);
    ASSERT_EQ(e->referrers.size(), 1u);
    EXPECT_EQ(e->referrers[0], b);

    // Now b.c goes as well, and shared.h follows its last user although only sources were cleared.
    prj.ClearFiles(kKindSource);
    EXPECT_EQ(prj.GetFileCount(kKindInclude, false), 0);
}

TEST_F(PrjDataTest, TitleFallsBackToTheFileStemAndIsCut) {
    EXPECT_EQ(prj.GetTitle(), "motor");
    // 300 characters are cut to the limit of 260.
    prj.SetTitle(std::string(300, 't'));
    EXPECT_EQ(prj.GetTitle().size(), 260u);
}

TEST_F(PrjDataTest, BuildModeNamesAreCaseSensitiveAndUnique) {
    EXPECT_TRUE(prj.AddBuildModeName("Debug Build"));
    EXPECT_FALSE(prj.AddBuildModeName("Debug Build"));
    EXPECT_TRUE(prj.AddBuildModeName("debug build"));
    EXPECT_EQ(prj.GetBuildModeCount(), 2);
    // The default of 1 would leave debugMode untouched; 0 lets the build mode's name decide it.
    prj.pluginBuildModes = 0;
    prj.SetBuildMode("Release Build");
    EXPECT_EQ(prj.debugMode, 0u);
    prj.SetBuildMode("Debug Build");
    EXPECT_EQ(prj.debugMode, 1u);
}

TEST_F(PrjDataTest, ContextIsFilledFieldByField) {
    // The recording host keys its values as key, backslash, value name, so this answers
    // GetValue("Q3V4.OX", "Name").
    host.registry["Q3V4.OX\\Name"] = "Q3V4";
    prj.SetSeries("Q3V4.OX");
    prj.SetTitle("Motor control");
    prj.debugMode = 0;
    Add("main.c", kKindSource);
    Add("os.c", kKindOsSource);
    // One main and one OS source make two, and the main list comes first in the table.
    EXPECT_EQ(prj.FillToolContext(), 2);
    const QvToolContext& c = prj.ToolContext();
    EXPECT_STREQ(c.projectFile, (base + "motor.prj").c_str());
    EXPECT_STREQ(c.title, "Motor control");
    EXPECT_STREQ(c.projectDir, (dir / "w/p").c_str());
    EXPECT_STREQ(c.workDir, c.projectDir);
    // FillToolContext puts nothing in goalBase, currentSource or scope, so these checks show the
    // values left by the reset.
    EXPECT_STREQ(c.goalBase, "");
    EXPECT_STREQ(c.series, "Q3V4.OX");
    EXPECT_STREQ(c.toolDir, "/opt/q3v0/bin");
    EXPECT_STREQ(c.deviceIni, "/opt/q3v0/etc/q3v0/kavdev.ini");
    EXPECT_STREQ(c.currentSource, "");
    EXPECT_EQ(c.scope, 0);
    EXPECT_EQ(c.languageId, 17);
    EXPECT_EQ(c.debugMode, 0);
    ASSERT_EQ(c.sourceCount, 2);
    EXPECT_STREQ(c.sources[0], (base + "main.c").c_str());
    EXPECT_STREQ(c.sources[1], (base + "os.c").c_str());
}

TEST_F(PrjDataTest, ContextSourceTableStopsAt2048Names) {
    // One name more than the table takes: s0.c to s2047.c fit, and s2048.c is left out.
    for (int i = 0; i < 2049; ++i)
        Add("s" + std::to_string(i) + ".c", kKindSource);
    EXPECT_EQ(prj.FillToolContext(), 2048);
    EXPECT_TRUE(prj.SourceTableCut());
    EXPECT_STREQ(prj.ToolContext().sources[2047], (base + "s2047.c").c_str());
    // The second fill is cut again, yet the list of messages below still holds just one.
    prj.FillToolContext();
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2259}); // E1421, once per project
}

TEST_F(PrjDataTest, NamesHoldingALineBreakAreRefused) {
    // The text after the break would stand on a line of its own in the project file and look like
    // a section heading.
    EXPECT_EQ(Add("a\r\n[SrcFile].c", kKindSource), nullptr);
    EXPECT_EQ(prj.AddOtherFile("notes\n.txt"), nullptr);
    EXPECT_EQ(prj.GetFileCount(kKindSource, true), 0);
    EXPECT_EQ(prj.GetOtherFileCount(), 0);
    ASSERT_EQ(host.ShownIds(), (std::vector<int>{2235, 2235})); // E1712 with the name cut
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{"a"});
}

TEST_F(PrjDataTest, EmptyProjectHasNoSourceTable) {
    EXPECT_EQ(prj.FillToolContext(), 0);
    EXPECT_EQ(prj.ToolContext().sources, nullptr);
    EXPECT_EQ(prj.ToolContext().sourceCount, 0);
}

TEST_F(PrjDataTest, DeviceFileIsFoundAsWrittenElseWithoutCase) {
    // The three values form the lookup chain: series to device key, device key to folder, device
    // to file name.
    host.registry["Q3V4.OX\\Dev"] = "Q3V4.DEV";
    host.registry["Q3V4.DEV\\Dir"] = dir.path();
    host.registry["Q3V4.DEV\\q3v4100"] = "q3v4100.dev";
    // On disk the name is in upper case, so on a case-sensitive file system opening it as written
    // fails and the folder scan has to find it. The stored path carries the spelling on disk.
    dir.write("Q3V4100.DEV", "x");
    prj.SetSeries("Q3V4.OX");
    EXPECT_TRUE(prj.SetDevice("q3v4100"));
    EXPECT_EQ(prj.GetDeviceFilePath(), dir / "Q3V4100.DEV");
    // The device key has no value for this name, so the lookup ends before any file is searched
    // for.
    EXPECT_FALSE(prj.SetDevice("q3v4999"));
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2193});
    EXPECT_EQ(prj.GetDevice(), "q3v4999"); // kept, so the project still loads
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

TEST_F(PrjDataTest, DependencyFileRoundTripsLinksAndScanTimes) {
    const std::string* main = Add("main.c", kKindSource);
    const std::string* util = Add("../lib/util.c", kKindSource);
    const std::string* h = Add("main.h", kKindInclude);
    const std::string* deep = Add("../lib/deep.h", kKindInclude);
    prj.AddIncludeTo(main, h, kKindSource);
    prj.AddReferrerTo(h, main, kKindInclude);
    // An include can itself include: the entry holding the link is main.h, hence the include kind
    // here.
    prj.AddIncludeTo(h, deep, kKindInclude);
    prj.AddReferrerTo(deep, h, kKindInclude);
    prj.FindFileEntry(*main, kKindSource, false)->scanTime = 0x5f00abcd;
    std::filesystem::create_directories(base);
    ASSERT_TRUE(prj.WriteSdbInfo());

    // A second project with the same path reads what the first wrote. Its files are added before
    // reading, because the dependency file supplies links and scan times, not the files.
    CPrjData back{&host};
    back.SetFilePath(prj.GetFilePath());
    for (auto n : {"main.c", "../lib/util.c"})
        back.AddFile(n, kKindSource);
    for (auto n : {"main.h", "../lib/deep.h"})
        back.AddFile(n, kKindInclude);
    back.ReadSdbInfo();
    PrjFileEntry* m = back.FindFileEntry(*main, kKindSource, false);
    EXPECT_EQ(m->scanTime, 0x5f00abcdu);
    ASSERT_EQ(m->includes.size(), 1u);
    // Compared by text, since each project has entries of its own and the addresses differ.
    EXPECT_EQ(*m->includes[0], *h);
    PrjFileEntry* d = back.FindFileEntry(*deep, kKindInclude, false);
    ASSERT_EQ(d->referrers.size(), 1u);
    EXPECT_EQ(*d->referrers[0], *h);
    EXPECT_TRUE(back.FindFileEntry(*util, kKindSource, false)->includes.empty());
}

TEST_F(PrjDataTest, OldDependencyFilesNameOwnFolderFilesBareAndUnknownIncludesMakeNoLink) {
    std::filesystem::create_directories(base);
    const std::string* main = Add("main.c", kKindSource);
    const std::string* x = Add("../lib/x.c", kKindSource);
    Add("main.h", kKindInclude);
    // The T values are hexadecimal: 10 is read as 0x10 and ff as 0xff. main.c stands bare because
    // it lies in the project's folder, while x.c carries its full path.
    dir.write("w/p/motor.sdb", "[SdbInfo]\r\nVer=4\r\n[main.c]\r\nT=10\r\n1=main.h\r\n"
                               "2=other.h\r\n[" + dir / "w/lib/x.c" + "]\r\nT=ff\r\n");
    prj.ReadSdbInfo();
    EXPECT_EQ(prj.FindFileEntry(*main, kKindSource, false)->scanTime, 0x10u);
    // Only main.h is linked: other.h is not in the project, and the count below shows that reading
    // does not add it.
    EXPECT_EQ(prj.FindFileEntry(*main, kKindSource, false)->includes.size(), 1u);
    EXPECT_EQ(prj.FindFileEntry(*x, kKindSource, false)->scanTime, 0xffu);
    EXPECT_EQ(prj.GetFileCount(kKindInclude, false), 1);
    // A file marked Ver=2 is not taken over: the scan time stays 0x10 from the first read instead
    // of becoming 0x20.
    dir.write("w/p/motor.sdb", "[SdbInfo]\r\nVer=2\r\n[main.c]\r\nT=20\r\n");
    prj.ReadSdbInfo();
    EXPECT_EQ(prj.FindFileEntry(*main, kKindSource, false)->scanTime, 0x10u);
}

} // namespace
} // namespace q3v::ide
