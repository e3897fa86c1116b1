// The window page offscreen: its controls, their defaults and the size choice outside its
// range.
#include "ide/document/windows/setup_page_test_support.h"

namespace q3v::ide {
namespace {

using testing::Click;
using testing::Shown;

struct WindowPage : testing::SheetOnPage {
    CQuilloSetupWindow& page() { return sheet->window; }
};

TEST_F(WindowPage, ControlsShowTheSettingsAndTheSizeChoiceOutsideItsRange) {
    // The size choice is tried at its upper end, 3, which stays, and one step outside each end, 4
    // and -1, which both give the default 1. Its rows name the group's first button, since the
    // member holds an index into the whole group.
    const testing::ValueRow<CQuilloSetupWindow> rows[] = {
        {kIdcWindowMaximised, "EditMaxSize", &CQuilloSetupWindow::EditMaxSize, 1, 3, 3},
        {kIdcWindowMaximised, "EditMaxSize", &CQuilloSetupWindow::EditMaxSize, 1, 4, 1},
        {kIdcWindowMaximised, "EditMaxSize", &CQuilloSetupWindow::EditMaxSize, 1, -1, 1},
        {kIdcWindowRememberMain, "RecWndQLW", &CQuilloSetupWindow::RecWndQLW, 1, 0, 0},
        {kIdcWindowRememberFind, "RecWndSrch", &CQuilloSetupWindow::RecWndSrch, 1, 0, 0},
        {kIdcWindowRememberReplace, "RecWndRep", &CQuilloSetupWindow::RecWndRep, 1, 0, 0},
        {kIdcWindowRememberFunction, "RecWndFnc", &CQuilloSetupWindow::RecWndFnc, 1, 0, 0},
        {kIdcWindowStartMaximised, "FrameMaxSize", &CQuilloSetupWindow::FrameMaxSize, 0, 1, 1},
    };
    testing::CheckValueRows(*this, &CQuilloSetupSheet::window, kSetupPageWindow, rows);
}

TEST_F(WindowPage, ChoicesGoBackOnOk) {
    Show(kSetupPageWindow);
    EXPECT_EQ(page().ItemText(kIdcWindowOwnDefault),
              "編集ｳｨﾝﾄﾞｳは、Orvexのﾃﾞｨﾌｫｰﾙﾄの大きさで開く(&U)");
    // The last-closed button is the fourth of its group, hence index 3. The two check boxes flip
    // from their defaults, 1 to 0 and 0 to 1.
    Click(page(), kIdcWindowLastClosed);
    Click(page(), kIdcWindowRememberFind);
    Click(page(), kIdcWindowStartMaximised);
    PressOk();
    EXPECT_EQ(page().EditMaxSize, 3);
    EXPECT_EQ(page().RecWndSrch, 0);
    // This box was not clicked: OK must carry its default back unchanged.
    EXPECT_EQ(page().RecWndQLW, 1);
    EXPECT_EQ(page().FrameMaxSize, 1);
}

} // namespace
} // namespace q3v::ide
