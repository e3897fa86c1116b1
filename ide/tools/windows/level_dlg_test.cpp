#include "ide/tools/windows/level_dlg.h"

#include "ide/util/messages.h"
#include "ui/core/prompt.h"

#include <QSpinBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace q3v::ide::tools {
namespace {

TEST(LevelDialogs, CaptionsAndTheLevelRange) {
    struct Row {
        bool open;
        const char* caption;
        int level;
        bool accepted;
    } rows[] = {
        {true, "指定階層まで開く", 1, true},   {true, "指定階層まで開く", 127, true},
        {true, "指定階層まで開く", 0, false},  {false, "指定階層までたたむ", 128, false},
        {false, "指定階層までたたむ", 5, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        ui::ScriptedPrompts prompts;
        if (!r.accepted) prompts.Expect(::kMsgNumberRange, ui::kIdOk);
        std::unique_ptr<CLevelDlg> d;
        if (r.open) d = std::make_unique<COpenLevelDlg>();
        else d = std::make_unique<CCloseLevelDlg>();
        d->m_level = 3;
        d->m_belowCaret = 1;
        ASSERT_TRUE(d->Create());
        EXPECT_EQ(d->windowTitle().toStdString(), r.caption);
        EXPECT_EQ(d->ItemAs<QSpinBox>(kIdcLevel)->value(), 3);
        EXPECT_EQ(d->IsButtonChecked(kIdcBelowCaret), 1);
        d->ItemAs<QSpinBox>(kIdcLevel)->setValue(r.level);
        d->OnCommand(1, ui::kBnClicked);
        EXPECT_EQ(d->result() == ui::kIdOk, r.accepted);
        EXPECT_TRUE(prompts.done());
        if (r.accepted) {
            EXPECT_EQ(d->m_level, r.level);
        }
    }
}

TEST(WhatsNew, ShowsTheTextUnderItsTitle) {
    CWhatsNewDlg d;
    d.m_text = "* 検索と置換のダイアログ\n* ウィンドウ一覧";
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.windowTitle().toStdString(), "Orvex");
    EXPECT_EQ(d.ItemText(kIdcWhatsNewText), d.m_text);
    const QFont f = d.Item(kIdcWhatsNewTitle)->font();
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
}

} // namespace
} // namespace q3v::ide::tools
