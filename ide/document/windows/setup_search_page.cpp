#include "ide/document/windows/setup_search_page.h"

namespace q3v::ide {

CQuilloSetupSearch::CQuilloSetupSearch() : ui::PropertyPage(kSetupSearchPageTemplate) {}

bool CQuilloSetupSearch::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    ApplyBeepRule();
    return true;
}

bool CQuilloSetupSearch::OnSetActive() {
    ApplyBeepRule();
    return ui::PropertyPage::OnSetActive();
}

void CQuilloSetupSearch::ApplyBeepRule() {
    const bool beeps = !beep_ || *beep_ != 0;
    // A box unchecked here stays unchecked when the beeps come back on.
    if (!beeps) CheckButton(kIdcSrchBeep, 0);
    EnableItem(kIdcSrchBeep, beeps);
}

void CQuilloSetupSearch::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxCheck(dx, kIdcSrchFinishTopEnd, SrchFinishTopEnd);
    ui::DdxCheck(dx, kIdcSearchStrQLW, SearchStrQLW);
    ui::DdxCheck(dx, kIdcSrchReverse, SrchReverse);
    ui::DdxCheck(dx, kIdcReplaceReverse, ReplaceReverse);
    ui::DdxCheck(dx, kIdcDelTopOfUnderLine, DelTopOfUnderLine);
    ui::DdxCheck(dx, kIdcSrchTopOfStruct, SrchTopOfStruct);
    ui::DdxCheck(dx, kIdcDirect, Direct);
    ui::DdxCheck(dx, kIdcSrchBeep, SrchBeep);
    ui::DdxCheck(dx, kIdcSrchMessage, SrchMessage);
}

} // namespace q3v::ide
