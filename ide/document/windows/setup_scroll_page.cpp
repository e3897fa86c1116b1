/*
 * Ties four scroll settings to their controls through one field table and corrects the wheel rows
 * before the dialog is set up.
 */
#include "ide/document/windows/setup_scroll_page.h"

#include "ide/document/windows/setup_page_support.h"

namespace q3v::ide {

namespace {

using Page = CQuilloSetupScroll;

const ui::Field<Page> kFields[] = {
    ui::CheckField(kIdcScrollFastCaret, &Page::VFastScroll, "VFastScroll"),
    ui::CheckField(kIdcScrollCaretAlong, &Page::ScrolCaret, "ScrolCaret"),
    ui::CheckField(kIdcScrollHalfPage, &Page::HalfScroll, "HalfScroll"),
    ui::NumberField(kIdcScrollWheel, &Page::Wheel, kWheelRowsMin, kWheelRowsMax, "Wheel"),
};

} // namespace

std::span<const ui::Field<CQuilloSetupScroll>> CQuilloSetupScroll::Fields() {
    return kFields;
}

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
    // Runs ahead of the base class so that the controls are never set up from an uncorrected wheel
    // value.
    CorrectLoadedValues();
    ui::PropertyPage::OnInitDialog();
    // The spin gets the same bounds as the Wheel field, so its arrows cannot step to a number that
    // the field's own range check would refuse.
    AttachSpinToEdit(*this, kIdcScrollWheelSpin, kIdcScrollWheel, kWheelRowsMin, kWheelRowsMax);
    return true;
}

void CQuilloSetupScroll::DoDataExchange(ui::DataExchange& dx) {
    ExchangePageFields(dx, *this);
}

} // namespace q3v::ide
