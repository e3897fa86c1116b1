// The environment's tool-link member in the program, offscreen, with the stand-in manager: a
// start without a manager, the workspace's notices in order through open, switch, change and
// close, the served workspace commands on the real workspace, and the main frame's watch on
// a test clock giving menus, message boxes and drops back with F0700 once.
#include "ide/app/windows/orvex_tool_link.h"

#include "ide/app/windows/debugger_link_host.h"

#include "ide/app/message_box.h"
#include "ide/app/messages.h"
#include "ide/app/windows/program_frame_for_tests.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/document/test_files.h"
#include "platform/registry.h"
#include "platform/runtime_dir.h"
#include "platform/shared_record.h"
#include "tests/fakes/toolmanager/fake_manager_hooks.h"
#include "ui/core/command.h"
#include "ui/core/dispatcher.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace q3v::ide::app {
namespace {

using platform::RootKey;
using toollink::kServerKey;
using Posts = std::vector<std::string>;

constexpr int kMsgManagerDownF0700 = 2251;

struct ToolLinkInProgram : ::testing::Test, testing::ProgramFrame {
    std::unique_ptr<COrvexToolLink> link;
    q3v::testing::FakeManagerHooks fake{FAKEMANAGER_PATH};
    ide::testing::ScratchDir dir;
    ui::CommandRouter* oldRouter = nullptr;

    static void SetUpTestSuite() { RegisterStrings(); }
    void SetUp() override {
        Join();
        link = std::make_unique<COrvexToolLink>(frame, workspace, *build);
        workspace.notice = [this](std::string_view c, std::string_view a) { link->Notice(c, a); };
        oldRouter = ui::SetCommandRouter(&router);
        toollink::DivoVuzeResetForTests();
        ASSERT_TRUE(
            platform::registry_set(RootKey::classes_root, kServerKey, "", FAKEMANAGER_PATH));
    }
    void TearDown() override {
        workspace.notice = nullptr;
        link.reset();
        toollink::DivoVuzeTerminate();
        toollink::DivoVuzeResetForTests();
        ui::SetCommandRouter(oldRouter);
        MessagesShown = true;
        QApplication::processEvents();
    }
    // The program's start: the binding initialised, then the member logged in.
    void Start() {
        ASSERT_EQ(toollink::DivoVuzeInit(), 0);
        ASSERT_TRUE(link->Login());
        ASSERT_NE(link->Client(), nullptr);
    }
    struct Answer {
        intptr_t result;
        std::string reply;
    };
    Answer Serve(int command, const std::string& args, intptr_t sender = 9) {
        char reply[300] = "";
        const intptr_t r = fake.inject("Orvex", command, args.c_str(), sender, reply, sizeof reply);
        return {r, reply};
    }
    // A workspace of two projects of a registered series without tools.
    std::string Workspace() {
        const std::string kKavDev = "Software\\KAV Tools\\KAVDEV\\";
        const auto reg = [&](const std::string& key, const std::string& name,
                             const std::string& value) {
            EXPECT_TRUE(platform::registry_set(RootKey::local_machine, kKavDev + key, name, value));
        };
        reg("Q3V0.OX", "Name", "Q3V0 Series");
        reg("Q3V0.OX", "Dev", "Q3V0.OX.DEV");
        reg("Q3V0.OX.DEV", "Dir", Q3V_STAGE_DEV);
        reg("Q3V0.OX.DEV", "Q3V0A12", "dq3v0a12.q3v");
        for (const std::string name : {"a", "b"}) {
            std::filesystem::create_directories(dir / name);
            ide::testing::WriteFile(
                dir / (name + "/" + name + ".prj"),
                "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / name + "/\r\nTitle=" + name +
                    "\r\nSeries=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\nSource1=" + name +
                    ".c\r\n");
            ide::testing::WriteFile(dir / (name + "/" + name + ".c"), "void main(void) {}\n");
        }
        ide::testing::WriteFile(
            dir / "w.prw",
            "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=a/a.prj\r\nProject2=b/b.prj\r\n");
        return dir / "w.prw";
    }
    std::string Prj(const std::string& name) { return dir / (name + "/" + name + ".prj"); }
    void Output(const std::string& line) {
        workspaceFrame.ShowOutputWindow();
        workspaceFrame.OutputLine(line);
        ASSERT_TRUE(OutputHas(line));
    }
    bool OutputHas(const std::string& line) {
        const std::vector<std::string> lines = build->OutputLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool ShownF0700(const testing::PromptRecording& prompts) {
        for (const testing::RecordedPrompt& p : prompts.shown())
            if (p.id == kMsgManagerDownF0700) return true;
        return false;
    }
};

TEST_F(ToolLinkInProgram, WithoutAUsableManagerTheProgramStartsWithoutTheLink) {
    const struct {
        const char* what;
        const char* value; // null: no value at all
    } cases[] = {{"no registry value", nullptr},
                 {"a library without TisDLLPost", FAKEMANAGER_NOPOST_PATH}};
    testing::PromptRecording prompts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        toollink::DivoVuzeResetForTests();
        if (c.value)
            platform::registry_set(RootKey::classes_root, kServerKey, "", c.value);
        else
            platform::registry_delete_key(RootKey::classes_root, "CLSID");
        EXPECT_EQ(toollink::DivoVuzeInit(), toollink::kNotBound);
        EXPECT_FALSE(link->Login());
        EXPECT_EQ(link->Client(), nullptr);
        // The workspace's notices go nowhere and nothing is switched.
        ASSERT_TRUE(workspace.OpenWorkSpace(Workspace(), 0));
        ASSERT_TRUE(workspace.CloseWorkSpace(0, true));
        EXPECT_FALSE(frame.ToolLinkWatchRunning());
        EXPECT_FALSE(ui::CommandsLocked());
        EXPECT_TRUE(MessagesShown);
        link->Logout();
    }
    EXPECT_EQ(fake.members(), 0);
}

TEST_F(ToolLinkInProgram, TheWorkspacesNoticesReachTheManagerInOrder) {
    testing::PromptRecording prompts;
    Start();
    ASSERT_TRUE(workspace.OpenWorkSpace(Workspace(), 0));
    workspace.ChangeActiveProject(1);
    EXPECT_EQ(Serve(toollink::kNSetApj, "\"" + Prj("a") + "\"").result, 0);
    ASSERT_TRUE(workspace.Workspace().RemoveProject(1, true));
    Output("cleared");
    ASSERT_TRUE(workspace.CloseWorkSpace(0, true));
    EXPECT_FALSE(OutputHas("cleared"))
        << "the close of a workspace opened from the menu clears the output";
    const Posts posts = fake.Posts();
    // The open names the first project current; each switch names the new one.
    EXPECT_EQ(posts, (Posts{"NREPAPJ \"" + Prj("a") + "\"", "NREPWSP OPEN",
                            "NREPAPJ \"" + Prj("b") + "\"", "NREPAPJ \"" + Prj("a") + "\"",
                            "NREPWSP MODIFIED", "REPPRJ 0x1,CLOSE", "NREPWSP CLOSE"}));
}

TEST_F(ToolLinkInProgram, TheToolOpensQueriesAndClosesTheRealWorkspace) {
    testing::PromptRecording prompts;
    Start();
    const std::string prw = Workspace();
    EXPECT_EQ(Serve(toollink::kNOpnWsp, "\"" + prw + "\"").result, 0);
    ASSERT_TRUE(workspace.Workspace().IsWorkSpaceOpen());
    const struct {
        int command;
        std::string args;
        intptr_t result;
        std::string reply;
    } cases[] = {
        {toollink::kNRefWsp, "", 0, prw},
        {toollink::kNRefPfn, "", 0, "0x2"},
        {toollink::kNGetPfn, "2", 0, Prj("b")},
        {toollink::kNGetPfn, "0", 0, ""},
        {toollink::kNRefApj, "", 0, Prj("a")},
        // Under the open mark the old close and query are refused.
        {toollink::kClsPrj, "0,SAVE", toollink::kBadArgument, ""},
        {toollink::kRefPrj, "0", toollink::kBadArgument, ""},
    };
    for (const auto& c : cases) {
        const Answer a = Serve(c.command, c.args);
        EXPECT_EQ(a.result, c.result) << c.command << " " << c.args;
        EXPECT_EQ(a.reply, c.reply) << c.command << " " << c.args;
    }
    EXPECT_TRUE(workspace.Workspace().IsWorkSpaceOpen());
    Output("kept");
    EXPECT_EQ(Serve(toollink::kNClsWsp, "").result, 0);
    EXPECT_FALSE(workspace.Workspace().IsWorkSpaceOpen());
    EXPECT_TRUE(OutputHas("kept")) << "a workspace the link opened keeps the output at its close";
    // The close the tool asked for tells it only that the workspace closed.
    EXPECT_EQ(fake.Posts().back(), "NREPWSP CLOSE");
    EXPECT_EQ(fake.Posts().end()[-2], "NREPWSP OPEN");

    // An open that fails (not a workspace file: E1400) still replies "0x1".
    const Answer failed = Serve(toollink::kOpnPrj, dir / "notes.txt");
    EXPECT_EQ(failed.result, toollink::kFailed);
    EXPECT_EQ(failed.reply, "0x1");
    EXPECT_FALSE(workspace.Workspace().IsWorkSpaceOpen());
}

TEST_F(ToolLinkInProgram, TheWatchGivesTheEnvironmentBackWithinFiveSecondsOfTheManagerGoing) {
    ui::ManualDispatcher clock;
    testing::PromptRecording prompts;
    Start();
    fake.addMember(9, "Pelk");
    EXPECT_EQ(Serve(toollink::kRepLogin, "9").result, 0);
    EXPECT_EQ(Serve(toollink::kNSetIdeVrb, "MSG_OFF").result, 0);
    EXPECT_EQ(Serve(toollink::kNSetIdeVrb, "MENU_OFF").result, 0);
    EXPECT_TRUE(frame.ToolLinkWatchRunning());
    EXPECT_TRUE(ui::CommandsLocked());
    EXPECT_TRUE(workspaceFrame.ToolLinkLocked());
    EXPECT_FALSE(MessagesShown);
    EXPECT_FALSE(frame.acceptDrops());

    // While the manager answers, the ticks leave everything as it is.
    clock.Advance(std::chrono::seconds(10));
    EXPECT_TRUE(ui::CommandsLocked());
    EXPECT_TRUE(frame.ToolLinkWatchRunning());
    fake.setDown(1);
    clock.Advance(std::chrono::milliseconds(4999));
    EXPECT_TRUE(ui::CommandsLocked()) << "before the next tick";
    clock.Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(ShownF0700(prompts));
    EXPECT_FALSE(ui::CommandsLocked());
    EXPECT_TRUE(MessagesShown);
    EXPECT_TRUE(frame.acceptDrops());
    EXPECT_FALSE(frame.ToolLinkWatchRunning());
    EXPECT_FALSE(link->Client()->State().timerRunning);

    // Switched off again and gone again: given back once more, without a second F0700.
    const size_t shown = prompts.shown().size();
    fake.setDown(0);
    EXPECT_EQ(Serve(toollink::kNSetIdeVrb, "MSG_OFF").result, 0);
    EXPECT_TRUE(frame.ToolLinkWatchRunning());
    fake.setDown(1);
    clock.Advance(std::chrono::seconds(5));
    EXPECT_TRUE(MessagesShown);
    EXPECT_FALSE(frame.ToolLinkWatchRunning());
    EXPECT_EQ(prompts.shown().size(), shown);
}

TEST_F(ToolLinkInProgram, TheExitLogsOutAndTheSecondModulesLogoutLeavesTheLink) {
    Start();
    const intptr_t other = DivoVuzeInitialize("Debugger", "");
    EXPECT_GT(other, 0);
    EXPECT_EQ(DivoVuzeUninitialize(), 0);
    // The environment's member still serves and posts.
    EXPECT_EQ(Serve(toollink::kNRefPfn, "").reply, "0x0");
    link->Notice("NREPWSP", "MODIFIED");
    EXPECT_EQ(fake.Posts(), Posts{"NREPWSP MODIFIED"});
    link->Logout();
    EXPECT_EQ(link->Client(), nullptr);
    EXPECT_EQ(fake.members(), 0);
    const std::vector<std::string> log = fake.Log();
    EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
              (std::vector<std::string>{"close 1", "logout 1"}));
}

// The analysis tool's debugger commands on the program's own debugger link, with the bus's
// debugger stand-in as the project's debugger: =NLNCDBG starts it and marks the analysis
// record (1,0), the next start is a normal one (0,1), =NTRMDBG asks it to end with saving.
TEST_F(ToolLinkInProgram, TheAnalysisToolStartsAndEndsTheProjectsDebugger) {
    const platform::RuntimeDir runtime = platform::open_runtime_dir();
    ASSERT_TRUE(runtime.ok()) << runtime.error;
    const auto removeRecords = [&] {
        std::error_code ec;
        for (std::string_view name :
             {kRecordIceWindow, kRecordSrcPath, kRecordPrjName, kRecordLmfName, kRecordPelkInfo})
            std::filesystem::remove(runtime.file(name), ec);
    };
    removeRecords();
    COrvexDebuggerLink debugger(editors, workspace, *build, runtime.path);
    link->JoinDebuggerLink(debugger.Link());
    testing::PromptRecording prompts(kIdNo); // Q2501: debug without a load module
    Start();
    const std::string prw = Workspace();
    const std::string log = dir / "dbg.log";
    {
        std::ofstream prj(Prj("a"), std::ios::app | std::ios::binary);
        prj << "[Tools]\r\nDebugger=" << Q3VBUS_PATH
            << "\r\nDebOption=debugger --record PIP_QuibHwnd.mem --for 30 --answer 0x9E2=1 --log \""
            << log << "\"\r\n"; // the scratch folder may hold a blank
    }
    ASSERT_TRUE(workspace.OpenWorkSpace(prw, 0));
    const auto analysis = [&] {
        std::optional<platform::SharedRecord> r =
            platform::SharedRecord::open(runtime.path, kRecordPelkInfo);
        uint32_t v[2] = {9, 9};
        if (r && r->size() == kAnalysisRecordSize) std::memcpy(v, r->bytes().data(), sizeof v);
        return std::pair<uint32_t, uint32_t>{v[0], v[1]};
    };

    // No debugger yet: nothing to end.
    EXPECT_EQ(Serve(toollink::kNTrmDbg, "WITH_SAVE").reply, "NO_TARGET");
    EXPECT_EQ(Serve(toollink::kNLncDbg, "WITHOUT_DOWNLOAD").result, 0);
    EXPECT_EQ(analysis(), (std::pair<uint32_t, uint32_t>{1, 0}));
    // The stand-in publishes its record once it runs.
    for (int i = 0; i < 250 && debugger.Link().GetDebuggerWnd() == 0; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const uint32_t pid = debugger.Link().GetDebuggerWnd();
    ASSERT_NE(pid, 0u);
    EXPECT_EQ(debugger.Link().StartDebugger(1), 1);
    EXPECT_EQ(analysis(), (std::pair<uint32_t, uint32_t>{0, 1}));

    EXPECT_EQ(Serve(toollink::kNTrmDbg, "WITH_SAVE").reply, "SUCCESS");
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("msg 0x9E2 wparam 1 lparam 0 -> 1"), std::string::npos) << text.str();
    for (const testing::RecordedPrompt& p : prompts.shown())
        EXPECT_EQ(p.id, kMsgLoadModuleMissingQ2501) << p.text;
    ASSERT_TRUE(workspace.CloseWorkSpace(0, true));
    debugger.Link().RemoveRecords();
    removeRecords();
}

} // namespace
} // namespace q3v::ide::app
