// What the customisation hands back to the frame's bars: the tool-bar page's lists rebuild
// the standard and build bars with their boxes, and a hidden bar stays hidden.
#include "ide/app/windows/main_frame.h"

#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/app/windows/shortcut_dialogs.h"
#include "ide/util/windows/qlw_toolbar_combo.h"
#include "ui/qt/command_actions.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

TEST(CustomisationBars, RebuildTakesTheListsAndKeepsTheVisibility) {
    ui::RegisterStrings(FrameStrings());
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    CMainFrame frame(actions, profile);
    struct Case {
        size_t bar;
        bool hidden;
        std::vector<uint32_t> ids;
        std::vector<unsigned> shown;
        size_t searchBoxes;
    } cases[] = {
        {0, false, {57600, 0, 33011, 57601, 57601}, {57600, 0, 33011, 57601, 57601}, 1},
        {1, true, {32967, 33012, 0}, {32967, 33012, 0}, 0},
        {0, false, {99999, 57603}, {57603}, 0}, // an id the catalogue does not know is left out
    };
    for (const Case& c : cases) {
        util::CQlwToolbar& bar = frame.Bar(c.bar);
        bar.setHidden(c.hidden);
        frame.RebuildToolbar(c.bar, c.ids);
        EXPECT_EQ(bar.CommandIds(), c.shown) << c.bar;
        EXPECT_EQ(bar.Combos(33011).size(), c.searchBoxes) << c.bar;
        EXPECT_EQ(bar.isHidden(), c.hidden) << c.bar;
    }
    EXPECT_EQ(frame.Bar(1).Combos(33012).size(), 1u);
}

TEST(CustomisationBars, TheCommandEditTakesNo128thTypedCharacter) {
    CEditCommandDlg dlg;
    dlg.m_strCommand = std::string(126, 'a');
    dlg.Create();
    auto* edit = dlg.ItemAs<QLineEdit>(kIdcCommandLine);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, "bcd");
    EXPECT_EQ(dlg.ItemText(kIdcCommandLine), std::string(126, 'a') + "b");
    EXPECT_EQ(dlg.m_strCommand, std::string(126, 'a') + "b");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_FALSE(dlg.Item(1)->isEnabled());
    QTest::keyClicks(edit, "m");
    EXPECT_TRUE(dlg.Item(1)->isEnabled());
}

} // namespace
} // namespace q3v::ide::app
