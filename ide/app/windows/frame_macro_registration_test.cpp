// Registered macros and macro files on the real frame, offscreen: a registered macro's
// command plays once the command has returned, the registration dialog hands its list to
// the menus, and saving onto a file open in an editor window is refused with E1002.
#include "ide/app/windows/frame_macro_commands.h"

#include "ide/app/quillo_app.h"
#include "ide/app/windows/program_frame_for_tests.h"
#include "ide/document/test_files.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/macro/windows/macro_reg_dlg.h"
#include "platform/profile.h"
#include "ui/qt/file_dialog.h"
#include "ui/testing/dialog_script.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

struct FrameRegistration : ::testing::Test, testing::ProgramFrame {
    ide::testing::ScratchDir dir;
    std::unique_ptr<FrameMacroCommands> macros;
    CQuilloDoc* doc = nullptr;
    std::vector<std::string> failures;
    ui::testing::DialogScripts scripts{[this](const std::string& m) { failures.push_back(m); }};

    void SetUp() override {
        Join();
        router.SetTarget(ui::RouteLevel::main_frame, &frame);
        editors.App().m_set.MacroDir = dir.path();
        ide::testing::WriteFile(dir / "type.qmc", "insert \"abc\"\r\n");
        ide::testing::WriteFile(dir / "qmcreg.ini", "[Macro]\r\nTitle1=Type\r\nFile1=" + (dir / "type.qmc") +
                                                        "\r\nMenu1=1\r\n");
        macros = std::make_unique<FrameMacroCommands>(frame, editors, actions);
        frame.SetMacroCommands(macros.get());
    }
    void TearDown() override { router.Forget(&frame); }
    void Open(const char* name) {
        ide::testing::WriteFile(dir / name, "x\r\n");
        doc = editors.OpenFileInNewWindow(dir / name);
        QApplication::processEvents();
        ASSERT_NE(doc, nullptr);
    }
    std::string FirstLine() {
        std::string line;
        doc->GetLineString(doc->GetBuffer()->firstLine, 0, line);
        return line;
    }
};

TEST_F(FrameRegistration, ARegisteredMacroPlaysAfterItsCommandHasReturned) {
    testing::PromptRecording prompts;
    ASSERT_EQ(macros->Recorder().GetRegisteredMacros().size(), 1u); // read with the frame
    Open("a.txt");
    EXPECT_EQ(actions.Dispatch(30506, ui::CommandSource::menu), ui::CommandResult::ran);
    EXPECT_EQ(FirstLine(), "x"); // not yet
    QApplication::processEvents();
    EXPECT_EQ(FirstLine(), "abcx");
    // A command without an entry does nothing.
    actions.Dispatch(30507, ui::CommandSource::menu);
    QApplication::processEvents();
    EXPECT_EQ(FirstLine(), "abcx");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FrameRegistration, TheRegistrationDialogWritesTheFileAndRefreshesTheMenus) {
    int refreshed = 0;
    macros->refreshMenus = [&] { ++refreshed; };
    macros->shortcutText = [](unsigned id) { return id == 30506 ? std::string("Ctrl+M") : std::string(); };
    scripts.For(macro::kIddMacroRegister).Press(macro::kIdcMacroDelete).Press(1);
    EXPECT_EQ(actions.Dispatch(30505, ui::CommandSource::menu), ui::CommandResult::ran);
    EXPECT_EQ(scripts.runs(macro::kIddMacroRegister), 1);
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(macros->Recorder().GetRegisteredMacros().empty());
    EXPECT_EQ(platform::profile_get_string(dir / "qmcreg.ini", "Macro", "Title1", "?"), "");
    EXPECT_GT(macros->RegistrationSize().cx, 0);
}

TEST_F(FrameRegistration, SavingOntoAnOpenFileInAnyCaseShowsE1002AndTheDialogAgain) {
    testing::PromptRecording prompts;
    Open("Open.qmc");
    macros->Recorder().SetMacroFilePath(dir / "type.qmc");
    ASSERT_EQ(macros->Recorder().LoadMacroFile(), 1);
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, "open.QMC").Press(ui::kIdOk);
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, "saved.qmc").Press(ui::kIdOk);
    actions.Dispatch(30502, ui::CommandSource::menu);
    EXPECT_EQ(scripts.runs(ui::kFileDialogTemplate), 2);
    EXPECT_TRUE(failures.empty()) << failures.front();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "E1002: 編集中のﾌｧｲﾙ名に変更できません。\r\n別のﾌｧｲﾙ名を指定してください。");
    EXPECT_EQ(macros->Recorder().GetMacroFilePath(), dir / "saved.qmc");
    EXPECT_EQ(ide::testing::ReadFile(dir / "saved.qmc"), "insert \"abc\"\r\n");
}

} // namespace
} // namespace q3v::ide::app
