// The main frame's bars offscreen: the four bars from a store fixture, the build bar's Edit
// and Debug buttons (never stored), the plug-in and external-tool bars, the combo lists of
// both bars, the dock side, and the frame's command group on the real bars.
#include "ide/app/windows/main_frame.h"

#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/util/windows/qlw_toolbar_combo.h"
#include "ide/util/windows/toolbar_button_art.h"
#include "ui/qt/command_actions.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

struct FrameToolBars : ::testing::Test {
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    static void SetUpTestSuite() { ui::RegisterStrings(FrameStrings()); }
    ui::CmdUIState Update(CMainFrame& frame, unsigned id) {
        ui::CmdUI cmd(id);
        frame.OnCmdMsg(id, ui::CommandPhase::update, &cmd);
        return cmd.state();
    }
};

TEST_F(FrameToolBars, DefaultsWithoutAStoreAndTheStoredListsWithIt) {
    {
        CMainFrame frame(actions, profile);
        EXPECT_EQ(frame.Bar(0).ButtonCount(), 24);
        EXPECT_EQ(frame.Bar(0).CommandToIndex(33011), 13);
        EXPECT_EQ(frame.Bar(1).CommandIds(),
                  (std::vector<unsigned>{33091, 33012, 0, 32966, 32967, 32968, 32965, 32969, 0, 33005}));
        EXPECT_EQ(frame.Bar(2).ButtonCount(), 0);
        EXPECT_EQ(frame.Bar(3).ButtonCount(), 0);
    }
    // A damaged store: a count of 70, an unknown command and 268 are read as far as they go.
    profile.WriteInt("ToolBar", "StdBtnCnt", 70);
    for (int n = 0; n < 70; ++n) profile.WriteInt("ToolBar", "StdBtn" + std::to_string(n), n == 1 ? 268 : n == 2 ? 4 : 57601);
    profile.WriteInt("ToolBar", "BldBtnCnt", 2);
    profile.WriteInt("ToolBar", "BldBtn0", 32967);
    profile.WriteInt("ToolBar", "BldBtn1", 33012);
    CMainFrame frame(actions, profile);
    EXPECT_EQ(frame.Bar(0).ButtonCount(), 62);
    EXPECT_EQ(frame.Bar(1).CommandIds(), (std::vector<unsigned>{32967, 33012}));
}

// Every button of the two main bars shows a picture of its own: drawn (not the dot of a
// command without one), with something opaque on the transparent grey, no two alike.
TEST_F(FrameToolBars, EveryDefaultButtonHasItsOwnPicture) {
    const QImage dot = util::ButtonArt(0).toImage();
    std::vector<std::pair<unsigned, QImage>> seen;
    std::vector<uint32_t> buttons(StandardDefaultButtons().begin(), StandardDefaultButtons().end());
    buttons.insert(buttons.end(), BuildDefaultButtons().begin(), BuildDefaultButtons().end());
    for (unsigned extra : {30500u, 30501u, 57650u, 57651u, 57652u, 57664u, 30108u})
        buttons.push_back(extra);
    for (uint32_t command : buttons) {
        if (command == 0 || command == 33011 || command == 33091 || command == 33012) continue;
        SCOPED_TRACE(command);
        const QPixmap picture = util::ButtonArt(command);
        ASSERT_EQ(picture.size(), QSize(16, 16));
        const QImage image = picture.toImage();
        EXPECT_NE(image, dot);
        int opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) opaque += qAlpha(image.pixel(x, y)) != 0;
        EXPECT_GT(opaque, 10);
        for (const auto& [other, before] : seen) EXPECT_NE(image, before) << "same as " << other;
        seen.emplace_back(command, image);
    }
}

TEST_F(FrameToolBars, EditAndDebugEndTheBuildBarAndAreNeverStored) {
    CMainFrame frame(actions, profile);
    frame.Create({});
    util::CQlwToolbar& build = frame.Bar(1);
    frame.UpdateDebugButton("/bin/sh");
    frame.UpdateEditButton("/bin/cat");
    frame.UpdateEditButton(""); // no program: nothing changes
    frame.UpdateDebugButton("/no/such/program"); // no picture: nothing changes
    ASSERT_EQ(build.ButtonCount(), 12);
    EXPECT_EQ(frame.FindEditButton(), 10);
    EXPECT_EQ(frame.FindDebugButton(), 11);
    frame.UpdateDebugButton("/bin/sh"); // again: the one button moves to the end
    EXPECT_EQ(build.ButtonCount(), 12);
    EXPECT_EQ(frame.FindDebugButton(), 11);
    frame.SaveToolBarButtons();
    EXPECT_EQ(profile.Value("ToolBar", "BldBtnCnt"), "10");
    EXPECT_EQ(profile.Value("ToolBar", "BldBtn9"), "33005");
    EXPECT_EQ(profile.Value("ToolBar", "BldBtn10"), std::nullopt);
    frame.RemoveDebugButton();
    frame.RemoveEditButton();
    EXPECT_EQ(frame.FindDebugButton(), -1);
    EXPECT_EQ(build.ButtonCount(), 10);
    // Loading the stored bar gives it back without the two.
    CMainFrame again(actions, profile);
    EXPECT_EQ(again.Bar(1).CommandIds(), build.CommandIds());
}

TEST_F(FrameToolBars, PluginAndExternalToolBarsAndTheirToggles) {
    CMainFrame frame(actions, profile);
    frame.Create({});
    frame.show();
    QApplication::processEvents();
    // The plug-in bar has no button without an embedded picture; its View item stays off.
    frame.SetToolDllButtons({{"/opt/lib/plug.so", 35001, 1}, {"/opt/lib/plug.so", 35002, 0}});
    EXPECT_EQ(frame.Bar(2).ButtonCount(), 0);
    EXPECT_EQ(Update(frame, 32973), (ui::CmdUIState{false, 0, false, std::nullopt}));
    frame.SetExToolButtons({"/bin/sh", "/no/such/tool"});
    EXPECT_EQ(frame.Bar(3).CommandIds(), (std::vector<unsigned>{32994, 32996}));
    EXPECT_TRUE(frame.ExToolHasIcon(0));
    EXPECT_FALSE(frame.ExToolHasIcon(1));
    EXPECT_TRUE(Update(frame, 32975).enabled);
    // 59392 hides the standard bar and checks off; a second time shows it again.
    EXPECT_EQ(Update(frame, 59392).check, 1);
    frame.OnCmdMsg(59392, ui::CommandPhase::run, nullptr);
    EXPECT_FALSE(frame.Bar(0).isVisible());
    EXPECT_EQ(Update(frame, 59392).check, 0);
    EXPECT_EQ(frame.GetStandardBarDockSide(), 4);
    frame.OnCmdMsg(59392, ui::CommandPhase::run, nullptr);
    EXPECT_TRUE(frame.Bar(0).isVisible());
    EXPECT_EQ(frame.GetStandardBarDockSide(), 0);
    frame.addToolBar(Qt::LeftToolBarArea, &frame.Bar(0));
    EXPECT_EQ(frame.GetStandardBarDockSide(), 2);
    frame.addToolBar(Qt::BottomToolBarArea, &frame.Bar(0));
    EXPECT_EQ(frame.GetStandardBarDockSide(), 1);
    frame.ClearExToolBar();
    EXPECT_EQ(frame.Bar(3).ButtonCount(), 0);
    // The file history's tip is the most recent file.
    frame.SetRecentFiles({"/w/R&D/a.c", "/w/b.c"});
    EXPECT_EQ(frame.RecentFilePath(0), "/w/R&D/a.c");
    EXPECT_EQ(frame.Bar(0).TipFor(57616).toStdString(), "/w/R&D/a.c");
}

TEST_F(FrameToolBars, BothBarsTakeTheListsAndTheSearchHistory) {
    profile.WriteInt("ToolBar", "BldBtnCnt", 2);
    profile.WriteInt("ToolBar", "BldBtn0", 33011);
    profile.WriteInt("ToolBar", "BldBtn1", 33012);
    CMainFrame frame(actions, profile);
    frame.SetBuildModeList({"Debug", "", "Release"});
    frame.SelectBuildMode("Release");
    for (size_t i = 0; i < 2; ++i) {
        const auto boxes = frame.Bar(i).Combos(33012);
        if (boxes.empty()) continue;
        EXPECT_EQ(boxes.front()->count(), 2);
        EXPECT_EQ(boxes.front()->currentText().toStdString(), "Release");
    }
    frame.SetSearchHistory({"alpha", "", "beta"});
    CQlwToolbarCombo* standardSearch = frame.Bar(0).Combos(33011).front();
    CQlwToolbarCombo* buildSearch = frame.Bar(1).Combos(33011).front();
    EXPECT_EQ(standardSearch->count(), 2);
    EXPECT_EQ(buildSearch->currentText().toStdString(), "alpha");
    // The text is the box's that is the current dialog; the standard bar's first.
    EXPECT_EQ(frame.GetSearchComboText(), "");
    frame.BarSupport().SetCurrentDialog(buildSearch);
    buildSearch->setEditText("beta");
    EXPECT_EQ(frame.GetSearchComboText(), "beta");
    frame.ClearBuildModeList();
    EXPECT_FALSE(frame.Bar(1).Combos(33012).front()->isEnabled());
}

} // namespace
} // namespace q3v::ide::app
