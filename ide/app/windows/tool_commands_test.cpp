// The external-tool commands on a real frame offscreen: the stored list gives the bar, the
// submenu and each command's state; a tool starts (a stand-in logs it); the registration
// replaces the list, and the close stores it; the other family's tools wait for a project.
#include "ide/app/windows/tool_commands.h"

#include "ide/app/quillo_app.h"
#include "ide/app/windows/frame_menus.h"
#include "ide/app/windows/program_frame_for_tests.h"
#include "ide/build/other_family_tools.h"
#include "ide/build/windows/tool_dialogs.h"
#include "ide/util/registry_keys.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/string_table.h"
#include "ui/testing/dialog_script.h"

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

} // namespace
} // namespace q3v::ide::app
