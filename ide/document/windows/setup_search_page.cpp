/*
 * Ties nine search settings to check boxes through one field table. The beep box also depends on a
 * setting held outside this page, so its state is worked out again at creation and at each
 * activation.
 */
#include "ide/document/windows/setup_search_page.h"

#include "ide/document/windows/setup_page_support.h"

namespace q3v::ide {

namespace {

using Page = CQuilloSetupSearch;

const ui::Field<Page> kFields[] = {
    ui::CheckField(kIdcSrchFinishTopEnd, &Page::SrchFinishTopEnd, "SrchFinishTopEnd"),
    ui::CheckField(kIdcSearchStrQLW, &Page::SearchStrQLW, "SearchStrQLW"),
    ui::CheckField(kIdcSrchReverse, &Page::SrchReverse, "SrchReverse"),
    ui::CheckField(kIdcReplaceReverse, &Page::ReplaceReverse, "ReplaceReverse"),
    ui::CheckField(kIdcDelTopOfUnderLine, &Page::DelTopOfUnderLine, "DelTopOfUnderLine"),
    ui::CheckField(kIdcSrchTopOfStruct, &Page::SrchTopOfStruct, "SrchTopOfStruct"),
    ui::CheckField(kIdcDirect, &Page::Direct, "Direct"),
    ui::CheckField(kIdcSrchBeep, &Page::SrchBeep, "SrchBeep"),
    ui::CheckField(kIdcSrchMessage, &Page::SrchMessage, "SrchMessage"),
};

} // namespace

std::span<const ui::Field<CQuilloSetupSearch>> CQuilloSetupSearch::Fields() {
    return kFields;
}

CQuilloSetupSearch::CQuilloSetupSearch() : ui::PropertyPage(kSetupSearchPageTemplate) {}

bool CQuilloSetupSearch::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    // Comes after the base call, because the rule overrides the state of a control that must
    // already exist.
    ApplyBeepRule();
    return true;
}

bool CQuilloSetupSearch::OnSetActive() {
    // The beep setting may have changed while another page was in front, so the rule is applied
    // again.
    ApplyBeepRule();
    return ui::PropertyPage::OnSetActive();
}

void CQuilloSetupSearch::ApplyBeepRule() {
    // The value is read through the pointer each time, so a change shows without another
    // SetBeepSetting() call; the int must outlive its use here.
    const bool beeps = !beep_ || *beep_ != 0;
    // A box unchecked here stays unchecked when the beeps come back on.
    if (!beeps) CheckButton(kIdcSrchBeep, 0);
    // Only the control is changed; SrchBeep follows at the next exchange that reads the controls.
    EnableItem(kIdcSrchBeep, beeps);
}

void CQuilloSetupSearch::DoDataExchange(ui::DataExchange& dx) {
    ExchangePageFields(dx, *this);
}

} // namespace q3v::ide
