// CNewWSpaceRtosPage, the wizard's real-time OS step (dialog 694): one of the OS products
// registered for the other family, or none ("使用しない"). Leaving the step writes the
// choice into the current project as its OS type; "RTOSの設定(&S)..." writes it and opens
// the OS product's settings at once.
#pragma once

#include "ui/qt/property_sheet.h"

#include <string>

namespace q3v::ide {

// The step's dialog template (res/new_wspace_file_templates.cpp).
const ui::DialogTemplate& NewWSpaceRtosTemplate();

class CNewWSpaceSheet;

class CNewWSpaceRtosPage : public ui::PropertyPage {
    Q_OBJECT

  public:
    enum Control : int { kIdcOsList = 1027, kIdcOsSettings = 1393 };

    CNewWSpaceRtosPage();

    bool OnSetActive() override;
    bool OnKillActive() override;

    // The list: "使用しない" first, then the registered products.
    void FillOsList();
    // Selects the entry equal to `name`, else the first.
    void SelectOs(const std::string& name);
    // The selected entry's text; empty for the first entry or none.
    std::string GetSelectedOs() const;
    void OnSelChangeOs();
    void OnOsSettings();
    // A script's choice in the list is the user's.
    bool Select(int id, int index) override;

    // The OS chosen when the step was last left; empty for none.
    const std::string& chosen_os() const { return chosenOs_; }

  protected:
    bool OnInitDialog() override;

  private:
    CNewWSpaceSheet* Sheet() const;

    std::string chosenOs_;
};

} // namespace q3v::ide
