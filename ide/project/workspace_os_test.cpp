// The real-time OS files of a project from the OS plug-in, the OS names registered with the
// other plug-ins, and the commands that run the OS settings and the link-directive generator.
#include "ide/project/project_ini.h"
#include "ide/project/testing/files.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/testing/recording_tree.h"
#include "ide/project/workspace.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::Slurp;

// Drives a CWorkSpace against fake plug-ins, each a copy of one library with a table file for its
// answers and a log file for the calls it got. The host and the tree record what the workspace
// asks of them. A test installs its plug-ins, creates a project, clears what the creation
// recorded, makes one call and then compares lists, files, tree calls and logs. The order matters,
// because a project picks its plug-ins from the host's registry values when it is set up.
constexpr const char* kOsTool = "desc 1 2 2 0 520 cfg\nmenu 3 4 OSの設定(&O)\nresult 4 1\n";

// The workspace is built on the host, so host is declared before ws and is destroyed after it; the
// scratch folder outlives both.
struct OsTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    testing::RecordingHost host;
    testing::RecordingTree tree;
    CWorkSpace ws{host};

    // The values form a chain: series S names the device key DevS, which holds the device folder
    // and the file for D1. An empty d1.dvf is enough for these tests.
    void SetUp() override {
        ws.SetProjectTree(&tree);
        host.programDir = dir / "bin";
        host.registry["S\\Name"] = "M4J2 Series";
        host.registry["S\\Dev"] = "DevS";
        host.registry["DevS\\Dir"] = dir / "dev";
        host.registry["DevS\\D1"] = "d1.dvf";
        for (const char* d : {"dev", "lib", "p", "q"})
            std::filesystem::create_directories(dir / d);
        dir.write("dev/d1.dvf", "");
    }
    // The registry numbers follow the order given, starting at 1. With cc and os passed in that
    // order, cc is Tool1 and os is Tool2, which makes os the plug-in at index 1.
    void Plugins(const std::vector<std::pair<std::string, std::string>>& plugins) {
        int n = 0;
        for (auto& [name, table] : plugins) {
            // Each plug-in gets its own copy of the library under its own name, and so its own
            // table and log.
            std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + name + ".so"));
            dir.write("lib/" + name + ".tbl", table);
            host.registry["S\\Tool" + std::to_string(++n)] = name;
        }
    }
    // The first call creates the workspace file w.prw as well. Later calls pass an empty workspace
    // path and add their project to the open workspace.
    void Create(const std::string& folder) {
        ASSERT_TRUE(ws.CreateProject(ws.IsWorkSpaceOpen() ? "" : dir / "w.prw", dir / (folder + "/"),
                                     "G", dir / (folder + "/" + folder + ".prj"), folder, "S",
                                     "D1"));
    }
    // Needs a project created before, since the pointer is dereferenced without a test.
    CPrjEntry& Cur() { return *ws.GetCurrentProject(); }
    std::string Log(const std::string& name) { return Slurp(dir / ("lib/" + name + ".log")); }
    std::vector<std::string> Files(const CPrjEntry& e, int kind) {
        std::vector<std::string> out;
        for (int i = 0; i < e.data.GetFileCount(kind, false); ++i)
            out.push_back(*e.data.GetFileName(i, kind, false));
        return out;
    }
    // Changes the file on disk only. The entry's osType keeps its old value until the workspace
    // reads the file again.
    void SetOsType(const CPrjEntry& e, const std::string& os) {
        CIniText text;
        LoadIni(text, e.data.GetFilePath());
        IniSet(text, "Options.KAVOS", "OS Type", os);
        SaveIni(text, e.data.GetFilePath());
    }
    // The index of the first OS plug-in of the current project, or -1 when it has none.
    int OsTool() {
        for (int i = 0; i < Cur().tools.GetToolCount(); ++i)
            if (ws.IsOsTool(&Cur(), i))
                return i;
        return -1;
    }
};

TEST_F(OsTest, TheOsPluginsFilesReplaceTheProjectsOsFiles) {
    // The table repeats tk.cfg to show that duplicates are dropped, and spells TK.H in capitals to
    // show that the header test ignores case.
    Plugins({{"cc", "desc 1 0 1 0 520 c\n"},
             {"os", std::string(kOsTool) + "list 13 tk.cfg\nlist 13 tk.cfg\nlist 12 os/tk.c\n"
                                           "list 12 os/TK.H\nlist 12 main.c\n"}});
    Create("p");
    ASSERT_EQ(OsTool(), 1);
    // The user's own source main.c, which the OS plug-in claims as well.
    Cur().data.AddFile(dir / "p/main.c", kKindSource);
    Cur().data.AddFile(dir / "p/user.c", kKindSource);
    // Saved so that main.c stands in the project file before the call. Its absence later then
    // proves that the file was rewritten.
    ws.SaveProject(&Cur());
    SetOsType(Cur(), "TK");
    // Drops the calls recorded so far, so that the comparison below sees only the update.
    tree.calls.clear();
    ws.UpdateProjectOsFiles(1, true, nullptr);
    EXPECT_EQ(Cur().data.osType, "TK");
    EXPECT_EQ(Cur().data.toolFiles, std::vector<std::string>{dir / "p/tk.cfg"});
    EXPECT_EQ(Files(Cur(), kKindOsSource),
              (std::vector<std::string>{dir / "p/os/tk.c", dir / "p/main.c"}));
    EXPECT_EQ(Files(Cur(), kKindOsInclude), std::vector<std::string>{dir / "p/os/TK.H"});
    // main.c is an OS source now, no longer the user's; the file sections say so.
    EXPECT_EQ(Files(Cur(), kKindSource), std::vector<std::string>{dir / "p/user.c"});
    std::string prj = Slurp(dir / "p/p.prj");
    EXPECT_EQ(prj.find("main.c"), std::string::npos) << prj;
    EXPECT_NE(prj.find("user.c"), std::string::npos);
    EXPECT_TRUE(ws.IsMakefileOutOfDate());
    // The nodes come in the order of the plug-in's answers, and for main.c the user's node goes
    // before the OS node arrives.
    EXPECT_EQ(tree.calls,
              (std::vector<std::string>{
                  "AddOsFileNode " + dir / "p/p.prj " + dir / "p/os/tk.c 0",
                  "AddOsFileNode " + dir / "p/p.prj " + dir / "p/os/TK.H 1",
                  "RemoveSourceNode " + dir / "p/p.prj " + dir / "p/main.c 0",
                  "AddOsFileNode " + dir / "p/p.prj " + dir / "p/main.c 0"}));

    // Without an OS type every OS file goes and the plug-in is asked nothing.
    SetOsType(Cur(), "");
    // The log only grows when the plug-in is called, so an unchanged size shows that no call was
    // made.
    size_t asked = Log("os").size();
    tree.calls.clear();
    ws.UpdateProjectOsFiles(1, true, nullptr);
    EXPECT_TRUE(Files(Cur(), kKindOsSource).empty());
    EXPECT_TRUE(Files(Cur(), kKindOsInclude).empty());
    EXPECT_TRUE(Cur().data.toolFiles.empty());
    EXPECT_EQ(Log("os").size(), asked);
    EXPECT_EQ(tree.calls.size(), 3u); // the three nodes removed
}

// The set-up of a project that is not current works on that project alone.
TEST_F(OsTest, TheSetUpOfAnotherProjectFillsThatProjectsLists) {
    Plugins({{"os", std::string(kOsTool) + "list 12 os/tk.c\nlist 12 os/tk.h\n"}});
    Create("p");
    Create("q");
    CPrjEntry* p = ws.GetProject(0);
    CPrjEntry* q = ws.GetProject(1);
    // The project created last is the current one, which makes p the project that is not current.
    ASSERT_EQ(ws.GetCurrentProject(), q);
    SetOsType(*p, "TK");
    // UpdateProjectOsFiles is handed p's own entry by this set-up. Had it fallen back to the
    // current project, the files would turn up in q's lists.
    ws.SetupPrjTools(p);
    EXPECT_EQ(Files(*p, kKindOsSource), std::vector<std::string>{dir / "p/os/tk.c"});
    EXPECT_EQ(Files(*p, kKindOsInclude), std::vector<std::string>{dir / "p/os/tk.h"});
    EXPECT_TRUE(Files(*q, kKindOsSource).empty());
    EXPECT_TRUE(Files(*q, kKindOsInclude).empty());
}

TEST_F(OsTest, ChangedOsNamesAreWithdrawnThenRegistered) {
    Plugins({{"cc", "desc 1 0 1 0 520 c\n"},
             {"os", std::string(kOsTool) + "list 23 b\nlist 23 c\n"}});
    Create("p");
    // Set by hand, as if an earlier round had registered a and b.
    Cur().data.registeredNames = {"a", "b"};
    // Both logs already hold the calls made while the project was created; removing them leaves
    // only the exchange under test.
    std::filesystem::remove(dir / "lib/cc.log");
    std::filesystem::remove(dir / "lib/os.log");
    ws.UpdateRegisteredOsNames();
    // The name b is in the old and the new set, yet it is withdrawn and registered again, because
    // a change replaces the whole set.
    EXPECT_EQ(Log("cc"), "25 0 |a|-1\n25 0 |b|-1\n24 0 |b|-1\n24 0 |c|-1\n");
    EXPECT_EQ(Log("os"), "23 0 ||0\n24 0 |b|-1\n24 0 |c|-1\n");
    EXPECT_EQ(Cur().data.registeredNames, (std::vector<std::string>{"b", "c"}));
    // Unchanged names send nothing.
    std::filesystem::remove(dir / "lib/cc.log");
    ws.UpdateRegisteredOsNames();
    EXPECT_EQ(Log("cc"), "");
}

TEST_F(OsTest, OsSettingsAndTheLinkDirectiveGeneratorRunTheirEntries) {
    // The only plug-in has a Tool-menu entry that is neither the generator's nor the OS settings',
    // so both commands find nothing to run.
    Plugins({{"cc", "desc 1 0 1 0 520 c\nmenu 3 1 ｺﾝﾊﾟｲﾗ(&C)\n"}});
    Create("p");
    EXPECT_FALSE(ws.CurPrjHasLinkDirectiveMenu());
    EXPECT_EQ(ws.RunLinkDirectiveGenerator(), 2244);
    host.shown.clear();
    ws.RunOsSettings();
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2249}); // E1716

    host.registry["S\\Tool2"] = "dg";
    host.registry["S\\Tool3"] = "os";
    for (auto [name, table] : {std::pair<std::string, std::string>{"dg", "desc 0 2 0 0 520 dir\nmenu 3 2 ﾘﾝｸﾃﾞｨﾚｸﾃｨﾌﾞｼﾞｪﾈﾚｰﾀの起動(&K)\nresult 4 0\n"},
                               {"os", kOsTool}}) {
        std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + name + ".so"));
        dir.write("lib/" + name + ".tbl", table);
    }
    // The checks that follow need the menu entries of dg and os, which were not installed when the
    // project was created.
    ws.CloseCurProject();
    EXPECT_TRUE(ws.CurPrjHasLinkDirectiveMenu());
    EXPECT_EQ(ws.RunLinkDirectiveGenerator(), 0);
    // The line breaks on both sides make the search match a whole log line and not part of a
    // longer one.
    EXPECT_NE(Log("dg").find("\n4 0 ||0\n"), std::string::npos);
    host.shown.clear();
    ws.RunOsSettings();
    EXPECT_TRUE(host.shown.empty());
    EXPECT_NE(Log("os").find("\n4 0 ||1\n"), std::string::npos);
    // The OS type written reloads the plug-ins, which see it.
    std::string os = "TK";
    ws.SetCurPrjOsType(os, false);
    // The type went to the file only; the reload does not refresh the entry's own copy.
    EXPECT_EQ(Cur().data.osType, "");
    CIniText text;
    LoadIni(text, Cur().data.GetFilePath());
    EXPECT_EQ(IniGetString(text, "Options.KAVOS", "OS Type"), "TK");
    ws.SetCurPrjRegMode("R2");
    LoadIni(text, Cur().data.GetFilePath());
    EXPECT_EQ(IniGetString(text, "Options.zcc", "RegMode"), "R2");
}

} // namespace
} // namespace q3v::ide
