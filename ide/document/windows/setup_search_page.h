// The search page: where searches stop, which text a search or replace starts from, and how
// a failed search is told. Box 1052 (the beep) follows the edit page's beep setting: with the
// environment's beeps off it is unchecked and disabled.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <span>

namespace q3v::ide {

inline constexpr int kSetupSearchPageId = 412;
extern const ui::DialogTemplate kSetupSearchPageTemplate;

enum SetupSearchControl : int {
    kIdcSrchBeep = 1052,
    kIdcSrchMessage = 1053,
    kIdcSrchFinishTopEnd = 1094,
    kIdcSrchReverse = 1095,
    kIdcDirect = 1096,
    kIdcReplaceReverse = 1097,
    kIdcDelTopOfUnderLine = 1098,
    kIdcSrchTopOfStruct = 1099,
    kIdcSearchStrQLW = 1105,
};

class CQuilloSetupSearch : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupSearch();

    // The page's fields: control, member and, for a value the settings keep as it is shown,
    // its name in the store.
    static std::span<const ui::Field<CQuilloSetupSearch>> Fields();

    // The environment's beep setting as the edit page holds it (set by the sheet); none
    // counts as on.
    void SetBeepSetting(const int* beep) { beep_ = beep; }
    bool OnSetActive() override;

    int SrchFinishTopEnd = 1;
    int SearchStrQLW = 0;
    int SrchReverse = 1;
    int ReplaceReverse = 0;
    int DelTopOfUnderLine = 0;
    int SrchTopOfStruct = 0;
    int Direct = 1;
    int SrchBeep = 1;
    int SrchMessage = 1;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    void ApplyBeepRule();
    const int* beep_ = nullptr;
};

} // namespace q3v::ide
