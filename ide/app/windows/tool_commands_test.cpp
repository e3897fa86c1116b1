// The external-tool commands on a real frame offscreen: the stored list gives the bar, the
// submenu and each command's state; a tool starts (a stand-in logs it); the registration
// replaces the list, and the close stores it; the other family's tools wait for a project,
// and an other-family project's Tool menu carries them and hands them to these commands.
#include "ide/app/windows/tool_commands.h"

#include "ide/app/customisation.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/frame_menus.h"
#include "ide/app/windows/program_frame_for_tests.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/build/other_family_tools.h"
#include "ide/build/windows/tool_dialogs.h"
#include "ide/document/test_files.h"
#include "ide/util/registry_keys.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/string_table.h"
#include "ui/testing/dialog_script.h"

#include <QAction>
#include <QApplication>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace q3v::ide::app {
namespace {

using platform::testing::ScopedEnv;
using platform::testing::ScratchDir;

// The scratch folder with the settings store and the stand-in's log, before the frame.
struct ScratchStore {
    ScratchDir dir;
    ScopedEnv store{"Q3V_REGISTRY", (dir / "registry").c_str()};
    std::string log = dir / "fake.log";
    ScopedEnv logEnv{"Q3V_FAKE_LOG", log.c_str()};
};

struct ToolCommands : ::testing::Test, ScratchStore, testing::ProgramFrame {
    ToolCommands() : ProgramFrame(JoinNow{}) {}
    std::unique_ptr<COrvexToolCommands> tools =
        std::make_unique<COrvexToolCommands>(frame, editors, workspace, *build);
    CRegistry reg{"Orvex"};

    void TearDown() override {
        tools.reset();
        QApplication::processEvents();
    }
    void Store(int position, const std::string& command, const std::string& params,
               const std::string& work, const std::string& menu) {
        char n[3];
        std::snprintf(n, sizeof n, "%02d", position);
        const std::pair<const char*, std::string> values[] = {
            {"Command", command},         {"Param", params},         {"Work", work}, {"Menu", menu},
            {"Status", "status " + menu}, {"ToolTip", "tip " + menu}};
        for (const auto& [name, text] : values)
            reg.WriteString("ExTool", (std::string(name) + n).c_str(), text.c_str());
    }
    bool Enabled(unsigned id) {
        ui::CmdUI cmd(id);
        EXPECT_TRUE(tools->OnCmdMsg(id, ui::CommandPhase::update, &cmd)) << id;
        return cmd.state().enabled;
    }
    std::string Log() {
        std::string text;
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(log);
            std::ostringstream s;
            s << in.rdbuf();
            text = s.str();
            if (!text.empty() && text.back() == '\n' && text.find("argc=") != std::string::npos &&
                text.find("end\n") != std::string::npos)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return text;
    }
};

TEST_F(ToolCommands, TheStoredListGivesTheBarTheCommandsAndTheLaunches) {
    const std::string fake = dir / "writer";
    std::filesystem::copy_file(std::string(Q3V_FAKE_PROGRAMS) + "/argvlog", fake);
    std::filesystem::create_directories(dir / "work");
    const std::string deleted = dir / "deleted";
    std::filesystem::copy_file(fake, deleted);
    Store(0, fake, "-p \"a b\" end", dir / "work", "Writer");
    Store(1, deleted, "", dir.path(), "Gone");
    reg.WriteDword("ExTool", "ExToolbar", 1);
    std::filesystem::remove(deleted);

    tools->LoadExTools();
    EXPECT_EQ(frame.Bar(3).CommandIds(), (std::vector<unsigned>{32994, 32996}));
    EXPECT_EQ(frame.BarSupport().exToolTips[0], "tip Writer");
    EXPECT_EQ(ui::LoadString(32996).value_or("?"), "status Gone") << "the prompt is the status text";
    EXPECT_TRUE(Enabled(32994));
    EXPECT_FALSE(Enabled(32996)) << "a deleted program";
    EXPECT_FALSE(Enabled(32997)) << "no tool there";
    EXPECT_TRUE(Enabled(kIdExToolRegister));
    ASSERT_TRUE(frame.Menus().exTools);
    const std::vector<ExternalToolItem> items = frame.Menus().exTools();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].command, 32996u);
    EXPECT_EQ(items[1].menu_text, "Gone");

    tools->OnCmdMsg(32994, ui::CommandPhase::run, nullptr);
    EXPECT_EQ(Log(), "writer cwd=" + dir / "work" + " argc=3\n  -p\n  a\\ b\n  end\n");

    // The registration drops the deleted tool; the close stores the list of one.
    ui::testing::ScriptFailures failures;
    {
        ui::testing::DialogScripts scripts(failures.handler());
        scripts.For(build::kExToolDlgId)
            .Select(build::kIdcExToolList, 1)
            .Press(build::kIdcExToolRemove)
            .Press(ui::kIdOk);
        tools->OnCmdMsg(kIdExToolRegister, ui::CommandPhase::run, nullptr);
    }
    EXPECT_TRUE(failures.messages.empty()) << failures.messages.front();
    EXPECT_EQ(frame.Bar(3).CommandIds(), (std::vector<unsigned>{32994}));
    EXPECT_FALSE(Enabled(32996));
    EXPECT_EQ(ui::LoadString(32996).value_or("?"), "");
    EXPECT_EQ(ui::LoadString(32994).value_or("?"), "status Writer");
    tools->SaveExTools();
    tools->ClearExTools();
    EXPECT_TRUE(frame.Menus().exTools().empty());
    EXPECT_EQ(reg.GetString("ExTool", "Command00", ""), fake);
    EXPECT_FALSE(platform::registry_get_value(reg.root(), reg.base_path() + "ExTool", "Command01"));
    EXPECT_FALSE(platform::registry_get_value(reg.root(), reg.base_path() + "ExTool", "ToolTip01"));
}

TEST_F(ToolCommands, TheOtherFamilysToolsWaitForAProject) {
    EXPECT_FALSE(Enabled(kIdToolDump));
    EXPECT_FALSE(Enabled(kIdToolStack));
    EXPECT_FALSE(tools->OnCmdMsg(33062, ui::CommandPhase::probe, nullptr));
}

TEST_F(ToolCommands, AnOtherFamilyProjectsToolMenuCarriesItsToolsAndRunsThemHere) {
    // The editor's bar from the built-in tables, the project's entries placed after each
    // rebuild as the program does.
    Customisation custom;
    custom.menus.LoadDefaultMenus();
    frame.Menus().custom = &custom;
    frame.Menus().activeKind = [] { return 1; };
    frame.Menus().rebuilt = [this] { workspace.Workspace().UpdateProjectMenus(true); };
    router.SetTarget(ui::RouteLevel::application, tools.get());
    struct Unhook {
        ToolCommands& t;
        ~Unhook() {
            t.router.Forget(t.tools.get());
            t.frame.Menus().rebuilt = nullptr;
            t.frame.Menus().custom = nullptr;
        }
    } unhook{*this};

    const std::string kKavDev = "Software\\KAV Tools\\KAVDEV\\";
    platform::registry_set(platform::RootKey::local_machine, kKavDev + "M4J2.OX", "Name",
                           "M4J2 Series");
    std::filesystem::create_directories(dir / "z");
    ide::testing::WriteFile(dir / "z/z.prj",
                            "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / "z" +
                                "/\r\nTitle=z\r\nSeries=M4J2.OX\r\n[SrcFile]\r\nSource1=z.c\r\n");
    ide::testing::WriteFile(dir / "z/z.c", "void main(void) {}\n");
    ide::testing::WriteFile(dir / "w.prw",
                            "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=z/z.prj\r\n");
    ASSERT_TRUE(workspace.OpenWorkSpace(dir / "w.prw", 0));
    ASSERT_TRUE(workspace.Workspace().IsCurPrjOtherFamily());
    frame.Menus().RefreshMenus(true);

    const ui::Menu* tool = frame.Menus().ModelOf(1).root().FindPopup(ui::MenuName("ﾂｰﾙ(&T)"));
    ASSERT_NE(tool, nullptr);
    ASSERT_GE(tool->size(), 3u);
    EXPECT_EQ(tool->items()[0].id, kIdToolDump);
    EXPECT_EQ(tool->items()[0].text, "zdump(&8)");
    EXPECT_EQ(tool->items()[1].id, kIdToolStack);
    EXPECT_EQ(tool->items()[1].text, "zstack(&5)");
    EXPECT_EQ(tool->items()[2].kind, ui::MenuItem::Kind::separator);
    EXPECT_TRUE(Enabled(kIdToolDump));
    EXPECT_TRUE(Enabled(kIdToolStack));
    EXPECT_TRUE(router.Update(kIdToolStack).enabled);

    // The shown bar's entry runs the stack tool: the source has no assembler file yet.
    QAction* stack = actions.Find(kIdToolStack);
    ASSERT_NE(stack, nullptr);
    testing::PromptRecording prompts;
    stack->trigger();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].id, kMsgF0600);

    // Closing the workspace takes them away again; without a project they are disabled.
    ASSERT_TRUE(workspace.CloseWorkSpace(0, true));
    frame.Menus().RefreshMenus(true);
    EXPECT_EQ(frame.Menus().ModelOf(1).root().FindItem(kIdToolDump), nullptr);
    EXPECT_EQ(frame.Menus().ModelOf(1).root().FindItem(kIdToolStack), nullptr);
    EXPECT_FALSE(Enabled(kIdToolStack));
}

} // namespace
} // namespace q3v::ide::app
