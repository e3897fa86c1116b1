/*
 * Ties the window page's members to its controls through one field table, which serves both the
 * exchange and callers of Fields(). The size choice is brought into range before the controls are
 * first filled.
 */
#include "ide/document/windows/setup_window_page.h"

#include "ide/document/windows/setup_page_support.h"

namespace q3v::ide {

namespace {

using Page = CQuilloSetupWindow;

// The two sizes change the windows at once and have no key.
const ui::Field<Page> kFields[] = {
    ui::RadioField(kIdcWindowMaximised, &Page::EditMaxSize),
    ui::CheckField(kIdcWindowRememberMain, &Page::RecWndQLW, "RecWndQLW"),
    ui::CheckField(kIdcWindowRememberFind, &Page::RecWndSrch, "RecWndSrch"),
    ui::CheckField(kIdcWindowRememberReplace, &Page::RecWndRep, "RecWndRep"),
    ui::CheckField(kIdcWindowRememberFunction, &Page::RecWndFnc, "RecWndFnc"),
    ui::CheckField(kIdcWindowStartMaximised, &Page::FrameMaxSize),
};

} // namespace

std::span<const ui::Field<CQuilloSetupWindow>> CQuilloSetupWindow::Fields() {
    return kFields;
}

CQuilloSetupWindow::CQuilloSetupWindow() : ui::PropertyPage(kSetupWindowPageTemplate) {}

// Both ends are valid: 0 and 3 stay, while -1 and 4 become 1.
void CQuilloSetupWindow::CorrectLoadedValues() {
    EditMaxSize = InRangeOr(EditMaxSize, 0, 3, 1);
}

// The correction comes before the base class's initialisation, so the radio group is never filled
// from a number that has no button.
bool CQuilloSetupWindow::OnInitDialog() {
    CorrectLoadedValues();
    return ui::PropertyPage::OnInitDialog();
}

void CQuilloSetupWindow::DoDataExchange(ui::DataExchange& dx) {
    ExchangePageFields(dx, *this);
}

} // namespace q3v::ide
