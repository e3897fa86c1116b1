/*
 * Checks the environment's message sink and settings reader end to end. The fixture registers the
 * texts and installs a recording presenter, so a message box request is stored instead of shown,
 * and the test compares its id, style and text. The settings test writes values through the
 * registry functions and reads them back through EnvSettings.
 */
#include "ide/app/env_host.h"
#include "ide/app/messages.h"
#include "ide/document/doc_messages.h"
#include "platform/registry.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// Keeps a copy of each request and returns the preset answer at once, so no test waits for a user.
class Boxes : public ui::PromptPresenter {
public:
    int Present(const ui::PromptRequest& request) override {
        shown.push_back(request);
        return answer;
    }
    std::vector<ui::PromptRequest> shown;
    int answer = ui::kIdOk;
};

struct EnvHost : ::testing::Test {
    Boxes boxes;
    void SetUp() override {
        RegisterStrings();
        // kMsgBinaryFileRead, for one, gets its text from this call; RegisterStrings alone does
        // not cover it.
        RegisterDocumentStrings();
        ui::SetPromptPresenter(&boxes);
    }
    // The presenter is a raw pointer to a fixture member, so it is withdrawn before boxes is
    // destroyed.
    void TearDown() override { ui::SetPromptPresenter(nullptr); }
};

// The open's messages, as the environment shows them: the texts put in, the buttons and
// icons of their ids.
TEST_F(EnvHost, TheOpensMessagesWithTheirTexts) {
    const struct {
        int id;
        std::vector<std::string> args;
        unsigned style;
        const char* text;
    } cases[] = {
        {2340, {"/w/u8.txt", "2"}, ui::kMbIconInformation | ui::kMbOk,
         "I3800: /w/u8.txt の 2 行目に、Shift-JIS で表せない文字があります。\r\n"
         "その文字は ? で表示されます。ﾌｧｲﾙは読み取り専用で開きました。"},
        {2341, {"/w/long.txt", "7"}, ui::kMbIconInformation | ui::kMbOk,
         "I3801: /w/long.txt の 7 行目は 5119 ﾊﾞｲﾄを超えているため、複数の行に分けて"
         "読み込みました。"},
        {kMsgFileUsedByOther, {"a.c"}, ui::kMbIconExclamation | ui::kMbOk,
         "I3002: a.c\r\n\r\nこのﾌｧｲﾙは、他のﾌﾟﾛｾｽが使用しています。読み取り専用で開きます。"},
        {kMsgBinaryFileRead, {"b.dat"}, ui::kMbIconInformation | ui::kMbOk,
         "I3003: b.dat\r\n\r\nこのﾌｧｲﾙは、ﾊﾞｲﾅﾘﾌｧｲﾙです。読み取り専用で開きます。"},
        {kMsgAskOpenReadOnly, {"a.c"}, ui::kMbIconExclamation | ui::kMbYesNoCancel,
         "Q2003: a.c は編集中です。読み取り専用で開きますか？\r\n"
         "[いいえ]を選択すると、編集内容を破棄して元のﾌｧｲﾙに戻します。"},
        {kMsgFileBroken, {}, ui::kMbIconExclamation | ui::kMbOk,
         "F0100: ﾌｧｲﾙが読み込めません。ﾌｧｲﾙが壊れている可能性があります。"},
        {kMsgOpenBackup, {}, ui::kMbIconInformation | ui::kMbOk,
         "I3001: ﾊﾞｯｸｱｯﾌﾟ･ﾌｧｲﾙを開きます。"},
    };
    EnvMessageSink sink;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        boxes.shown.clear();
        // Cancel differs from the presenter's default OK, so the comparison below shows that the
        // sink hands back the presenter's own answer, even for boxes with only an OK button.
        boxes.answer = ui::kIdCancel;
        EXPECT_EQ(sink.ShowMessageBox(c.id, 0, c.args, 0), ui::kIdCancel);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].id, c.id);
        EXPECT_EQ(boxes.shown[0].style, c.style);
        EXPECT_EQ(boxes.shown[0].text, c.text);
    }
}

TEST_F(EnvHost, SettingsFromTheUsersStoreWithAnEmptyTextKept) {
    using platform::RootKey;
    const char* key = "SOFTWARE\\KAV Tools\\Orvex\\Quillo_Env";
    EnvSettings s;
    // Nothing is stored under these names yet, so both reads must give the fallback.
    EXPECT_EQ(s.GetString("Quillo_Env", "BkFileExt_QLW", ".bkl"), ".bkl");
    EXPECT_EQ(s.GetInt("Quillo_Env", "Tab", 4), 4);
    ASSERT_TRUE(platform::registry_set(RootKey::current_user, key, "BkFileExt_QLW", ""));
    ASSERT_TRUE(platform::registry_set_dword(RootKey::current_user, key, "Tab", 8));
    // The stored empty text must win over ".bkl"; only a missing value gives the fallback.
    EXPECT_EQ(s.GetString("Quillo_Env", "BkFileExt_QLW", ".bkl"), "");
    EXPECT_EQ(s.GetInt("Quillo_Env", "Tab", 4), 8);
    platform::registry_delete_key(RootKey::current_user, key);
}

} // namespace
} // namespace q3v::ide::app
