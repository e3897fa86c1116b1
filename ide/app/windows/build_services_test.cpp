// The frame's jump services on real editor windows offscreen: a file opened at its line with
// no window left over, an open file brought up, the external editor's failure, and a message
// with its files in the output window.
#include "ide/app/windows/build_services.h"

#include "ide/app/external_editor.h"
#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/frame_services.h"
#include "ide/app/windows/frame_with_build_for_tests.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/app/windows/workspace_host_frame.h"
#include "ide/app/workspace_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/build/tool_host.h"
#include "platform/codepage.h"
#include "ui/core/string_table.h"
#include "ui/qt/command_actions.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// Each test gets its own frame, build object and scratch folder, so open documents and files do
// not carry over to the next.
struct FrameJumps : ::testing::Test, testing::FrameWithBuild {
    ide::testing::ScratchDir dir;

    FrameJumps() : FrameWithBuild(true) {}
    static void SetUpTestSuite() { RegisterStrings(); }
    // Runs before the fixture's members are destroyed, so Qt events still waiting are delivered
    // while the windows they concern exist.
    void TearDown() override { QApplication::processEvents(); }
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string p = dir / name;
        ide::testing::WriteFile(p, bytes);
        return p;
    }
    // Names the open documents in the order of the application's list, with "untitled" for those
    // that have no file, so one comparison checks both the number of windows and what they hold.
    std::vector<std::string> Paths() {
        std::vector<std::string> v;
        for (CQuilloDoc* d : editors.App().m_docList) v.push_back(d->GetBuffer()->IsUntitled() ? "untitled" : d->GetBuffer()->pathName);
        return v;
    }
};

// Four lines, so the highest line the tests jump to, 4, exists in the file.
constexpr char kLines[] = "one\ntwo\nthree\nfour\n";

TEST_F(FrameJumps, NoDocumentOpenTheFileOpensAtTheLine) {
    testing::PromptRecording prompts;
    const std::string a = File("a.c", kLines);
    EXPECT_EQ(build->OpenFileAtLine(a, 3, false), 0);
    EXPECT_EQ(Paths(), std::vector<std::string>{a});
    EXPECT_EQ(editors.ActiveDocument()->GetBuffer()->caretLineNumber, 3);
    // The hosting document is set during the jump alone; a pointer left behind would make later
    // code believe a jump is still running.
    EXPECT_EQ(build->JumpDocument(), nullptr);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FrameJumps, AnUnusedUntitledWindowIsClosedAndAnOpenFileBroughtUp) {
    testing::PromptRecording prompts;
    const std::string a = File("a.c", kLines), b = File("b.c", kLines);
    editors.App().OnFileNew();
    ASSERT_EQ(Paths(), std::vector<std::string>{"untitled"});
    EXPECT_EQ(build->OpenFileAtLine(a, 2, false), 0);
    // The untitled window had to go: were it kept, the list would hold two entries.
    EXPECT_EQ(Paths(), std::vector<std::string>{a});
    EXPECT_EQ(build->OpenFileAtLine(b, 4, false), 0);
    EXPECT_EQ(build->OpenFileAtLine(a, 1, false), 0);
    // The second jump to a.c brings up its window and adds none, so the list still holds two
    // documents in the order they were opened.
    EXPECT_EQ(Paths(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(editors.ActiveDocument()->GetBuffer()->pathName, a);
    EXPECT_EQ(editors.ActiveDocument()->GetBuffer()->caretLineNumber, 1);
    // Line 0 puts the caret on the first line.
    EXPECT_EQ(build->OpenFileAtLine(b, 0, false), 0);
    EXPECT_EQ(editors.ActiveDocument()->GetBuffer()->pathName, b);
    EXPECT_EQ(editors.ActiveDocument()->GetBuffer()->caretLineNumber, 1);
    EXPECT_TRUE(prompts.shown().empty()) << "a jump to an open file asks nothing";
}

TEST_F(FrameJumps, ExternalEditorThatCannotStartFailsWithE1503AndOpensNothing) {
    testing::PromptRecording prompts;
    const std::string a = File("a.c", kLines);
    AppSettings& s = editors.App().m_set;
    s.UseExEditor = 1;
    s.ExEditor = dir / "no-such-editor";
    s.TagJumpFormat = "-g $F:$L";
    // 0x100 is the jump's failure code. The empty document list below shows that a failed external
    // editor does not fall back to the built-in one.
    EXPECT_EQ(build->OpenFileAtLine(a, 3, false), 0x100);
    EXPECT_TRUE(editors.App().m_docList.empty());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].id, kMsgExEditorFailedE1503);
    EXPECT_NE(prompts.shown()[0].text.find("no-such-editor"), std::string::npos) << prompts.shown()[0].text;
}

TEST_F(FrameJumps, MessageListOpensTheOutputWindowWithTheMessageAndItsFiles) {
    testing::PromptRecording prompts;
    static const ui::StringEntry table[] = {{64902, "F0131: 出力ﾌｧｲﾙを削除できません"}};
    ui::RegisterStrings(table);
    build->OutputMessageList({"/w/a b/x.obj", "y.lst"}, 64902);
    // The message comes first, then each file on a line of its own after a tab, with the space in
    // "a b" kept. The expected message is converted because the output document holds CP932, while
    // the string table is in UTF-8.
    EXPECT_EQ(build->OutputLines(),
              (std::vector<std::string>{*platform::utf8_to_cp932("F0131: 出力ﾌｧｲﾙを削除できません"), "\t/w/a b/x.obj",
                                        "\ty.lst"}));
}

} // namespace
} // namespace q3v::ide::app
