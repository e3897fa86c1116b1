// The application's workspace commands against a recording frame: update rules, the
// open dialog and its macro record, the shared close, the frame title, the tool bars' lists.
#include "ide/app/workspace_host.h"
#include "ide/app/testing/null_workspace_frame.h"
#include "ide/project/messages.h"
#include "ide/build/debugger_link.h"
#include "ide/editor/key_record.h"
#include "platform/codepage.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace q3v::ide::app {
namespace {

// Logs many of the frame calls as text lines in calls, in order, and answers the frame's questions
// from its fields. Calls left to NullWorkspaceFrame, such as MenuChanged, add no line, so the last
// line can be a list update although MenuChanged came after it.
struct RecordingFrame : testing::NullWorkspaceFrame {
    bool HasMainWindow() override { return mainWindow; }
    void ShowStatusText(std::string_view text) override { calls.push_back("ShowStatusText " + std::string(text)); }
    void WriteFrameKeys(CIniText&) override { calls.emplace_back("WriteFrameKeys"); }
    std::vector<std::string> LayerIncludeFiles() override { return {}; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void ClearProjectList() override { calls.emplace_back("ClearProjectList"); }
    // Projects a and b of group G give the line SetProjectList a@G b@G.
    void SetProjectList(const std::vector<std::pair<std::string, std::string>>& projects) override {
        std::string line = "SetProjectList";
        for (auto& [t, g] : projects)
            line += " " + t + "@" + g;
        calls.push_back(line);
    }
    void SelectActiveProject(const std::string& t, const std::string& g) override {
        calls.push_back("SelectActiveProject " + t + "@" + g);
    }
    void ClearBuildModeList() override { calls.emplace_back("ClearBuildModeList"); }
    // The brackets keep a mode name with blanks, or an empty one, apart from its neighbours.
    void SetBuildModeList(const std::vector<std::string>& modes) override {
        std::string line = "SetBuildModeList";
        for (auto& m : modes)
            line += " [" + m + "]";
        calls.push_back(line);
    }
    void SelectBuildMode(const std::string& m) override { calls.push_back("SelectBuildMode " + m); }
    void SetTitle(const std::string& t) override { title = t; }
    std::string ActiveDocumentPath() override { return document; }
    // The question is logged before the answer is looked at, so a cancelled dialog counts as
    // asked. An empty answer is the cancel.
    bool AskWorkspacePath(const std::string& filter, const std::string& caption, unsigned help,
                          std::string& path) override {
        asked.push_back(filter + "/" + caption + "/" + std::to_string(help));
        if (answer.empty())
            return false;
        path = answer;
        return true;
    }
    void CloseAllDocuments() override { calls.emplace_back("CloseAllDocuments"); }
    void ClearOutputWindow() override { calls.emplace_back("ClearOutputWindow"); }
    bool UserProgramRunning() override { return userProgram; }
    bool ToolLinkLocked() override { return locked; }
    bool Building() override { return building; }

    bool mainWindow = true, userProgram = false, locked = false, building = false;
    std::string title, document, answer;
    std::vector<std::string> calls, asked;
};

// Looks a value up under key, backslash and value name joined; a missing one gives an empty
// string. No test here fills the map, so every lookup comes back empty.
struct TableRegistry : DeviceRegistry {
    std::string GetValue(std::string_view key, std::string_view value) override {
        auto it = values.find(std::string(key) + "\\" + std::string(value));
        return it == values.end() ? std::string() : it->second;
    }
    std::vector<Value> GetValues(std::string_view) override { return {}; }
    std::map<std::string, std::string> values;
};

// Plays both sides of the macro recorder. recording starts true, so a test that finds no record
// knows the command itself left it out.
struct RecordingSink : KeyRecordSink {
    bool IsKeyRecording() override { return recording; }
    void Record(const KeyRecord& r) override { records.push_back(r); }
    bool IsMacroPlaying() override { return playing; }
    bool IsMacroSelecting() override { return false; }
    uint16_t PlayingKeyword() override { return 28; }
    // Gives the text out once; after that the macro has none left.
    bool NextPlayedText(std::string& text) override {
        if (played.empty())
            return false;
        text = played;
        played.clear();
        return true;
    }
    bool PlayedOption(uint16_t) override { return false; }
    bool recording = true, playing = false;
    std::string played;
    std::vector<KeyRecord> records;
};

// app keeps references to frame and registry, so both are declared before it and outlive it. The
// sink is installed globally and the previous one is put back in TearDown, which runs before the
// fixture's members are destroyed, so no pointer to a dead sink remains.
struct AppWorkspaceTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    RecordingFrame frame;
    TableRegistry registry;
    AppWorkspace app{frame, registry};
    RecordingSink sink;
    KeyRecordSink* previousSink = nullptr;

    void SetUp() override {
        previousSink = SetKeyRecordSink(&sink);
        // Two projects, each in its own folder, with the folder's name as title and no series.
        for (const char* p : {"a", "b"}) {
            std::filesystem::create_directories(dir / p);
            dir.write(std::string(p) + "/" + p + ".prj",
                      "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / p + "/\r\nTitle=" +
                          std::string(p) + "\r\n");
        }
        // One group G holds both projects; its name comes back as the @G in the lists and as the
        // text of the tree's root.
        dir.write("w.prw", "[System]\r\nSystem1=G\r\n[G]\r\nProject1=a/a.prj\r\nProject2=b/b.prj\r\n");
    }
    void TearDown() override { SetKeyRecordSink(previousSink); }
    // Goes through OnCmdMsg instead of calling the update method, so a missing table entry fails
    // the test as well.
    ui::CmdUIState Update(unsigned id) {
        ui::CmdUI cmd(id);
        EXPECT_TRUE(app.OnCmdMsg(id, ui::CommandPhase::update, &cmd));
        return cmd.state();
    }
};

// Each row is a state and the enabled flags expected for open, save and close. The rows run in
// order on one app: row 1 starts closed, row 2 opens w.prw, rows 3 and 4 reuse it, and row 5
// closes it again.
TEST_F(AppWorkspaceTest, SaveAndCloseNeedAnOpenWorkspaceAndAllThreeWaitForBuildsAndTheLock) {
    struct Case {
        bool open, locked, building;
        bool openOn, saveOn, closeOn;
    } cases[] = {
        {false, false, false, true, false, false}, {true, false, false, true, true, true},
        {true, true, false, false, false, false},  {true, false, true, false, false, false},
        {false, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        frame.locked = frame.building = false;
        if (c.open != app.Workspace().IsWorkSpaceOpen()) {
            if (c.open)
                ASSERT_TRUE(app.OpenWorkSpace(dir / "w.prw", 0));
            else
                ASSERT_TRUE(app.CloseWorkSpace(0, true));
        }
        frame.locked = c.locked;
        frame.building = c.building;
        EXPECT_EQ(Update(kIdOpenWorkSpace).enabled, c.openOn);
        EXPECT_EQ(Update(kIdSaveWorkSpace).enabled, c.saveOn);
        EXPECT_EQ(Update(kIdCloseWorkSpace).enabled, c.closeOn);
    }
}

TEST_F(AppWorkspaceTest, TheOpenDialogsPathIsOpenedAndRecordedACancelDoesNeither) {
    app.OnOpenWorkSpace(); // cancelled
    ASSERT_EQ(frame.asked.size(), 1u);
    EXPECT_EQ(frame.asked[0],
              "ﾜｰｸｽﾍﾟｰｽ･ﾌｧｲﾙ(*.prw)|*.prw|ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙ(*.prj)|*.prj|すべて表示(*.*)| *.*||"
              "/ﾜｰｸｽﾍﾟｰｽを開く/5025");
    EXPECT_FALSE(app.Workspace().IsWorkSpaceOpen());
    EXPECT_TRUE(sink.records.empty());

    frame.answer = dir / "w.prw";
    app.OnOpenWorkSpace();
    ASSERT_TRUE(app.Workspace().IsWorkSpaceOpen());
    // One record only: no workspace was open, so there was none to close and no close was recorded
    // ahead of the open.
    ASSERT_EQ(sink.records.size(), 1u);
    EXPECT_EQ(sink.records[0].keyword, kKeywordOpenWorkSpace);
    EXPECT_EQ(sink.records[0].codes, std::vector<uint16_t>{kMacroTextArg});
    // A macro's texts are CP932.
    EXPECT_EQ(sink.records[0].texts,
              std::vector<std::string>{*platform::utf8_to_cp932(dir / "w.prw")});
    // The tool bar lists both projects and selects the active one.
    auto has = [&](const std::string& call) {
        return std::find(frame.calls.begin(), frame.calls.end(), call) != frame.calls.end();
    };
    EXPECT_TRUE(has("SetProjectList a@G b@G"));
    EXPECT_TRUE(has("SelectActiveProject a@G"));

    // Played: the recorded path, no dialog, nothing recorded again.
    ASSERT_TRUE(app.CloseWorkSpace(0, true));
    // The close above recorded its own keyword; left in place, it would fail the check below for
    // no new records.
    sink.records.clear();
    sink.playing = true;
    sink.played = dir / "w.prw";
    frame.asked.clear();
    app.OnOpenWorkSpace();
    EXPECT_TRUE(app.Workspace().IsWorkSpaceOpen());
    EXPECT_TRUE(frame.asked.empty());
    EXPECT_TRUE(sink.records.empty());
}

TEST_F(AppWorkspaceTest, WhileTheUserProgramRunsNothingIsOpened) {
    ui::ScriptedPrompts prompts;
    prompts.Expect(kMsgUserProgramRunningE1505, ui::kIdOk);
    frame.userProgram = true;
    // A path is ready, so reaching the dialog would lead to an open; the empty asked list shows
    // that the command stopped before it.
    frame.answer = dir / "w.prw";
    app.OnOpenWorkSpace();
    EXPECT_TRUE(prompts.done());
    EXPECT_TRUE(frame.asked.empty());
    EXPECT_FALSE(app.Workspace().IsWorkSpaceOpen());
}

TEST_F(AppWorkspaceTest, CloseLeavesTheTitleOfTheActiveDocumentAndRecordsTheClose) {
    ASSERT_TRUE(app.OpenWorkSpace(dir / "w.prw", 0));
    frame.calls.clear();
    sink.records.clear();
    frame.document = "/home/u/kept.c";
    // closeDocuments is false, so the active document stays and its path ends up in the title.
    ASSERT_TRUE(app.CloseWorkSpace(0, false));
    EXPECT_EQ(frame.title, "Orvex - /home/u/kept.c");
    EXPECT_EQ(std::count(frame.calls.begin(), frame.calls.end(), "CloseAllDocuments"), 0);
    EXPECT_EQ(std::count(frame.calls.begin(), frame.calls.end(), "ClearOutputWindow"), 1);
    ASSERT_EQ(sink.records.size(), 1u);
    EXPECT_EQ(sink.records[0].keyword, kKeywordCloseWorkSpace);
    EXPECT_TRUE(sink.records[0].texts.empty());
    // The close of an open the tool-link manager asked for keeps the output.
    ASSERT_TRUE(app.OpenWorkSpace(dir / "w.prw", 0));
    frame.calls.clear();
    frame.document.clear();
    // Holds for one successful close: OnCloseWorkSpace skips ClearOutputWindow and drops the flag.
    // The documents are closed all the same, since the command passes true.
    app.SetKeepOutput(true);
    app.OnCloseWorkSpace();
    EXPECT_EQ(frame.title, "Orvex - ");
    EXPECT_EQ(std::count(frame.calls.begin(), frame.calls.end(), "ClearOutputWindow"), 0);
    EXPECT_EQ(std::count(frame.calls.begin(), frame.calls.end(), "CloseAllDocuments"), 1);
    // Without a main window nothing closes.
    ASSERT_TRUE(app.OpenWorkSpace(dir / "w.prw", 0));
    // CloseWorkSpace checks the window first, so ws_ is not even asked to close.
    frame.mainWindow = false;
    EXPECT_FALSE(app.CloseWorkSpace(0, true));
}

TEST_F(AppWorkspaceTest, AFailedSaveShowsF0121WithTheWorkspacePath) {
    ASSERT_TRUE(app.OpenWorkSpace(dir / "w.prw", 0));
    std::filesystem::remove(dir / "w.prw");
    // A folder of the same name takes the file's place, which makes the write fail whatever rights
    // the user has.
    std::filesystem::create_directories(dir / "w.prw"); // no file can be written there
    ui::ScriptedPrompts prompts([](const std::string&) {});
    app.OnSaveWorkSpace();
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.shown().back().id, msg::kF0121);
    EXPECT_EQ(prompts.shown().back().args, std::vector<std::string>{dir / "w.prw"});
}

TEST_F(AppWorkspaceTest, TheToolBarsChoiceSwitchesTheProjectAndTheAboutBoxFollows) {
    ASSERT_TRUE(app.OpenWorkSpace(dir / "w.prw", 0));
    EXPECT_EQ(app.GetCurPrjFilePath(false), "a.prj");
    frame.calls.clear();
    // Index 1 is b. The switch refills the lists, which ends with the selection b@G.
    app.ChangeActiveProject(1);
    EXPECT_EQ(app.Workspace().GetActiveProject(), app.Workspace().GetProject(1));
    EXPECT_EQ(app.GetCurPrjFilePath(true), dir / "b/b.prj");
    EXPECT_EQ(frame.calls.back(), "SelectActiveProject b@G");
    // Two projects have indexes 0 and 1, so GetProject gives null for 7 and b stays active.
    app.ChangeActiveProject(7); // no such project
    EXPECT_EQ(app.Workspace().GetActiveProject(), app.Workspace().GetProject(1));
    EXPECT_EQ(app.GetCurPrjSeries(), "");
}

TEST_F(AppWorkspaceTest, TheProjectTreeFollowsOpeningAndClosingAndKeepsTheActiveProject) {
    CPrjTreeList& tree = app.ProjectTree();
    ASSERT_NE(tree.Root(), nullptr);
    // The constructor has already run Rebuild, so the tree has a root before any workspace is
    // opened.
    EXPECT_EQ(tree.Root()->text, "No Workspace ");
    ASSERT_TRUE(app.OpenWorkSpace(dir / "w.prw", 0));
    ASSERT_NE(tree.Root(), nullptr);
    EXPECT_EQ(tree.Root()->text, "G");
    PRJTREENODE* a = tree.Root()->child;
    ASSERT_TRUE(a && a->next);
    EXPECT_EQ(a->text + " " + a->next->text, "a b");
    // The rebuild visits each project and comes back to the active one, which it marks.
    EXPECT_EQ(app.Workspace().GetCurrentProject(), app.Workspace().GetProject(0));
    EXPECT_EQ(tree.FindCurProjectNode(), a);
    // The bit with value 2 in flags marks the current project's node.
    EXPECT_EQ(a->flags & 2, 2);
    // The workspace tells the tree what changes: a title.
    app.Workspace().SetProjectTitle(dir / "b/b.prj", "Bee");
    EXPECT_EQ(a->next->text, "Bee");
    // a points into the tree that this close rebuilds, so it must not be used from here on.
    ASSERT_TRUE(app.CloseWorkSpace(0, true));
    EXPECT_EQ(tree.Root()->text, "No Workspace ");
    EXPECT_EQ(tree.Count(), 1u);
}

} // namespace
} // namespace q3v::ide::app
