#include "ide/document/windows/setup_window_page.h"

#include "ide/document/windows/setup_page_support.h"

namespace q3v::ide {

CQuilloSetupWindow::CQuilloSetupWindow() : ui::PropertyPage(kSetupWindowPageTemplate) {}

void CQuilloSetupWindow::CorrectLoadedValues() {
    EditMaxSize = InRangeOr(EditMaxSize, 0, 3, 1);
}

bool CQuilloSetupWindow::OnInitDialog() {
    CorrectLoadedValues();
    return ui::PropertyPage::OnInitDialog();
}

void CQuilloSetupWindow::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxRadio(dx, kIdcWindowMaximised, EditMaxSize);
    ui::DdxCheck(dx, kIdcWindowRememberMain, RecWndQLW);
    ui::DdxCheck(dx, kIdcWindowRememberFind, RecWndSrch);
    ui::DdxCheck(dx, kIdcWindowRememberReplace, RecWndRep);
    ui::DdxCheck(dx, kIdcWindowRememberFunction, RecWndFnc);
    ui::DdxCheck(dx, kIdcWindowStartMaximised, FrameMaxSize);
}

} // namespace q3v::ide
