/*
 * Drives CWorkSpace against a scratch folder and a recording host, then checks return values, the
 * message ids and notices the host collected, and the files left on disk. WorkspaceTest supplies
 * the folder, the host and the workspace. The two fixtures derived from it write a ready-made
 * w.prw in SetUp, and their tests open it with Open(), often after adding a w.prk or w.fni beside
 * it. Tests that compare whole call lists clear the recordings first, so that the step under test
 * stands alone.
 */
#include "ide/project/project_ini.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/testing/recording_tree.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

using testing::RecordingHost;

// Goes through LoadIni, so tests compare the text as the program's own loader holds it. Whether
// the load succeeded is not passed on.
std::string Read(const std::string& path) {
    CIniText t;
    LoadIni(t, path);
    return t.text();
}

// Members are built in this order and destroyed in reverse. ws is constructed with host, so host
// has to be declared before it.
struct WorkspaceTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    RecordingHost host;
    CWorkSpace ws{host};
    // The workspace path is passed only while no workspace is open; later calls pass an empty one
    // and so add to the open workspace. Create("a") makes the folder a/ and the project a/a.prj in
    // group G1.
    bool Create(const std::string& name, const std::string& group = "G1",
                std::string_view device = {}) {
        std::filesystem::create_directories(dir / name);
        return ws.CreateProject(ws.IsWorkSpaceOpen() ? std::string() : dir / "w.prw",
                                dir / name + "/", group, dir / (name + "/" + name + ".prj"),
                                name, "", device);
    }
};

TEST(CommaRecords, FixedFieldsAreTakenFromTheRight) {
    struct Case {
        const char* record;
        int fixed;
        // With fixed = 2 the cuts are made at the last two commas, so "a,b/x,y.prj,Debug Build,0"
        // keeps both commas of its path. A record with too few commas gives fewer fields: "only"
        // comes back as a single one.
        std::vector<std::string> want;
    } cases[] = {
        {"a/a.prj,Debug Build,1", 2, {"a/a.prj", "Debug Build", "1"}},
        {"a,b/x,y.prj,Debug Build,0", 2, {"a,b/x,y.prj", "Debug Build", "0"}},
        {"only", 2, {"only"}},
        {"2004/05/06  12:34:56,memo, with comma", 1, {"2004/05/06  12:34:56,memo", " with comma"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitFromRight(c.record, c.fixed), c.want) << c.record;
}

TEST(LineEnds, TextsAreCutAtCrOrLf) {
    // Everything from the first CR or LF on is dropped, here a line that would read as a section
    // header in an ini file.
    EXPECT_EQ(CutAtLineEnd("title\r\n[System]"), "title");
    EXPECT_EQ(CutAtLineEnd("a\nb"), "a");
    EXPECT_EQ(CutAtLineEnd("plain"), "plain");
}

TEST_F(WorkspaceTest, GroupNamesThatWouldCollideWithSectionsAreRefused) {
    // Added or given by a rename: a group of that name would share the file's own section
    // (the closing section's keys are dropped when the file is written).
    ASSERT_NE(ws.AddSystem("G"), nullptr);
    for (auto name : {"System", "BATCH_BUILD", "VorazorOvazeri", "FileEnd"}) {
        EXPECT_EQ(ws.AddSystem(name), nullptr) << name;
        EXPECT_EQ(ws.RenameSystem("G", name), nullptr) << name;
    }
    // Four names, each refused once when added and once when given by a rename: 4 x 2 = 8 messages
    // with the same id.
    EXPECT_EQ(host.ShownIds(), std::vector<int>(8, 2209));
    // The refused renames must leave the group under its old name.
    EXPECT_EQ(*ws.GetSystemName(0), "G");
    EXPECT_NE(ws.AddSystem("system"), nullptr); // group names are case-sensitive
}

TEST_F(WorkspaceTest, The129thGroupIsRefusedButAnExistingNameIsStillFound) {
    // G0 to G127 fill the list to its limit of 128, so G128 is the first to be refused, with one
    // message.
    for (int i = 0; i < 128; ++i)
        ASSERT_NE(ws.AddSystem("G" + std::to_string(i)), nullptr);
    EXPECT_EQ(ws.AddSystem("G128"), nullptr);
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2273});
    // A full list does not stop the lookup of a name it already holds. Addresses are compared
    // here: AddSystem returns the stored name itself, not an equal copy.
    EXPECT_EQ(ws.AddSystem("G5"), ws.GetSystemName(5));
}

TEST_F(WorkspaceTest, RenameMovesTheGroupToTheEndAndKeepsItsProjects) {
    ASSERT_TRUE(Create("a", "A"));
    ASSERT_TRUE(Create("b", "B"));
    // A rename to a name in use returns null and merges nothing, so two groups are still there for
    // the next step.
    EXPECT_EQ(ws.RenameSystem("A", "B"), nullptr);
    const std::string* c = ws.RenameSystem("A", "C");
    ASSERT_NE(c, nullptr);
    // The renamed group loses its place: A, B becomes B, C.
    EXPECT_EQ(*ws.GetSystemName(0), "B");
    EXPECT_EQ(*ws.GetSystemName(1), "C");
    // A project refers to its group by a pointer to the stored name, so the rename has to leave
    // the pointer on the new string. An equal text at another address would fail here.
    EXPECT_EQ(ws.GetProject(0)->systemName, c);
    EXPECT_TRUE(ws.IsModified());
}

TEST_F(WorkspaceTest, CreateProjectUndoesItselfSoARetryAddsNoSecondEntry) {
    // Only the step from the series to its device key is registered at first; the key's folder and
    // device entries are added later, so the first attempt finds no device file.
    host.registry["Q3V4.OX\\Dev"] = "Q3V4.DEV";
    std::filesystem::create_directories(dir / "p");
    // Both attempts use the same arguments, which makes the second a true retry.
    auto create = [&] {
        return ws.CreateProject(dir / "w.prw", dir / "p/", "G", dir / "p/p.prj", "p", "Q3V4.OX",
                                "q3v4100");
    };
    EXPECT_FALSE(create()); // no device file installed: E1405
    // Nothing of the failed attempt may stay. A project or group left behind would turn the counts
    // of 1 after the retry into 2.
    EXPECT_EQ(ws.GetProjectCount(), 0);
    EXPECT_EQ(ws.GetSystemCount(), 0);
    EXPECT_FALSE(ws.IsWorkSpaceOpen());
    // Completes the lookup: the series leads to Q3V4.DEV, whose Dir gives the folder and whose
    // q3v4100 entry gives the file name in it.
    host.registry["Q3V4.DEV\\Dir"] = dir.path();
    host.registry["Q3V4.DEV\\q3v4100"] = "q3v4100.dev";
    dir.write("q3v4100.dev", "");
    EXPECT_TRUE(create());
    EXPECT_EQ(ws.GetProjectCount(), 1);
    EXPECT_EQ(ws.GetSystemCount(), 1);
    // The one message is from the first attempt; the retry shows none.
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2193});
}

TEST_F(WorkspaceTest, CreateProjectWhoseWorkspaceCannotBeWrittenLeavesNothing) {
    std::filesystem::create_directories(dir / "p");
    // The workspace file's place is taken by a folder: the save fails.
    std::filesystem::create_directories(dir / "w.prw");
    EXPECT_FALSE(ws.CreateProject(dir / "w.prw", dir / "p/", "G", dir / "p/p.prj", "p", "", ""));
    EXPECT_EQ(ws.GetProjectCount(), 0);
    EXPECT_FALSE(ws.IsWorkSpaceOpen());
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2234});
}

TEST_F(WorkspaceTest, ReadOnlyWorkspaceFileKeepsModifiedSet) {
    ASSERT_TRUE(Create("a"));
    std::string before = Read(dir / "w.prw");
    // Set by hand, so that the check after the failed save shows the flag was not cleared.
    ws.SetModified(true);
    ::chmod((dir / "w.prw").c_str(), 0444);
    EXPECT_FALSE(ws.SaveWorkSpace());
    EXPECT_TRUE(ws.IsModified());
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2178});
    EXPECT_EQ(Read(dir / "w.prw"), before);
}

TEST_F(WorkspaceTest, ReadOnlyProjectFileLeavesTheWorkspaceFileAlone) {
    ASSERT_TRUE(Create("a"));
    // This memo would change the workspace file if it were written, so equal texts after the save
    // prove that the file was left alone.
    ws.Memos().push_back("2004/05/06  12:34:56,new memo");
    std::string before = Read(dir / "w.prw");
    ::chmod((dir / "a/a.prj").c_str(), 0444);
    EXPECT_FALSE(ws.SaveWorkSpace());
    EXPECT_EQ(Read(dir / "w.prw"), before);
    // Stops the test when no message came, as back() on an empty list is undefined.
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().id, 2178);
    // The message has to name the project file that blocked the save, not the workspace file.
    EXPECT_EQ(host.shown.back().args, std::vector<std::string>{dir / "a/a.prj"});
}

TEST_F(WorkspaceTest, CloseAsksOnlyWhenModifiedAndHonoursTheAnswer) {
    struct Case {
        int answer;
        bool closed;
        // Cancel keeps the workspace open, No closes it without writing, Yes writes and closes.
        // The rounds share c.prw; with Yes last, no earlier round has put a memo into it.
        bool saved;
    } cases[] = {{kIdCancel, false, false}, {kIdNo, true, false}, {kIdYes, true, true}};
    for (const auto& c : cases) {
        // Each round needs its own host and workspace: Cancel leaves the workspace open, and the
        // recorded messages would add up.
        RecordingHost h;
        CWorkSpace w{h};
        std::filesystem::create_directories(dir / "c");
        ASSERT_TRUE(w.CreateProject(dir / "c.prw", dir / "c/", "G", dir / "c/c.prj", "c", "", ""));
        // A saved memo appears under the key History1, so finding that key in the file tells
        // whether the save ran.
        w.Memos().push_back("2004/05/06  12:34:56,memo");
        w.SetModified(true);
        h.answers[2007] = {c.answer};
        EXPECT_EQ(w.Close(), c.closed);
        EXPECT_EQ(h.ShownIds(), std::vector<int>{2007});
        EXPECT_EQ(Read(dir / "c.prw").find("History1") != std::string::npos, c.saved);
        EXPECT_EQ(w.IsWorkSpaceOpen(), !c.closed);
    }
    RecordingHost h;
    CWorkSpace w{h};
    // Empty project arguments create the workspace alone. Nothing is changed afterwards, so
    // closing asks no question.
    ASSERT_TRUE(w.CreateProject(dir / "d.prw", "", "", "", "", "", ""));
    EXPECT_TRUE(w.Close());
    EXPECT_TRUE(h.shown.empty());
}

TEST_F(WorkspaceTest, CloseIsRefusedWhileABuildRuns) {
    ASSERT_TRUE(Create("a"));
    host.buildRunning = true;
    EXPECT_FALSE(ws.Close());
    EXPECT_TRUE(ws.IsWorkSpaceOpen());
}

TEST_F(WorkspaceTest, OpeningRejectsOtherExtensions) {
    std::string path = dir / "w.txt";
    EXPECT_FALSE(ws.OpenWorkSpace(path, 0));
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2177});
}

TEST_F(WorkspaceTest, OpeningStopsAtTheFirstMissingNumber) {
    std::filesystem::create_directories(dir / "a");
    dir.write("a/a.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\n");
    // System2 is missing, so reading ends after System1. G3 and its project are not reached
    // although their section exists, and both counts are 1.
    dir.write("w.prw", "[System]\r\nSystem1=G1\r\nSystem3=G3\r\n[G1]\r\nProject1=a/a.prj\r\n"
                       "[G3]\r\nProject1=a/a.prj\r\n");
    std::string path = dir / "w.prw";
    ASSERT_TRUE(ws.OpenWorkSpace(path, 0));
    EXPECT_EQ(ws.GetSystemCount(), 1);
    EXPECT_EQ(ws.GetProjectCount(), 1);
    // The project file holds no title, so the file name stands in for it.
    EXPECT_EQ(ws.GetProject(0)->data.GetTitle(), "a.prj");
}

TEST_F(WorkspaceTest, TwentyFiveLoadPrjKeysBecomeThree) {
    std::filesystem::create_directories(dir / "a");
    std::string prj = "[VorazorOvazeri]\r\nVersion=5.00\r\n[Tools]\r\nLoadPrjNum=25\r\n";
    for (int i = 0; i < 25; ++i)
        prj += "LoadPrj" + std::to_string(i) + "=l" + std::to_string(i) + ".prj\r\n";
    dir.write("a/a.prj", prj);
    dir.write("w.prw", "[System]\r\nSystem1=G\r\n[G]\r\nProject1=a/a.prj\r\n");
    std::string path = dir / "w.prw";
    ASSERT_TRUE(ws.OpenWorkSpace(path, 0));
    auto& lp = ws.GetProject(0)->data.loadProjects;
    ASSERT_EQ(lp.size(), 25u);
    // The keys count from 0, so three entries leave LoadPrj0 to LoadPrj2. A save that only wrote
    // the new values over the old ones would leave LoadPrj3 to LoadPrj24 in the file.
    lp.resize(3);
    ASSERT_TRUE(ws.SaveWorkSpace());
    CIniText t;
    LoadIni(t, dir / "a/a.prj");
    EXPECT_EQ(IniGetString(t, "Tools", "LoadPrjNum"), "3");
    EXPECT_EQ(IniGetString(t, "Tools", "LoadPrj2"), "l2.prj");
    // Samples of the stale keys: the first one, one from the middle and the last one.
    EXPECT_FALSE(IniGet(t, "Tools", "LoadPrj3"));
    EXPECT_FALSE(IniGet(t, "Tools", "LoadPrj19"));
    EXPECT_FALSE(IniGet(t, "Tools", "LoadPrj24"));
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

// Three minimal projects in one group, which makes a fallback to the first distinguishable from a
// switch to another. The tree is attached before anything is opened.
struct ActiveProjectTest : WorkspaceTest {
    testing::RecordingTree tree;
    void SetUp() override {
        for (auto n : {"a", "b", "c"}) {
            std::filesystem::create_directories(dir / n);
            dir.write(std::string(n) + "/" + n + ".prj", "[VorazorOvazeri]\r\nVersion=5.00\r\n");
        }
        dir.write("w.prw", "[System]\r\nSystem1=G\r\n[G]\r\nProject1=a/a.prj\r\n"
                           "Project2=b/b.prj\r\nProject3=c/c.prj\r\n");
        ws.SetProjectTree(&tree);
    }
    // A w.prk has to be written before this call, as opening takes the active project and the
    // display order from it.
    bool Open() {
        std::string path = dir / "w.prw";
        return ws.OpenWorkSpace(path, 0);
    }
};

TEST_F(ActiveProjectTest, TheWindowStateNamesTheActiveProjectElseTheFirstIsTaken) {
    struct Case {
        const char* prk;
        const char* want;
    } cases[] = {
        {"[VorazorOvazeri]\r\nActivePRJ=b/b.prj\r\n", "b/b.prj"},
        {"[VorazorOvazeri]\r\nActivePRJ=B/B.PRJ\r\n", "a/a.prj"}, // names no file here
        {"[VorazorOvazeri]\r\nActivePRJ=x/x.prj\r\n", "a/a.prj"},
        {"", "a/a.prj"},
    };
    for (const auto& c : cases) {
        dir.write("w.prk", c.prk);
        ASSERT_TRUE(Open()) << c.prk;
        ASSERT_NE(ws.GetCurrentProject(), nullptr);
        EXPECT_EQ(ws.GetCurrentProject()->data.GetFilePath(), dir / c.want) << c.prk;
        // Opening sets the current and the active project alike; the batch step in the next test
        // parts them.
        EXPECT_EQ(ws.GetActiveProject(), ws.GetCurrentProject());
        // Closes without questions, so that the next round opens the same workspace with another
        // w.prk.
        ws.Reset();
    }
}

TEST_F(ActiveProjectTest, SwitchingAnnouncesTheProjectAndMovesTheTreeMark) {
    dir.write("w.prk", "[ProjectWindow]\r\nProjectWindowDispType=1\r\n");
    ASSERT_TRUE(Open());
    EXPECT_EQ(ws.GetFileDisplayOrder(), 1);
    host.notices.clear();
    tree.calls.clear();
    host.frame.clear();
    ws.SetActiveProjectByPath(dir / "c/c.prj", kSwitchUser);
    EXPECT_EQ(ws.GetCurrentProject(), ws.GetProject(2));
    EXPECT_EQ(host.notices, std::vector<std::string>{"NREPAPJ " + dir / "c/c.prj"});
    // The lists are compared as a whole, so order is part of the check: MarkCurProject is called
    // with 0 first and with 1 after it.
    EXPECT_EQ(tree.calls, (std::vector<std::string>{"MarkCurProject 0", "MarkCurProject 1",
                                                    "UpdateSelInActiveProject",
                                                    "SelectCurProjectNode"}));
    // Here too a change of order fails, for example refilling the project lists before they are
    // cleared.
    EXPECT_EQ(host.frame,
              (std::vector<std::string>{"ClearProjectLists", "ClearBuildModeLists",
                                        "RefillProjectLists",
                                        "PutPrjNameInfo " + dir / "c/c.prj",
                                        "NotifyDebuggerProject", "UpdateCompletionList",
                                        "LoadKeywordLists"}));
    // A batch step leaves the active project and tells nobody.
    host.notices.clear();
    ws.SetActiveProjectByPath(dir / "b/b.prj", kSwitchBatchNext);
    EXPECT_EQ(ws.GetCurrentProject(), ws.GetProject(1));
    // The batch step has moved the current project to b while c remains the active one.
    EXPECT_EQ(ws.GetActiveProject(), ws.GetProject(2));
    EXPECT_TRUE(host.notices.empty());
    // A path that matches nothing, or differs in case only, takes the first project.
    ws.SetActiveProjectByPath(dir / "C/C.PRJ", kSwitchUser);
    // The current project was b before this call, so finding project 0 shows a real fallback and
    // not a switch that was ignored.
    EXPECT_EQ(ws.GetCurrentProject(), ws.GetProject(0));
}

TEST_F(ActiveProjectTest, TheWizardsEndAndTheToolLinksCloseSendTheirNotices) {
    ASSERT_TRUE(Open());
    host.notices.clear();
    ws.SetModified(true);
    // One call saves, makes b the current project and sends two notices, the workspace's before
    // the project's.
    ws.SaveAndAnnounce(dir / "b/b.prj");
    EXPECT_FALSE(ws.IsModified());
    EXPECT_EQ(ws.GetCurrentProject(), ws.GetProject(1));
    EXPECT_EQ(host.notices,
              (std::vector<std::string>{"NREPWSP OPEN", "NREPAPJ " + dir / "b/b.prj"}));
    host.notices.clear();
    ASSERT_TRUE(ws.CloseForDivoVuze());
    // This way of closing sends no "REPPRJ CLOSE", whereas the plain Close() below sends it ahead
    // of the workspace's notice.
    EXPECT_EQ(host.notices, std::vector<std::string>{"NREPWSP CLOSE"});
    ASSERT_TRUE(Open());
    host.notices.clear();
    ASSERT_TRUE(ws.Close());
    EXPECT_EQ(host.notices, (std::vector<std::string>{"REPPRJ CLOSE", "NREPWSP CLOSE"}));
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

// One project with one source, m.c. Its Path entry names the folder the project really lies in;
// the test of a moved workspace overwrites it with a different one.
struct FunctionFileTest : WorkspaceTest {
    void SetUp() override {
        std::filesystem::create_directories(dir / "a");
        dir.write("a/a.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / "a/" +
                                 "\r\n[SrcFile]\r\nSource1=m.c\r\n");
        dir.write("a/m.c", "");
        dir.write("w.prw", "[System]\r\nSystem1=G\r\n[G]\r\nProject1=a/a.prj\r\n");
    }
    bool Open() {
        std::string path = dir / "w.prw";
        return ws.OpenWorkSpace(path, 0);
    }
};

TEST_F(FunctionFileTest, MalformedPartsDropTheSourceRecordsOnly) {
    struct Case {
        std::string fni;
        // The first row shows that section names match in any case. "[Functions]" is not accepted
        // for "[Function]", and a file without that part yields nothing at all. The fourth row
        // lacks the closing blank line: its function record is kept while no source is.
        size_t sources, functions;
    } cases[] = {
        {"[srcfilename]\r\nM.C,1\r\n\r\n[Function]\r\nf," + dir / "a/m.c" + ",1\r\n\r\n", 1, 1},
        {"[SrcFileName]\r\nx,1\r\n\r\n[Functions]\r\nf,x,1\r\n\r\n", 0, 0},
        {"[SrcFileName]\r\nx,1\r\n", 0, 0},
        {"[SrcFileName]\r\nx,1\r\n\r\n[Function]\r\nf," + dir / "a/m.c" + ",1\r\n", 0, 1},
        {"garbage\r\n", 0, 0},
    };
    for (const auto& c : cases) {
        dir.write("w.fni", c.fni);
        ASSERT_TRUE(Open());
        EXPECT_EQ(ws.FunctionInfo().Sources().size(), c.sources) << c.fni;
        EXPECT_EQ(ws.FunctionInfo().Functions().size(), c.functions) << c.fni;
        ws.Reset();
        // Emptied in a separate step, so that records of one round cannot be counted in the next.
        ws.FunctionInfo().Clear();
    }
}

TEST_F(FunctionFileTest, ConsecutiveRecordsOfOneFileShareTheirName) {
    dir.write("w.fni", "[SrcFileName]\r\n\r\n[Function]\r\nf,/x/y.c,1\r\ng,/X/Y.C,2\r\nh,/z.c,3\r\n\r\n");
    ws.FunctionInfo().Clear();
    std::string path = dir / "w.prw";
    // Reads the file directly, with no workspace opened, so the names come from the records alone.
    ws.ReadFncInformationData(path);
    auto& f = ws.FunctionInfo().Functions();
    ASSERT_EQ(f.size(), 3u);
    auto it = f.begin();
    const std::string* first = it->sourceFile;
    // "/x/y.c" and "/X/Y.C" count as one name because case is ignored, and the second record
    // points to the same string as the first. "/z.c" gets its own, hence 2 names for 3 records.
    EXPECT_EQ((++it)->sourceFile, first);
    EXPECT_NE((++it)->sourceFile, first);
    EXPECT_EQ(ws.SourceNameListSize(), 2u);
}

TEST_F(FunctionFileTest, AMovedWorkspaceLosesItsFileOrMarksItInvalid) {
    // A stored Path that differs from the folder the project is in is what marks the workspace as
    // moved.
    dir.write("a/a.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=/elsewhere/a/\r\n");
    dir.write("w.fni", "[SrcFileName]\r\n\r\n[Function]\r\n\r\n");
    ::chmod((dir / "w.fni").c_str(), 0444);
    ASSERT_TRUE(Open());
    // A read-only file survives the opening; once it is writable, the same opening removes it.
    EXPECT_TRUE(std::filesystem::exists(dir / "w.fni"));
    ws.Reset();
    ::chmod((dir / "w.fni").c_str(), 0644);
    // Written again with the foreign path, so that the second opening sees a moved project
    // whatever the first one did to the file.
    dir.write("a/a.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=/elsewhere/a/\r\n");
    ASSERT_TRUE(Open());
    EXPECT_FALSE(std::filesystem::exists(dir / "w.fni"));
}

TEST_F(FunctionFileTest, TheWindowStateGivesThePlacementAndAFailedWriteIsShown) {
    dir.write("w.prk", "[VorazorOvazeri]\r\nFrameMax=1\r\nFrameX=5\r\nFrameY=6\r\nFrameCX=100\r\n"
                       "FrameCY=70\r\nOpenFile1=ProjectWindow\r\nOpenFile3=x\r\n");
    ASSERT_TRUE(Open());
    std::vector<std::string> files;
    FramePlacement p;
    ASSERT_TRUE(ws.ReadFrameState(files, p));
    // OpenFile2 is missing, so the list ends after the first name and OpenFile3 is not taken.
    EXPECT_EQ(files, std::vector<std::string>{"ProjectWindow"});
    // FrameMax=1 comes back as showCmd 3. The file stores a corner and a size, the placement holds
    // edges: right = 5 + 100 = 105, bottom = 6 + 70 = 76.
    EXPECT_EQ(p.showCmd, 3u);
    EXPECT_EQ(p.right, 105u);
    EXPECT_EQ(p.bottom, 76u);
    // A folder where the window-state file goes: F0101, and closing goes on.
    std::filesystem::remove(dir / "w.prk");
    std::filesystem::create_directories(dir / "w.prk");
    ASSERT_TRUE(ws.Close());
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2005});
    // Without a main window the workspace does not close.
    ASSERT_TRUE(Open());
    host.mainWindow = false;
    EXPECT_FALSE(ws.Close());
    EXPECT_TRUE(ws.IsWorkSpaceOpen());
}

TEST_F(FunctionFileTest, RemovedSourcesLeaveTheirRecordsReadable) {
    ASSERT_TRUE(Open());
    CPrjData& d = ws.GetProject(0)->data;
    KeywordRecord r;
    r.name = "f";
    // The record takes the pointer to the project's file name, not a copy. Removing the source
    // must therefore not free that string while a record still refers to it.
    r.sourceFile = d.GetFileName(0, kKindSource, false);
    ws.FunctionInfo().Functions().push_back(r);
    d.RemoveFileAt(0, kKindSource, false);
    ASSERT_NE(ws.FunctionInfo().Functions().front().sourceFile, nullptr);
    EXPECT_EQ(*ws.FunctionInfo().Functions().front().sourceFile, dir / "a/m.c");
    ws.Reset();
    ws.WriteFncInformationData(); // no workspace: nothing written, nothing read freed
}

} // namespace
} // namespace q3v::ide
