// Version control on real editor windows offscreen, with the fake clients `cvs` and `ss`
// first on PATH: the CVS commands' enable rule and save check (Q2000) and what runs where,
// and in source-control mode the status check when a file is read, check-out and the
// check-in question when its window closes.
#include "ide/app/windows/orvex_source_control.h"

#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/build_services.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/frame_services.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/project_window_link.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/app/windows/workspace_host_frame.h"
#include "ide/app/workspace_host.h"
#include "ide/build/tool_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/util/registry_keys.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/qt_dispatcher.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace q3v::ide::app {
namespace {

// Builds a real frame, editors and workspace for each test. Members are destroyed in reverse
// order, so the objects declared later may refer to the earlier ones until the end.
struct SourceControl : ::testing::Test {
    ui::QtDispatcher dispatcher;
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    CMainFrame frame{actions, profile};
    CEditorWindows editors{frame};
    CFrameServices services{frame, editors};
    MachineDeviceRegistry registry;
    CWorkspaceFrame workspaceFrame{frame, editors, services};
    AppWorkspace workspace{workspaceFrame, registry};
    std::unique_ptr<COrvexBuild> build;
    std::unique_ptr<COrvexProjectWindow> projectWindow;
    std::unique_ptr<COrvexSourceControl> sc;
    ide::testing::ScratchDir dir;
    std::string oldPath, log;

    static void SetUpTestSuite() { RegisterStrings(); }
    void SetUp() override {
        frame.SetServices(&services);
        workspaceFrame.SetWorkspace(&workspace);
        services.SetWorkspace(&workspace);
        frame.show();
        build = std::make_unique<COrvexBuild>(frame, editors, services, workspace);
        projectWindow = std::make_unique<COrvexProjectWindow>(frame, editors, workspace, *build, actions);
        sc = std::make_unique<COrvexSourceControl>(frame, editors, *build, *projectWindow, workspace);
        // No start-up object takes part; the editor windows alone get their callbacks.
        sc->Connect(nullptr);
        // getenv gives null for an unset variable, which must not reach the string.
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (std::string(FAKE_VCS_BIN) + ":" + oldPath).c_str(), 1);
        log = dir / "client.log";
        ::setenv("FAKE_VCS_LOG", log.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", oldPath.c_str(), 1);
        // Environment variables belong to the whole process, so what one test sets for the fake
        // clients would otherwise steer the next.
        for (const char* v : {"FAKE_VCS_LOG", "FAKE_VCS_EXIT_status", "FAKE_VCS_LINE_status",
                              "FAKE_VCS_LINE_project", "FAKE_VCS_LINE_workfold"})
            ::unsetenv(v);
        // Goes while the editors still exist, because its destructor empties their callbacks. The
        // events still waiting are handled after that.
        sc.reset();
        QApplication::processEvents();
    }
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string p = dir / name;
        ide::testing::WriteFile(p, bytes);
        return p;
    }
    // Asks as a menu would, through the update phase, and reads the state that was set. The return
    // value is ignored, so this says nothing about whose command it is.
    bool Enabled(unsigned id) {
        ui::CmdUI cmd(id);
        sc->OnCmdMsg(id, ui::CommandPhase::update, &cmd);
        return cmd.state().enabled;
    }
    // The run phase does not use the command state, so null will do.
    void Run(unsigned id) { sc->OnCmdMsg(id, ui::CommandPhase::run, nullptr); }
    void WaitForCommand() {
        // Waits at most 400 times 50 ms, about 20 seconds. Events are handled in each round
        // because the command's end arrives through the event loop; a client that hangs fails the
        // expectation below instead of blocking the run.
        for (int i = 0; i < 400 && build->Engine().IsCommandRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            QApplication::processEvents();
        }
        EXPECT_FALSE(build->Engine().IsCommandRunning());
    }
};

TEST_F(SourceControl, CvsCommandsFollowTheTargetAndTheSaveCheck) {
    // The ids are consecutive, so the loop covers each CVS command.
    for (unsigned id = kIdCvsUpdate; id <= kIdCvsDiff; ++id)
        EXPECT_FALSE(Enabled(id)) << id << " without a target";
    const std::string a = File("a.c", "int a;\n");
    ASSERT_EQ(build->OpenFileAtLine(a, 1, false), 0);
    EXPECT_EQ(sc->CvsTargetFile(), a);
    for (unsigned id = kIdCvsUpdate; id <= kIdCvsDiff; ++id)
        EXPECT_TRUE(Enabled(id)) << id;
    bool off = true;
    // Captured by reference, so changing the local variable changes the next answer.
    sc->menusOff = [&off] { return off; };
    EXPECT_FALSE(Enabled(kIdCvsDiff));
    off = false;

    // A modified document: Q2000 with its name; Cancel runs nothing.
    CQuilloDoc* doc = editors.ActiveDocument();
    // Sets the modified bit directly, which is enough for the save check to ask.
    doc->GetBuffer()->status |= kStatusModified;
    {
        // Every prompt in this scope is answered with 2, Cancel.
        testing::PromptRecording prompts(2);
        Run(kIdCvsDiff);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0].id, kMsgSaveChanges);
        EXPECT_EQ(prompts.shown()[0].text, "Q2000: a.c への変更を保存しますか？");
    }
    EXPECT_FALSE(build->Engine().IsCommandRunning());
    // The log stays absent until a fake client has run, so this text shows that none was started.
    EXPECT_EQ(ide::testing::ReadFile(log), "<missing>") << "no client ran";
    // No: diff runs in the file's folder; builds wait for it.
    {
        // 7 is the answer No: the command goes on with the file as it is on disk.
        testing::PromptRecording prompts(7);
        Run(kIdCvsDiff);
    }
    // Until its end comes through the event loop, builds and further commands wait.
    ASSERT_TRUE(build->Engine().IsCommandRunning());
    // The target is still there, so only the running command can have disabled it.
    EXPECT_FALSE(Enabled(kIdCvsLog));
    WaitForCommand();
    // The log names the folder and then each argument in brackets. Comparing the whole text also
    // shows that the client ran just once and that the cancelled attempt left nothing.
    EXPECT_EQ(ide::testing::ReadFile(log), "cvs in " + dir.path() + "\n[diff]\n[" + a + "]\nend\n");
}

TEST_F(SourceControl, StatusOnOpenCheckOutAndTheCloseQuestion) {
    // The database path, the client and its two answers have to be in place before the
    // preparation, which works from them.
    CRegistryMicrosoft().WriteString("SourceSafe", "API Current Database", "/db/srcsafe.ini");
    editors.App().m_set.VssPath = "ss";
    ::setenv("FAKE_VCS_LINE_project", "$/demo", 1);
    ::setenv("FAKE_VCS_LINE_workfold", dir.path().c_str(), 1);
    sc->SetSourceControlMode(true);
    ASSERT_EQ(sc->PrepareSourceControl(), 0);
    EXPECT_EQ(sc->Vss().Values().workingFolder, dir.path());

    const std::string a = File("a.c", "int a;\n");
    ::setenv("FAKE_VCS_EXIT_status", "0", 1);
    ASSERT_EQ(build->OpenFileAtLine(a, 1, false), 0);
    CQuilloDoc* doc = editors.ActiveDocument();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(sc->Vss().UnderSourceControl(doc));
    EXPECT_FALSE(sc->CheckedOut(*doc));
    EXPECT_TRUE(sc->NeedsCheckOut(*doc));
    // Before the check-out only that command is offered; afterwards check-in becomes available.
    EXPECT_TRUE(Enabled(kIdVssCheckOut));
    EXPECT_FALSE(Enabled(kIdVssCheckIn));
    Run(kIdVssCheckOut);
    EXPECT_TRUE(sc->CheckedOut(*doc));
    EXPECT_TRUE(Enabled(kIdVssCheckIn));
    // Searched rather than compared whole, since earlier client calls are in the same log. The
    // file is passed by name without its folder.
    EXPECT_NE(ide::testing::ReadFile(log).find("[checkout]\n[a.c]\n"), std::string::npos);

    // Closing its window asks whether to check it in; Cancel keeps the window.
    {
        testing::PromptRecording prompts(2);
        ASSERT_TRUE(editors.WindowOf(*doc));
        // False means that the window was not destroyed: Cancel at the check-in question stops the
        // close.
        EXPECT_FALSE(editors.WindowOf(*doc)->MDIDestroy());
        ASSERT_FALSE(prompts.shown().empty());
        EXPECT_EQ(prompts.shown()[0].id, 2125);
        EXPECT_EQ(prompts.shown()[0].text, "a.c はﾁｪｯｸｱｳﾄされています。\r\n保存してﾁｪｯｸｲﾝを行いますか？");
    }
}

TEST_F(SourceControl, SettingsCommandOpensTheSheetOnlyInSourceControlModeWithAnEditorWindow) {
    int opened = 0;
    sc->openSettingsAtSourceControlPage = [&opened] { ++opened; };
    // Outside source-control mode the command is not this object's.
    EXPECT_FALSE(sc->OnCmdMsg(kIdVssSettings, ui::CommandPhase::probe, nullptr));
    // Setting the flag is enough for the command to be claimed; no preparation is needed for it.
    sc->SetSourceControlMode(true);
    EXPECT_TRUE(sc->OnCmdMsg(kIdVssSettings, ui::CommandPhase::probe, nullptr));
    // Without an editor window it is disabled and does nothing.
    EXPECT_FALSE(Enabled(kIdVssSettings));
    // Run goes past the menu state, so this checks that the handler itself tests for an editor
    // window.
    Run(kIdVssSettings);
    EXPECT_EQ(opened, 0);

    ::setenv("FAKE_VCS_EXIT_status", "100", 1); // not under source control: still offered
    ASSERT_EQ(build->OpenFileAtLine(File("b.c", "int b;\n"), 1, false), 0);
    ASSERT_TRUE(editors.ActiveDocument());
    EXPECT_TRUE(Enabled(kIdVssSettings));
    Run(kIdVssSettings);
    // Exactly one call: the earlier run without a window added nothing to the counter.
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace q3v::ide::app
