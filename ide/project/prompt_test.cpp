// The workspace's messages reach the environment's prompt service by string id, with the
// table's texts and the styles the messages ask for.
#include "ide/project/messages.h"
#include "ide/util/messages.h"
#include "ide/project/testing/null_workspace_host.h"
#include "ide/project/workspace.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

// Provokes two messages through real workspace calls and checks the text and style that arrive at
// the prompt service.
TEST(WorkspacePrompts, MessagesGoThroughThePromptServiceWithTheirTexts) {
    msg::RegisterStrings();
    platform::testing::ScratchDir dir;
    dir.write("w.prw", "[System]\r\nSystem1=G\r\n");
    // A complaint from the scripted prompts becomes a test failure instead of passing unnoticed.
    ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
    // The order matters: the refused group name comes first, then the question on closing, which
    // is answered with Cancel.
    prompts.Expect(msg::kE1410, ui::kIdOk).Expect(kMsgSaveChanges, ui::kIdCancel);
    NullWorkspaceHost host;
    CWorkSpace ws{host};
    std::string path = dir / "w.prw";
    ASSERT_TRUE(ws.OpenWorkSpace(path, 0));
    EXPECT_EQ(ws.AddSystem("System"), nullptr);
    ws.SetModified(true);
    EXPECT_FALSE(ws.Close()); // Cancel keeps it open
    ASSERT_TRUE(prompts.done());
    const auto& shown = prompts.shown();
    // Seven characters cover the code, the colon and the blank, so the wording after them can
    // change freely.
    EXPECT_EQ(shown[0].text.substr(0, 7), "E1410: ");
    EXPECT_EQ(shown[0].style, unsigned(ui::kMbOk | ui::kMbIconExclamation));
    // The full text shows that the path was put in place of the table's %s.
    EXPECT_EQ(shown[1].text, "Q2000: " + path + " への変更を保存しますか？");
    EXPECT_EQ(shown[1].style, unsigned(ui::kMbYesNoCancel | ui::kMbIconExclamation));
}

// A message added to the workspace belongs in this list too; the id printed on failure tells which
// text is missing.
TEST(WorkspacePrompts, EveryIdTheWorkspaceShowsHasAText) {
    msg::RegisterStrings();
    for (int id : {kMsgOutOfMemory, kMsgDiskWriteFailed, kMsgSaveChanges, msg::kE1407, msg::kF0118, msg::kF0115,
                   msg::kE1020, msg::kF0116, msg::kE1400, msg::kF0113, msg::kE1023, msg::kQ2401,
                   msg::kE1024, msg::kF0113Save, msg::kE1405, msg::kF0117, msg::kF0119,
                   msg::kE1410, msg::kF0129, msg::kF0121, msg::kE1712, msg::kE1418, msg::kE1419,
                   msg::kE1421, msg::kI3005, msg::kE1425, msg::kStatusMoving, msg::kStatusMoved,
                   msg::kStatusMoveFailed})
        EXPECT_TRUE(ui::LoadString(id).has_value()) << id;
    EXPECT_FALSE(ui::LoadString(msg::kMoveKeyFailed).has_value()); // shown as F0113 instead
}

} // namespace
} // namespace q3v::ide
