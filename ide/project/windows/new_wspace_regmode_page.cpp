/*
 * Shows three register-count buttons, enables those for which the start-up step finds a sample,
 * and keeps the choice in regMode_. Each activation looks the samples up again through
 * UpdateModeButtons, so a change made on another step is picked up when this one is entered.
 * Leaving the step reads the checked button back into regMode_. The sheet provides the start-up
 * page, title and step labels, and is checked for null at each use.
 */
#include "ide/project/windows/new_wspace_regmode_page.h"

#include "ide/project/messages.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/new_wspace_startup_page.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ui/core/string_table.h"

#include <array>

namespace q3v::ide {

namespace {

struct ModeButton {
    int mode;
    int id;
};
constexpr std::array<ModeButton, 3> kModes = {{
    {22, CNewWSpaceRegModePage::kIdcMode22},
    {26, CNewWSpaceRegModePage::kIdcMode26},
    {32, CNewWSpaceRegModePage::kIdcMode32},
}};

} // namespace

CNewWSpaceRegModePage::CNewWSpaceRegModePage() : ui::PropertyPage(NewWSpaceRegModeTemplate()) {}

CNewWSpaceSheet* CNewWSpaceRegModePage::Sheet() const {
    return NewWSpaceSheetOf(this);
}

bool CNewWSpaceRegModePage::OnInitDialog() {
    const bool r = ui::PropertyPage::OnInitDialog();
    if (CNewWSpaceSheet* s = Sheet()) s->SetFirstStepLabel(*this);
    return r;
}

bool CNewWSpaceRegModePage::OnSetActive() {
    SetItemText(kIdcStepGuide,
                ui::StringText(msg::kGuideRegMode) + ui::StringText(msg::kGuideRegModeEffects));
    CNewWSpaceSheet* s = Sheet();
    if (s) {
        s->SetStepTitle(msg::kWizStepRegMode);
        s->EnableStepLabels(*this, s->stepKind());
    }
    UpdateModeButtons(regMode_);
    if (s) s->SetWizardButtons(ui::kWizBack | ui::kWizNext);
    return ui::PropertyPage::OnSetActive();
}

void CNewWSpaceRegModePage::UpdateModeButtons(int mode) {
    CNewWSpaceSheet* s = Sheet();
    const CNewWSpaceStartupFilePage* startup = s ? &s->startup_page() : nullptr;
    bool found[3] = {};
    // found runs parallel to kModes. Without a sheet there is no start-up page to ask, so all
    // three buttons end up disabled.
    for (size_t i = 0; i < kModes.size(); ++i) {
        found[i] = startup && !startup->GetExistingSamplePath(kModes[i].mode).empty();
        EnableItem(kModes[i].id, found[i]);
    }
    bool offered = false;
    for (size_t i = 0; i < kModes.size(); ++i)
        if (kModes[i].mode == mode) offered = found[i];
    // Falls back in the order 22, 26, 32: with mode 32 and a sample for 26 alone, found is {false,
    // true, false} and 26 is taken. With no sample at all, 32 is checked although its button is
    // disabled.
    if (!offered) mode = found[0] ? 22 : found[1] ? 26 : 32;
    if (mode != 22 && mode != 26) mode = 32;
    regMode_ = mode;
    for (const ModeButton& b : kModes)
        CheckButton(b.id, b.mode == mode ? 1 : 0);
}

int CNewWSpaceRegModePage::GetCheckedMode() const {
    for (const ModeButton& b : kModes)
        if (IsButtonChecked(b.id)) return b.mode;
    return -1;
}

bool CNewWSpaceRegModePage::OnKillActive() {
    const int mode = GetCheckedMode();
    // With no button checked, regMode_ keeps its former value and the base handler is not run.
    if (mode < 0) return false;
    regMode_ = mode;
    return ui::PropertyPage::OnKillActive();
}

} // namespace q3v::ide
