// The main frame offscreen: its bars and panes, the stored placement, the tool-bar lists and
// message 0x4C8, the typing mode, the title, the auto-save timer on the test clock, and the
// close that stores the frame's values only once it agreed.
#include "ide/document/testing/null_document_host.h"
#include "ide/app/windows/main_frame.h"

#include "ide/app/windows/frame_profile.h"
#include "ide/app/testing/null_frame_services.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/fake_host.h"
#include "ui/core/dispatcher.h"
#include "ui/qt/command_actions.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace q3v::ide::app {
namespace {

struct MainFrame : ::testing::Test {
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;

    static void SetUpTestSuite() { ui::RegisterStrings(FrameStrings()); }
    int WritesOf(const std::string& prefix) const {
        int n = 0;
        for (const std::string& w : profile.writes) n += w.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(MainFrame, FourBarsWithTheirTitlesAndTheStatusPanesInOrder) {
    CMainFrame frame(actions, profile);
    frame.Create({});
    const char* titles[] = {"Standard", "Build", "Option", "Ex-tool"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(frame.Bar(i).windowTitle().toStdString(), titles[i]);
    EXPECT_EQ(frame.PaneNumbers(), (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    ui::StatusBar& bar = frame.m_wndStatusBar();
    const unsigned ids[] = {0, 109, 110, 108, 105, 106, 107};
    ASSERT_EQ(bar.PaneCount(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(bar.GetItemID(i), ids[i]);
    EXPECT_EQ(frame.windowTitle().toStdString(), "Orvex - No Workspace  []");
}

TEST_F(MainFrame, StoredPositionIsTakenOnlyWhenItFitsTheDesktop) {
    CMainFrame probe(actions, profile);
    const FrameRect desk = probe.Desktop();
    struct Case {
        int x, y, cx, cy;
        bool taken;
    } cases[] = {
        {desk.left + 50, desk.top + 40, 700, 500, true},
        {desk.right - 39, desk.top + 40, 700, 500, false},
        {desk.left + 50, desk.top + 40, 0, 500, false},
    };
    for (const Case& c : cases) {
        MemoryFrameProfile store;
        store.WriteInt("Position", "FrameX", c.x);
        store.WriteInt("Position", "FrameY", c.y);
        store.WriteInt("Position", "FrameCX", c.cx);
        store.WriteInt("Position", "FrameCY", c.cy);
        CMainFrame frame(actions, store);
        const QRect before = frame.geometry();
        frame.Create({});
        if (c.taken) EXPECT_EQ(frame.geometry(), QRect(c.x, c.y, c.cx, c.cy));
        else EXPECT_EQ(frame.geometry(), before) << c.x << " " << c.cx;
    }
}

class StateFile : public WindowStateFile {
public:
    std::vector<std::string> lines;
    void Write(const std::string& section, const std::string& key, const std::string& value) override {
        lines.push_back(section + "/" + key + "=" + value);
    }
};

TEST_F(MainFrame, RecWndQlwOffStoresNoPositionButTheWindowStateFileStillGetsIt) {
    CMainFrame frame(actions, profile);
    FrameSettings off;
    off.recWndQLW = false;
    frame.Create(off);
    frame.setGeometry(30, 40, 640, 480);
    StateFile file;
    frame.SaveFramePosition(&file);
    EXPECT_EQ(WritesOf("Position/"), 0);
    EXPECT_EQ(file.lines, (std::vector<std::string>{"VorazorOvazeri/FrameMax=0", "VorazorOvazeri/FrameX=30",
                                                    "VorazorOvazeri/FrameY=40", "VorazorOvazeri/FrameCX=640",
                                                    "VorazorOvazeri/FrameCY=480"}));
    frame.Settings().recWndQLW = true;
    frame.SaveFramePosition(nullptr);
    EXPECT_EQ(profile.Value("Position", "FrameCX"), "640");
    EXPECT_EQ(profile.Value("Position", "FrameMax"), "0");
}

TEST_F(MainFrame, RestoredPlacementWithTopEqualToBottomIsRejected) {
    CMainFrame frame(actions, profile);
    frame.Create({});
    const FrameRect d = frame.Desktop();
    const ui::WindowPlacement flat{QRect(d.left + 10, d.top + 10, 500, 0), false};
    const ui::WindowPlacement good{QRect(d.left + 10, d.top + 10, 500, 300), false};
    EXPECT_FALSE(frame.RestorePlacement(nullptr));
    EXPECT_FALSE(frame.RestorePlacement(&flat));
    EXPECT_TRUE(frame.RestorePlacement(&good));
    EXPECT_EQ(frame.geometry(), good.normal);
}

TEST_F(MainFrame, ButtonAddedAtThePointUntilTheBarHoldsSixtyFour) {
    CMainFrame frame(actions, profile);
    frame.Create({});
    frame.show();
    QApplication::processEvents();
    util::CQlwToolbar& bar = frame.m_wndToolBar();
    const int before = bar.ButtonCount();
    QToolButton* first = bar.Button(kIdFirstRecentFile);
    ASSERT_NE(first, nullptr);
    const QPoint at = first->geometry().center();
    const uint32_t wparam = static_cast<uint32_t>(at.x()) | static_cast<uint32_t>(at.y()) << 16;
    EXPECT_EQ(frame.OnAddToolBarButton(wparam, kIdFileOpen | (300 << 16)), 1);
    ASSERT_EQ(bar.ButtonCount(), before + 1);
    EXPECT_EQ(bar.CommandIds().front(), kIdFileOpen);
    EXPECT_EQ(frame.OnAddToolBarButton(0xFFFF0FFF, kIdFileClose), 1); // nothing under the point
    EXPECT_EQ(bar.ButtonCount(), before + 1);
    for (unsigned id = 40000; bar.ButtonCount() < kMaxStoredButtons; ++id)
        ASSERT_TRUE(bar.InsertCommandButton(bar.ButtonCount(), id, id));
    QApplication::processEvents();
    EXPECT_EQ(frame.OnAddToolBarButton(wparam, kIdFileClose), 1);
    EXPECT_EQ(bar.ButtonCount(), kMaxStoredButtons);
    EXPECT_EQ(bar.CommandToIndex(kIdFileClose), -1);
    frame.SaveToolBarButtons();
    EXPECT_EQ(profile.Value("ToolBar", "StdBtnCnt"), "64");
    EXPECT_EQ(profile.Value("ToolBar", "StdBtn0"), std::to_string(kIdFileOpen));
    EXPECT_EQ(profile.Value("ToolBar", "BldBtnCnt"), "10"); // the build bar's defaults
}

TEST_F(MainFrame, PanesFollowTheDocumentAndTheTypingMode) {
    CMainFrame frame(actions, profile);
    frame.Create({});
    ui::StatusBar& bar = frame.m_wndStatusBar();
    q3v::ide::testing::RecordingHost env;
    NullDocumentHost host;
    CQuilloDoc doc(env, env, host);
    doc.encoding = kEncUtf8;
    doc.lineEnd = kEolLf;
    frame.SetEncodingPane(&doc);
    frame.SetLineEndPane(&doc);
    EXPECT_EQ(bar.GetPaneText(1).toStdString(), "UTF8");
    EXPECT_EQ(bar.GetPaneText(2).toStdString(), "LF");
    frame.SetEncodingPane(nullptr);
    EXPECT_EQ(bar.GetPaneText(1).toStdString(), "");
    EXPECT_EQ(bar.Pane(1)->maximumWidth(), bar.TextWidth("EUC")); // empty, as wide as "EUC"
    const int overWidth = bar.Pane(3)->maximumWidth();
    EXPECT_EQ(bar.GetPaneText(3).toStdString(), "");
    EXPECT_FALSE(frame.IsOverwriteMode());
    frame.OnCmdMsg(kIdToggleInsert, ui::CommandPhase::run, nullptr);
    EXPECT_TRUE(frame.IsOverwriteMode());
    EXPECT_EQ(bar.GetPaneText(3).toStdString(), "OVER");
    frame.OnCmdMsg(kIdToggleInsert, ui::CommandPhase::run, nullptr);
    EXPECT_FALSE(frame.IsOverwriteMode());
    EXPECT_EQ(bar.GetPaneText(3).toStdString(), "");
    EXPECT_EQ(bar.Pane(3)->maximumWidth(), overWidth); // the empty pane keeps the width of "OVER"
    frame.ShowTagJumpText(": \tundefined symbol");
    EXPECT_EQ(bar.GetPaneText(0).toStdString(), "  undefined symbol");
    frame.SetStatusText(nullptr);
    EXPECT_EQ(bar.GetPaneText(0).toStdString(), "  undefined symbol");
    frame.ShowHelpPrompt();
    EXPECT_EQ(bar.GetPaneText(0).toStdString(), "ﾍﾙﾌﾟを表示するには [F1] を押してください");
}

TEST_F(MainFrame, AutoSaveTimerSavesChangedDocumentsEverySaveTimeMinutes) {
    ui::ManualDispatcher clock;
    q3v::ide::testing::RecordingHost env;
    struct Records : NullDocumentHost {
        int made = 0;
        std::vector<std::string> set;
        std::string MakeTempFile() override { return ::testing::TempDir() + "/autosave-" + std::to_string(++made); }
        void SetAutoSaveRecord(const std::string& key, const std::string&) override { set.push_back(key); }
    } host;
    CQuilloDoc changed(env, env, host), untouched(env, env, host);
    changed.GetBuffer()->SetAutoSavePending();
    std::vector<CQuilloDoc*> docs{&changed, &untouched};
    AutoSaveTimer timer(this, [&] { return docs; }, [] { return 3; });
    EXPECT_EQ(timer.Start(), kAutoSaveTimerId);
    clock.Advance(std::chrono::minutes(2));
    EXPECT_TRUE(host.set.empty());
    EXPECT_EQ(timer.MinuteCounter(), 3);
    clock.Advance(std::chrono::minutes(1));
    EXPECT_EQ(host.set.size(), 1u);   // only the changed document
    EXPECT_EQ(timer.MinuteCounter(), 1);
    EXPECT_FALSE(changed.GetBuffer()->IsAutoSavePending());
    clock.Advance(std::chrono::minutes(3));
    EXPECT_EQ(host.set.size(), 1u);   // nothing changed since
    timer.Stop();
    EXPECT_EQ(timer.TimerId(), 0u);
}

TEST_F(MainFrame, AutoSaveRunsFromCreationOnlyWhenSwitchedOn) {
    ui::ManualDispatcher clock;
    CMainFrame off(actions, profile);
    off.Create({});
    EXPECT_EQ(off.AutoSave().TimerId(), 0u);
    FrameSettings on;
    on.autoSave = true;
    CMainFrame frame(actions, profile);
    frame.Create(on);
    EXPECT_EQ(frame.AutoSave().TimerId(), kAutoSaveTimerId);
}

TEST_F(MainFrame, AFrameNeverCreatedStoresNothingWhenItCloses) {
    {
        CMainFrame frame(actions, profile);
        frame.close();
    }
    EXPECT_TRUE(profile.writes.empty());
    {
        CMainFrame frame(actions, profile);
        frame.Create({});
        frame.show();
        frame.close();
    }
    EXPECT_EQ(WritesOf("Display/"), 5);
    EXPECT_EQ(WritesOf("ToolBar/StdBtnCnt"), 1);
}

TEST_F(MainFrame, RecentFilesInTheFileMenu) {
    CMainFrame frame(actions, profile);
    ui::Menu& file = *frame.menu_model().root().items().front().popup;
    const auto shown = [&](unsigned id) {
        ui::CmdUI cmd(id);
        frame.OnCmdMsg(id, ui::CommandPhase::update, &cmd);
        return std::make_pair(cmd.state().text.value_or(""), cmd.state().enabled);
    };
    EXPECT_EQ(file.FindItem(kIdFirstRecentFile)->text, kNoRecentFileText);
    EXPECT_EQ(shown(kIdFirstRecentFile), std::make_pair(std::string(kNoRecentFileText), false));
    frame.SetRecentFiles({"/w/a.c", "", "/w/R&D.h"});
    EXPECT_EQ(file.FindItem(kIdFirstRecentFile)->text, "&1 /w/a.c");
    EXPECT_EQ(file.FindItem(kIdFirstRecentFile + 1)->text, "&2 /w/R&&D.h");
    EXPECT_EQ(file.FindItem(kIdFirstRecentFile + 2), nullptr);
    EXPECT_LT(file.IndexOf(kIdFirstRecentFile + 1), file.IndexOf(kIdAppExit));
    // The texts follow the list when it changes, though the commands stay.
    EXPECT_EQ(shown(kIdFirstRecentFile + 1), std::make_pair(std::string("&2 /w/R&&D.h"), true));
    frame.SetRecentFiles({"/w/b.c"});
    EXPECT_EQ(shown(kIdFirstRecentFile), std::make_pair(std::string("&1 /w/b.c"), true));
    EXPECT_FALSE(shown(kIdFirstRecentFile + 1).second);
}

// The frame's calls into the rest of the environment, recorded; the close answers as told.
class RecordingServices : public app::testing::NullFrameServices {
public:
    std::vector<std::string> log;
    int buildState = kBuildIdle;
    std::string workspace;

    std::vector<CQuilloDoc*> EditorDocuments() override { return {}; }
    std::string WorkspaceFilePath() override { return workspace; }
    CQuilloDoc* ActiveEditorDocument() override { return nullptr; }
    void SetActiveViewCaret(bool overwrite) override { log.push_back(overwrite ? "overwrite caret" : "insert caret"); }
    void OpenRecentFile(int index) override { log.push_back("recent " + std::to_string(index)); }
    void SaveApplicationState() override { log.push_back("save application state"); }
    void ReloadProjectWindow() override { log.push_back("reload project window"); }
    int BuildState() override { return buildState; }
    void ShowMessage(int id) override { log.push_back("message " + std::to_string(id)); }
    void ShowMessage(int id, const std::vector<std::string>&) override { ShowMessage(id); }
    void SaveBarLayout() override { log.push_back("save layout"); }
    bool VersionControlMode() override { return false; }
    std::vector<CQuilloDoc*> Documents() override { return {}; }
    bool IsModified(CQuilloDoc&) override { return false; }
    bool IsOutputDocument(CQuilloDoc&) override { return false; }
    int AskSave(CQuilloDoc&) override { return kIdOk; }
    void CloseDocument(CQuilloDoc&) override {}
    void SaveFramePosition() override { log.push_back("frame position"); }
    void SetClosing() override { log.push_back("closing"); }
    void BringMainWindowToFront() override { log.push_back("front"); }
    bool OpenFile(const std::string& path, bool) override {
        log.push_back("open " + path);
        return true;
    }
    void OpenFileAtLine(const std::string& path, uint32_t line, int) override {
        log.push_back("line " + path + " " + std::to_string(line));
    }
    void CloseUnusedUntitled() override {}
    int EditorDocumentCount() override { return 0; }
    void SetLastOpenedPath(const std::string&) override {}
    int ActivateOpenFileEx(const std::string&, CQuilloDoc**) override { return 0; }
    bool SkipReadOnlyCheck() override { return false; }
    void ClearSkipReadOnlyCheck() override {}
    bool IsReadOnlyFile(const std::string&) override { return false; }
    bool OpenDroppedDocument(const std::string& path, CQuilloDoc*, bool) override {
        log.push_back("document " + path);
        return true;
    }
};

using Log = std::vector<std::string>;

TEST_F(MainFrame, ARefusedCloseLeavesTheFrameOpenAndStoresNothing) {
    RecordingServices services;
    services.buildState = 2;
    CMainFrame frame(actions, profile);
    frame.SetServices(&services);
    frame.Create({});
    frame.show();
    services.log.clear(); // the creation's insert caret
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(services.log, Log{"message 2131"});
    EXPECT_TRUE(profile.writes.empty());
    services.buildState = kBuildIdle;
    services.log.clear();
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(services.log, (Log{"save layout", "frame position", "closing", "save application state"}));
    EXPECT_EQ(profile.Value("ToolBar", "StdBtnCnt"), "24");
}

TEST_F(MainFrame, TypingModeSwitchesTheActiveViewsCaret) {
    RecordingServices services;
    CMainFrame frame(actions, profile);
    frame.SetServices(&services);
    frame.Create({});
    frame.OnCmdMsg(kIdToggleInsert, ui::CommandPhase::run, nullptr);
    frame.OnCmdMsg(kIdToggleInsert, ui::CommandPhase::run, nullptr);
    EXPECT_EQ(services.log, (Log{"insert caret", "overwrite caret", "insert caret"}));
}

TEST_F(MainFrame, HandOverDropsAndRecentEntriesReachTheServices) {
    RecordingServices services;
    services.workspace = "/w/sample.prw";
    CMainFrame frame(actions, profile);
    frame.SetServices(&services);
    frame.Create({});
    services.log.clear(); // the creation's insert caret
    frame.UpdateFrameTitle();
    EXPECT_EQ(frame.windowTitle().toStdString(), "Orvex - sample.prw []");
    HandOverFile file{120, "/w/a.c"};
    frame.OnFileInfo(&file);
    frame.OnFileInfo(nullptr);
    frame.SetRecentFiles({"/w/a.c", "/w/b.c"});
    frame.OnCmdMsg(kIdFirstRecentFile + 1, ui::CommandPhase::run, nullptr);
    EXPECT_EQ(services.log, (Log{"front", "open /w/a.c", "line /w/a.c 120", "front", "recent 1"}));
    EXPECT_TRUE(file.path.empty());
}

TEST_F(MainFrame, CursorsGoToTheApplicationInOrder) {
    CMainFrame frame(actions, profile);
    AppCursors cursors;
    frame.SetupCursors(cursors);
    std::set<const void*> seen;
    for (int i = 0; i < kAppCursorCount; ++i) {
        const auto* c = static_cast<const QCursor*>(cursors.Get(static_cast<AppCursor>(i)));
        ASSERT_NE(c, nullptr);
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kAppCursorCount));
    EXPECT_EQ(static_cast<const QCursor*>(cursors.Get(AppCursor::wait))->shape(), Qt::WaitCursor);
    EXPECT_EQ(static_cast<const QCursor*>(cursors.Get(AppCursor::ibeam))->shape(), Qt::IBeamCursor);
}

TEST_F(MainFrame, ProjectWindowMessagesReloadAndStopTheRefreshUntilTheNextCreation) {
    RecordingServices services;
    CMainFrame frame(actions, profile);
    frame.SetServices(&services);
    frame.Create({});
    services.log.clear();
    EXPECT_EQ(frame.OnReloadProjectWindow(), 0);
    EXPECT_EQ(services.log, (Log{"reload project window"}));
    EXPECT_FALSE(frame.NoProjectRefresh());
    frame.OnNoProjectRefresh();
    EXPECT_TRUE(frame.NoProjectRefresh());
    frame.Create({});
    EXPECT_FALSE(frame.NoProjectRefresh());
}

TEST_F(MainFrame, ProductBarCommandThroughTheFramesRoute) {
    CMainFrame frame(actions, profile);
    frame.Create({});
    // Without the bar the frame leaves the command to the other handlers.
    ui::CmdUI absent(kCmdProductToolBar);
    EXPECT_FALSE(frame.OnCmdMsg(kCmdProductToolBar, ui::CommandPhase::probe, &absent));
    struct Bar : ProductBar {
        bool on = true;
        bool IsShown() const override { return on; }
        void Show(bool v) override { on = v; }
    } bar;
    frame.SetProductBar(&bar);
    ui::CmdUI cmd(kCmdProductToolBar);
    EXPECT_TRUE(frame.OnCmdMsg(kCmdProductToolBar, ui::CommandPhase::update, &cmd));
    EXPECT_EQ(cmd.state().check, 1);
    EXPECT_TRUE(frame.OnCmdMsg(kCmdProductToolBar, ui::CommandPhase::run, nullptr));
    EXPECT_FALSE(bar.on);
    EXPECT_FALSE(frame.ProductBarShown());
}

TEST_F(MainFrame, ToolLinkWatchNoticesTheManagerGoneWithinFiveSeconds) {
    ui::ManualDispatcher clock;
    struct Client : ToolLinkWatchHost {
        CMainFrame* frame = nullptr;
        int liveness = 0;
        int ticks = 0;
        std::string log;
        bool ClientExists() override { return true; }
        int Liveness() override {
            ++ticks;
            return liveness;
        }
        void StopWatchTimer() override { frame->StopToolLinkWatch(); }
        void ClientError(int code) override { log += " error:" + std::to_string(code); }
        void ClearMenusOffLock() override { log += " unlock"; }
        void EnableMessageDisplay() override { log += " messages"; }
        void AllowFileDrop() override { log += " drop"; }
    } client;
    CMainFrame frame(actions, profile);
    frame.Create({});
    client.frame = &frame;
    frame.StartToolLinkWatch(client);
    EXPECT_TRUE(frame.ToolLinkWatchRunning());
    clock.Advance(std::chrono::milliseconds(4999));
    EXPECT_EQ(client.ticks, 0);
    clock.Advance(std::chrono::milliseconds(1));
    EXPECT_EQ(client.ticks, 1);
    client.liveness = -1;
    clock.Advance(std::chrono::seconds(5));
    EXPECT_EQ(client.log, " error:-1 unlock messages drop");
    EXPECT_FALSE(frame.ToolLinkWatchRunning());
    clock.Advance(std::chrono::seconds(20));
    EXPECT_EQ(client.ticks, 2) << "the stopped watch does not tick";
    // Started again by a later lock.
    client.liveness = 0;
    frame.StartToolLinkWatch(client);
    clock.Advance(std::chrono::seconds(5));
    EXPECT_EQ(client.ticks, 3);
    frame.StopToolLinkWatch();
}

} // namespace
} // namespace q3v::ide::app
