// CNewWSpaceStartupFilePage, the wizard's start-up file step (dialog 695): where the
// project's start-up file comes from: a copy of the family compiler's sample (1), an
// existing file used in place (2), none (3), or a copy of an existing file (4). The step
// validates and remembers the choice; the summary step copies and registers the file after
// Finish. Each mode keeps its own target name across visits.
#pragma once

#include "ide/project/windows/new_wspace_file_page.h"

#include <array>
#include <string>

namespace q3v::ide {

// The step's dialog template (res/new_wspace_file_templates.cpp).
const ui::DialogTemplate& NewWSpaceStartupTemplate();

class CNewWSpaceStartupFilePage : public CNewWSpaceFilePage {
    Q_OBJECT

  public:
    enum Mode : int { kCopySample = 1, kUseExisting = 2, kNoStartup = 3, kCopyExisting = 4 };
    enum Control : int {
        kIdcCopySample = 1386,
        kIdcUseExisting = 1425,
        kIdcCopyExisting = 1410,
        kIdcNone = 1426,
        kIdcBrowseExisting = 1379,
        kIdcCopySourceLabel = 1413,
        kIdcCopySource = 1387,
        kIdcBrowseCopySource = 1378,
        kIdcTarget = 1412,
        kIdcNameTarget = 1380,
    };

    CNewWSpaceStartupFilePage();

    bool OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

    // Shows mode `mode`: the controls it uses, its target name, the step kind (3 for the
    // sample, else 4) and the wizard buttons.
    void SetMode(int mode);
    // Reads the step's input; going forward also checks it. False keeps the step.
    bool ValidateChoice(bool back);
    // Looks for the sample start-up file of the project's device; true when none can be
    // offered.
    bool LookupSample();
    // LIBDIR/rNN/SAMPLE for a register mode (22, 26, 32); empty when there is none.
    std::string GetSamplePath(int regMode) const;
    // The same path, only when the file exists.
    std::string GetExistingSamplePath(int regMode) const;
    void UpdateDefaultTarget();
    void UpdateWizardButtons();

    // The mode of the checked radio button, 0 when none is checked.
    int GetCheckedMode() const;
    // Mode 4: the copy source; mode 1: the sample of the register-mode step's choice.
    std::string GetCopySource() const;
    // The file to register in modes 1, 2 and 4; otherwise empty.
    std::string GetTargetFile() const;
    // The project-related file record of the target; false without a target.
    bool GetRelatedFileRecord(RelatedFileRecord& record) const;

    int mode() const { return mode_; }
    const std::string& sample_name() const { return sampleName_; }
    const std::string& library_folder() const { return libraryFolder_; }
    // The target name a mode (1, 2, 4) keeps.
    const std::string& target_name(int mode) const { return names_[size_t(mode)]; }

    // Control handlers.
    void OnBrowseCopySource();
    void OnBrowseExisting();
    void OnNameTarget();
    void OnChangeCopySource();
    void OnChangeTarget();
    // The two edits tell their change, as the user's typing does.
    bool SetItemText(int id, const std::string& text) override;

  protected:
    bool OnInitDialog() override;

  private:
    // The target edit's text into the name of the shown mode.
    void StoreTargetText();

    int mode_ = kCopySample;
    int shownMode_ = 0;
    std::string copySourceText_;
    std::string copySource_;
    std::string target_;
    std::string sampleName_;
    std::string libraryFolder_;
    std::array<std::string, 5> names_; // by mode; 0 and 3 unused
    std::string lastDefault_;
    std::string fullFilter_;
    std::string filterNoObjects_;
    std::string lastGenerated_;
    int userNamed_ = 1;
};

} // namespace q3v::ide
