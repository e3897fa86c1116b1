// The grid view on the designer's own document and frame state with the evaluation board:
// placing from the real palette bars, the document's commands on the view's selection,
// the help page in the output bar, the start of a simulation and the panes.
#include "panel/app/view_env.h"
#include "panel/app/view_fakes_for_tests.h"
#include "panel/app/zentro_fixture_for_tests.h"
#include "ui/core/keys.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace q3v::panel::app {
namespace {

using testing::RecordingHost;
using testing::StartedDesigner;

// The first item of a bar whose catalogue cell has the tag.
int ItemOf(const CPaletteBar& bar, const std::string& tag) {
    for (const PalettePage& page : bar.Pages())
        for (const PaletteItem& item : page.items)
            if (item.cell && item.cell->GetPart() && !item.cell->GetPart()->tokens.empty() &&
                item.cell->GetPart()->tokens[0] == tag)
                return static_cast<int>(item.id);
    return -1;
}

struct ViewOnFrameTest : ::testing::Test {
    StartedDesigner d;
    RecordingHost host;
    std::unique_ptr<ZtFrameViewEnv> env;
    std::unique_ptr<CZtQ3VView> view;

    void SetUp() override {
        ASSERT_TRUE(d.started);
        env = std::make_unique<ZtFrameViewEnv>(*d.doc, *d.frame, &d.window);
        view = std::make_unique<CZtQ3VView>(*env);
        view->SetWindow(&host);
        d.doc->AddView(view.get());
        view->OnInitialUpdate();
    }
    void TearDown() override { d.doc->RemoveView(view.get()); }

    static ui::ViewPoint At(int x, int y) {
        const ui::Rect r = GridGeometry(16, 40).CellRect(x, y);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

TEST_F(ViewOnFrameTest, PlacingFromTheRealPaletteAndTheDocumentsCommandsOnTheSelection) {
    CInOutPaletteBar& bar = d.frame->GetRightPaletteBar();
    const int lamp = ItemOf(bar, "LAMP");
    ASSERT_GT(lamp, 0);
    bar.SelectItem(lamp);
    ASSERT_TRUE(env->HasPaletteSelection());

    // A lamp refused on the INPUT column, placed on the OUTPUT column.
    view->OnLButtonDown(ui::kMkLButton, At(-1, 2));
    view->OnLButtonUp(0, At(-1, 2));
    EXPECT_EQ(d.doc->GetCell(-1, 2), nullptr);
    EXPECT_FALSE(d.doc->IsModified());
    view->OnLButtonDown(ui::kMkLButton, At(-2, 2));
    view->OnLButtonUp(0, At(-2, 2));
    ASSERT_NE(d.doc->GetCell(-2, 2), nullptr);
    EXPECT_EQ(d.doc->GetCell(-2, 2)->GetPaletteId(), static_cast<unsigned>(lamp));
    EXPECT_TRUE(d.doc->IsModified());
    EXPECT_EQ(d.frame->PaneText(kPaneCell), "  OUT,  2 ");
    EXPECT_NE(d.frame->PaneText(kPaneRom).find("ROM Capacity"), std::string::npos);

    // The document works on the view's selection.
    EXPECT_EQ(d.doc->CountSelectedPanels(), 1);
    view->OnKeyDown(ui::kVkEscape, 1, 0);
    EXPECT_FALSE(bar.HasSelection());
    EXPECT_EQ(d.doc->CountSelectedPanels(), 0);
}

TEST_F(ViewOnFrameTest, HelpGoesToTheOutputBarsHelpPage) {
    CPartsPaletteBar& bar = d.frame->GetLeftPaletteBar();
    const int gate = ItemOf(bar, "AND");
    ASSERT_GT(gate, 0);
    bar.SelectItem(gate);
    view->OnLButtonDown(ui::kMkLButton, At(3, 3));
    view->OnLButtonUp(0, At(3, 3));
    ASSERT_NE(d.doc->GetCell(3, 3), nullptr);
    std::vector<COutputBarModel::HelpAction> actions;
    env->on_help = [&](const COutputBarModel::HelpAction& a) { actions.push_back(a); };
    d.window.output_hidden = true;
    ASSERT_EQ(d.frame->HelpFolder(), d.account.Program() + "/help");
    ASSERT_EQ(d.doc->GetCell(3, 3)->GetHelpFile(), "gate.html");

    // Without the page in the program's help folder the command is disabled.
    ui::CmdUI off(kCmdHelpPanel);
    view->OnCmdMsg(kCmdHelpPanel, ui::CommandPhase::update, &off);
    EXPECT_FALSE(off.state().enabled);

    std::filesystem::create_directories(d.account.Program() + "/help");
    d.account.write("prog/help/gate.html", "<html><body>AND</body></html>");
    ui::CmdUI on(kCmdHelpPanel);
    view->OnCmdMsg(kCmdHelpPanel, ui::CommandPhase::update, &on);
    EXPECT_TRUE(on.state().enabled);
    view->OnCmdMsg(kCmdHelpPanel, ui::CommandPhase::run, nullptr);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].pane_url, "file://" + d.account.Program() + "/help/gate.html");
    EXPECT_TRUE(actions[0].shell_url.empty());
    EXPECT_FALSE(d.window.output_hidden) << "the hidden output bar is shown";
}

TEST_F(ViewOnFrameTest, ASimulationStartClearsPaletteAndSelection) {
    CPartsPaletteBar& bar = d.frame->GetLeftPaletteBar();
    bar.SelectItem(ItemOf(bar, "AND"));
    view->SetSelection(4, 4, 4, 4);
    d.frame->ToggleSimulation();
    ASSERT_TRUE(d.doc->IsSimulating());
    EXPECT_FALSE(bar.HasSelection());
    EXPECT_TRUE(view->StoredSelection().empty());
    EXPECT_TRUE(env->IsBusy());
    ViewPrintInfo info;
    EXPECT_FALSE(view->OnPreparePrinting(info));
    d.frame->ToggleSimulation();
    EXPECT_FALSE(env->IsBusy());
}

} // namespace
} // namespace q3v::panel::app
