// CNewWSpaceRegModePage, the wizard's register-mode step (dialog 696), visited when the
// start-up sample is copied: 22, 26 or 32 registers for the family's compiler, offered only
// where the sample of that mode exists; the mode chooses the sample that is copied.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

// The step's dialog template (res/new_wspace_file_templates.cpp).
const ui::DialogTemplate& NewWSpaceRegModeTemplate();

class CNewWSpaceSheet;

class CNewWSpaceRegModePage : public ui::PropertyPage {
    Q_OBJECT

  public:
    enum Control : int { kIdcMode22 = 1390, kIdcMode26 = 1391, kIdcMode32 = 1392 };

    CNewWSpaceRegModePage();

    bool OnSetActive() override;
    bool OnKillActive() override;

    // Enables the modes whose sample exists and checks `mode`, or the first mode offered
    // when `mode` is not.
    void UpdateModeButtons(int mode);
    // 22, 26 or 32 for the checked button; -1 when none is checked.
    int GetCheckedMode() const;

    // The register mode: 22, 26 or 32 (32 at first).
    int reg_mode() const { return regMode_; }

  protected:
    bool OnInitDialog() override;

  private:
    CNewWSpaceSheet* Sheet() const;

    int regMode_ = 32;
};

} // namespace q3v::ide
