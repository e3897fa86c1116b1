#include "ide/document/windows/setup_scroll_page.h"

#include "ide/document/windows/setup_page_support.h"

namespace q3v::ide {

CQuilloSetupScroll::CQuilloSetupScroll() : ui::PropertyPage(kSetupScrollPageTemplate) {
    RegisterSetupPageStrings();
}

void CQuilloSetupScroll::CorrectLoadedValues() {
    if (Wheel > kWheelRowsMax)
        Wheel = kWheelRowsMax;
    else if (Wheel < kWheelRowsMin)
        Wheel = kWheelRowsDefault;
}

bool CQuilloSetupScroll::OnInitDialog() {
    CorrectLoadedValues();
    ui::PropertyPage::OnInitDialog();
    AttachSpinToEdit(*this, kIdcScrollWheelSpin, kIdcScrollWheel, kWheelRowsMin, kWheelRowsMax);
    return true;
}

void CQuilloSetupScroll::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxCheck(dx, kIdcScrollFastCaret, VFastScroll);
    ui::DdxCheck(dx, kIdcScrollCaretAlong, ScrolCaret);
    ui::DdxCheck(dx, kIdcScrollHalfPage, HalfScroll);
    DdxNumberInRange(dx, kIdcScrollWheel, Wheel, kWheelRowsMin, kWheelRowsMax);
}

} // namespace q3v::ide
