// CNewWSpaceSrcPage (653): the wizard's source step. It collects the absolute paths of the
// new project's sources, shown relative to the current project's file; the summary step
// adds them to the project after Finish.
#pragma once

#include "ide/project/windows/source_list_page.h"

namespace q3v::ide {

// The step's prompt above the list.
inline constexpr int kIdcSrcPrompt = 1397;

class CNewWSpaceSrcPage : public SourceListPage {
    Q_OBJECT

  public:
    CNewWSpaceSrcPage();

    bool OnSetActive() override;
    bool OnKillActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;

    void OnAdd();

  protected:
    bool OnInitDialog() override;
    std::string BasePath() const override;
};

} // namespace q3v::ide
