// Projects entering and leaving a workspace: the messages of loading and insertion, the
// groups they join, the progress shown, and the workspace file a lone project gets.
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

// Drives a real CWorkSpace against a recording host and a recording tree, with project files
// written to a scratch folder. SetUp fakes the registry entries and device files that loading
// looks up and creates a workspace without projects. The tests then load, insert or remove
// projects and compare return values, message numbers and the recorded calls. Since the recordings
// pile up over a test, they are cleared before a step whose own effect is to be checked.
struct LoadTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    testing::RecordingHost host;
    testing::RecordingTree tree;
    CWorkSpace ws{host};

    void SetUp() override {
        ws.SetProjectTree(&tree);
        host.programDir = dir / "bin";
        // Both series show the same name, "Series N", but lead to separate device entries: "S" to
        // "DevS" and "T" to "DevT", each offering D1 and D2.
        for (const char* s : {"S", "T"}) {
            host.registry[std::string(s) + "\\Name"] = "Series N";
            host.registry[std::string(s) + "\\Dev"] = "Dev" + std::string(s);
            host.registry["Dev" + std::string(s) + "\\Dir"] = dir / "dev";
            host.registry["Dev" + std::string(s) + "\\D1"] = "d1.dvf";
            host.registry["Dev" + std::string(s) + "\\D2"] = "d2.dvf";
        }
        std::filesystem::create_directories(dir / "dev");
        // The device files only have to exist for these tests; they are empty.
        dir.write("dev/d1.dvf", "");
        dir.write("dev/d2.dvf", "");
        ASSERT_TRUE(ws.CreateProject(dir / "w.prw", "", "", "", "", "", ""));
    }
    // A project file of that series and device in its own folder.
    std::string Prj(const std::string& name, const std::string& series = "S",
                    const std::string& device = "D1", const std::string& extra = "") {
        std::string folder = std::filesystem::path(name).parent_path().string();
        std::string path = dir / name;
        std::filesystem::create_directories(dir / folder);
        // The "/" operator binds tighter than "+", so dir / folder is joined first and then added
        // to the text. For "a/a.prj" the Path line ends in "/a/" and the title is "a/a.prj",
        // folder included. The extra lines fall into the same section because they come last.
        dir.write(name, "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / folder +
                            "/\r\nTitle=" + name + "\r\nSeries=" + series +
                            "\r\nDevice=" + device + "\r\n" + extra);
        return path;
    }
    // Returns copies of the names, so a list taken before a load can be compared with one taken
    // after it.
    std::vector<std::string> Groups() const {
        std::vector<std::string> g;
        for (int i = 0; i < ws.GetSystemCount(); ++i)
            g.push_back(*ws.GetSystemName(i));
        return g;
    }
};

TEST_F(LoadTest, AnEmptyGroupNameTakesTheSeriesNameMadeUniqueElseTheFileBaseName) {
    // Occupies the plain series name and its first numbered form, which pushes the generated name
    // on to "(2)".
    ASSERT_NE(ws.AddSystem("Series N"), nullptr);
    ASSERT_NE(ws.AddSystem("Series N(1)"), nullptr);
    ASSERT_EQ(ws.LoadProject("", Prj("a/a.prj")), 1) << ::testing::PrintToString(host.ShownIds());
    EXPECT_EQ(*ws.GetProject(0)->systemName, "Series N(2)");
    // No series display name: the file's base name, not its title.
    EXPECT_EQ(ws.LoadProject("", Prj("b/base.prj", "")), 1);
    EXPECT_EQ(*ws.GetProject(1)->systemName, "base");
    // The progress control: shown, advanced through the load's steps, removed.
    EXPECT_EQ(host.progress, (std::vector<int>{0, 20, 40, 50, 70, 90, 100, -1, 0, 20, 40, 50,
                                               70, 90, 100, -1}));
}

TEST_F(LoadTest, LoadingRefusalsShowTheirMessageAndLeaveNothingBehind) {
    ASSERT_EQ(ws.LoadProject("G", Prj("a/a.prj")), 1);
    // Together with a.prj this fills group G to its limit, which the last case in the table relies
    // on.
    for (int i = 1; i < kMaxProjectsPerSystem; ++i)
        ASSERT_EQ(ws.LoadProject("G", Prj("f/f" + std::to_string(i) + ".prj")), 1);
    // A directory passes the existence test, so this case reaches the refusal for files that
    // cannot be read.
    std::filesystem::create_directories(dir / "dir.prj");
    struct Case {
        std::string group, path;
        int result, message;
    } cases[] = {
        {"G", dir / "none/none.prj", 0, 2185},   // E1024: no such file
        {"", "", 0, 2185},                       // E1024: no path
        {"H", dir / "dir.prj", 0, 2172},         // F0118: cannot be read (shown last)
        {"G", Prj("x/x.prj", "S", "D2"), 0, 2245}, // E1418: the group holds another device
        {"G", Prj("y/y.prj"), 0, 2246},          // E1419: the 21st project of a group
    };
    for (const auto& c : cases) {
        host.shown.clear();
        int projects = ws.GetProjectCount();
        // For group H the comparison shows that a refused load does not leave a newly made group
        // behind.
        std::vector<std::string> groups = Groups();
        EXPECT_EQ(ws.LoadProject(c.group, c.path), c.result) << c.path;
        ASSERT_FALSE(host.shown.empty()) << c.path;
        EXPECT_EQ(host.shown.back().id, c.message) << c.path;
        EXPECT_EQ(ws.GetProjectCount(), projects) << c.path;
        EXPECT_EQ(Groups(), groups) << c.path;
    }
    // Without a main window the result is -1, even though the file itself is valid.
    host.mainWindow = false;
    EXPECT_EQ(ws.LoadProject("H", Prj("z/z.prj")), -1);
}

TEST_F(LoadTest, InsertionChecksTheNameBeforeLoadingAndRefusesADuplicateInAnyCase) {
    ASSERT_EQ(ws.InsertProject("G", Prj("a/a.prj")), 1);
    // These two files really exist, so their refusal comes from the name and not from a missing
    // file.
    Prj("sp/with blank.prj");
    Prj("t/t.txt");
    struct Case {
        std::string path;
        int message;
    } cases[] = {
        {dir / "sp/with blank.prj", 2248},          // E1027
        {"//server/share/n.prj", 2229},             // E1711
        {"\\\\server\\share\\n.prj", 2229},         // E1711
        {dir / "t/t.txt", 2235},                    // E1712
        {dir / "a/a.prj", 2247},                    // E1424
        {dir / "A/A.PRJ", 2247},                    // E1424 in another letter case
    };
    for (const auto& c : cases) {
        host.shown.clear();
        EXPECT_EQ(ws.InsertProject("G", c.path), 0) << c.path;
        // Exactly one message is expected, as the first check that fails ends the insertion.
        EXPECT_EQ(host.ShownIds(), std::vector<int>{c.message}) << c.path;
    }
    EXPECT_EQ(ws.GetProjectCount(), 1);
    EXPECT_EQ(ws.InsertProject("G", ""), 0);
}

TEST_F(LoadTest, A129thProjectIsRefusedBeforeAnyFileCheck) {
    // Filled through LoadProject, which does not check the workspace limit. Dividing by 20 starts
    // a new group in time: projects 0 to 19 go to G0, 20 to 39 to G1, so the limit of a group is
    // never hit.
    for (int i = 0; i < kMaxProjects; ++i)
        ASSERT_EQ(ws.LoadProject("G" + std::to_string(i / 20), Prj("p/p" + std::to_string(i) + ".prj")),
                  1);
    host.shown.clear();
    // The path is a network path, has blanks in its name and lacks the ".prj" extension. Getting
    // only E1427 proves that the project count is tested first.
    EXPECT_EQ(ws.InsertProject("G", "//no such/name with blank.txt"), -1);
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2289}); // E1427
}

TEST_F(LoadTest, AnInsertedProjectBecomesCurrentAndGetsItsWorkspaceFileOnlyWhenItLoaded) {
    ASSERT_EQ(ws.InsertProject("G", Prj("a/a.prj")), 1);
    host.notices.clear();
    tree.calls.clear();
    // Another device in the group: refused, and no workspace file is left beside it.
    EXPECT_EQ(ws.InsertProject("G", Prj("b/b.prj", "S", "D2")), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "b/b.prw"));
    // The notice goes out although the load was refused, while the tree stays untouched.
    EXPECT_EQ(host.notices, std::vector<std::string>{"NREPWSP MODIFIED"});
    EXPECT_TRUE(tree.calls.empty());

    host.frame.clear();
    // Reset here so that the flag seen at the end can only come from the second insertion.
    ws.SetModified(false);
    ASSERT_EQ(ws.InsertProject("G", Prj("c/c.prj")), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "c/c.prw"));
    CIniText prw;
    LoadIni(prw, dir / "c/c.prw");
    EXPECT_EQ(IniGetString(prw, "System", "System1"), "G");
    EXPECT_EQ(IniGetString(prw, "G", "Project1"), "c.prj");
    // Index 1 follows directly after a.prj: the refused b.prj took no place in the list.
    EXPECT_EQ(ws.GetCurrentProject(), ws.GetProject(1));
    EXPECT_EQ(ws.GetActiveProject(), ws.GetProject(1));
    EXPECT_TRUE(ws.IsModified());
    ASSERT_FALSE(tree.calls.empty());
    EXPECT_EQ(tree.calls.front(), "AddProjectNode 1 1");
    EXPECT_EQ(tree.calls.back(), "NotifyViewOwnOptionItems");
    EXPECT_EQ(host.frame[0], "ClearProjectLists");
    EXPECT_EQ(host.frame[1], "RefillProjectLists");
}

TEST_F(LoadTest, RemovingTheLastProjectOfAGroupRemovesTheGroupAndTheFirstLeftBecomesCurrent) {
    ASSERT_EQ(ws.LoadProject("A", Prj("a/a.prj")), 1);
    ASSERT_EQ(ws.LoadProject("B", Prj("b/b.prj")), 1);
    ASSERT_EQ(ws.LoadProject("B", Prj("c/c.prj")), 1);
    ws.SetActiveProjectByPath(dir / "a/a.prj", kSwitchUser);
    // With three projects the valid indexes are 0 to 2, so 3 and -1 are just outside and must
    // change nothing.
    EXPECT_FALSE(ws.RemoveProject(3, true));
    EXPECT_FALSE(ws.RemoveProject(-1, true));
    tree.calls.clear();
    // Removes a.prj, the current project and the only one in A; b.prj moves up to index 0 and
    // becomes current.
    ASSERT_TRUE(ws.RemoveProject(0, true));
    EXPECT_EQ(Groups(), std::vector<std::string>{"B"});
    EXPECT_EQ(ws.GetCurrentProject(), ws.GetProject(0));
    EXPECT_EQ(ws.GetCurrentProject()->data.GetFilePath(), dir / "b/b.prj");
    EXPECT_NE(std::find(tree.calls.begin(), tree.calls.end(), "DeleteSystemNode A"),
              tree.calls.end());
    // Without activate-first the workspace is left without a current project.
    ASSERT_TRUE(ws.RemoveProject(0, false));
    EXPECT_EQ(ws.GetCurrentProject(), nullptr);
    EXPECT_EQ(ws.GetActiveProject(), nullptr);
    EXPECT_EQ(Groups(), std::vector<std::string>{"B"}); // c is still in B
    EXPECT_TRUE(ws.IsModified());
}

TEST_F(LoadTest, TheActiveProjectIsFoundByItsFileElseTheFirstProjectIsTaken) {
    ASSERT_EQ(ws.LoadProject("A", Prj("a/a.prj")), 1);
    ASSERT_EQ(ws.LoadProject("A", Prj("b/b.prj")), 1);
    ws.SetActiveProjectByPath(dir / "b/b.prj", kSwitchUser);
    EXPECT_EQ(ws.GetCurrentProject(), ws.GetProject(1));
    // A name that differs in case names another file here: the first project is taken.
    ws.SetActiveProjectByPath(dir / "B/B.PRJ", kSwitchUser);
    EXPECT_EQ(ws.GetCurrentProject(), ws.GetProject(0));
    // Makes the second project current again, since otherwise the fallback to the first could not
    // be told from no change at all.
    ws.SetActiveProjectByPath(dir / "b/b.prj", kSwitchUser);
    ws.SetActiveProjectByPath(dir / "nothing.prj", kSwitchUser);
    EXPECT_EQ(ws.GetCurrentProject(), ws.GetProject(0));
}

TEST_F(LoadTest, MemosOfAProjectFileMoveIntoTheWorkspace) {
    // One memo has a title before its comma and one has none, which covers both ways of storing
    // them.
    std::string prj = Prj("a/a.prj", "S", "D1",
                          "History1=2024/01/02  03:04:05,first\r\nHistory2=no title\r\n");
    ASSERT_EQ(ws.LoadProject("A", prj), 1);
    ASSERT_EQ(ws.Memos().size(), 2u);
    EXPECT_EQ(ws.Memos()[0], "2024/01/02  03:04:05,first");
    // The title is the time of the load and differs from run to run, so only the part from the
    // comma on is compared.
    EXPECT_EQ(ws.Memos()[1].substr(ws.Memos()[1].find(',')), ",no title");
    CIniText text;
    // Read again from disk, to show that the memo was removed from the saved file and not just in
    // memory.
    LoadIni(text, prj);
    EXPECT_EQ(IniGetString(text, "VorazorOvazeri", "History1"), "");
    EXPECT_TRUE(ws.IsModified());
}

TEST_F(LoadTest, AProjectMayJoinAGroupOfItsDeviceOrAnEmptyOne) {
    ASSERT_EQ(ws.LoadProject("A", Prj("a/a.prj")), 1);
    // The device is written "d1" here and "D1" in the group's project: letter case is ignored.
    EXPECT_TRUE(ws.CanProjectJoinSystem("A", Prj("b/b.prj", "S", "d1")));
    EXPECT_FALSE(ws.CanProjectJoinSystem("A", Prj("c/c.prj", "S", "D2")));
    // The same device that group A refused is accepted, because no project belongs to "Empty".
    EXPECT_TRUE(ws.CanProjectJoinSystem("Empty", Prj("c/c.prj", "S", "D2")));
    host.shown.clear();
    EXPECT_FALSE(ws.CanProjectJoinSystem("A", dir / "none.prj"));
    // A missing file gives the message for unreadable files here, not the E1024 that loading
    // shows.
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2172});
}

} // namespace
} // namespace q3v::ide
