// CNewWSpaceLinkdPage (697): the wizard's link-directive step, visited for the other family
// only. The user creates a sample from a template (internal memory only or with external
// memory), registers an existing file where it lies, copies an existing file into the
// project, or registers none. Going forward checks the choice and fills the file that
// Finish writes and registers.
#pragma once

#include "ide/project/new_wspace_finish.h"
#include "ide/project/prj_data.h"
#include "ide/project/windows/new_wspace_file_page.h"

#include <string>

namespace q3v::ide {

class CNewWSpaceSheet;

// Controls of the link-directive step.
inline constexpr int kIdcLinkExisting = 1425;
inline constexpr int kIdcLinkNone = 1426;
inline constexpr int kIdcLinkSample = 1427;
inline constexpr int kIdcLinkCopy = 1410;
inline constexpr int kIdcLinkMemoryGroup = 1409;
inline constexpr int kIdcLinkInternal = 1008;
inline constexpr int kIdcLinkExternal = 1009;
inline constexpr int kIdcLinkBrowseExisting = 1379;
inline constexpr int kIdcLinkCopyLabel = 1413;
inline constexpr int kIdcLinkCopySource = 1394;
inline constexpr int kIdcLinkBrowseCopy = 1378;
inline constexpr int kIdcLinkTarget = 1395;
inline constexpr int kIdcLinkNameTarget = 1380;

// Memory usage of a sample.
inline constexpr int kMemoryInternal = 1;
inline constexpr int kMemoryExternal = 2;

class CNewWSpaceLinkdPage : public CNewWSpaceFilePage {
    Q_OBJECT

  public:
    CNewWSpaceLinkdPage();

    bool OnSetActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;

    // Reads the choice and, going forward, checks it; false keeps the user on the step.
    bool CollectChoice(bool goingBack);
    // 2, 3, 4 or 5 by the checked radio button; 0 when none is checked.
    int GetCheckedChoice() const;
    void SetChoiceButtons(int choice);
    // 1 or 2 by the checked memory button; 0 when none is checked.
    int GetMemoryUsage() const;
    void SetMemoryButtons(int usage);
    // The controls of a choice enabled, shown and filled; the text of the choice shown so far
    // is kept first.
    void EnableByChoice(int choice);
    void SaveTargetText(int newShownChoice);
    void UpdateWizardButtons();

    void OnClickExisting() { EnableByChoice(wizard::kLinkExisting); }
    void OnClickNone() { EnableByChoice(wizard::kLinkNone); }
    void OnClickSample() { EnableByChoice(wizard::kLinkSample); }
    void OnClickCopy() { EnableByChoice(wizard::kLinkCopy); }
    void OnBrowseExisting();
    void OnBrowseCopySource();
    void OnNameTarget();
    void OnChangeCopySource() { UpdateWizardButtons(); }
    void OnChangeTarget();

    // For the summary and Finish: the file of choices 2, 4 and 5, else empty; the copy
    // source of choice 5, else empty; the record of the result file (false without one).
    std::string GetLinkDirectiveFile() const;
    std::string GetCopySource() const;
    bool GetRelatedFileRecord(RelatedFileRecord& record) const;
    int choice() const { return choice_; }
    int memoryUsage() const { return memory_; }
    bool InputTypeAvailable() const;

    const std::string& sampleFile() const { return sampleFile_; }

  protected:
    bool OnInitDialog() override;

  private:
    // The checks of going forward by choice; false after the message, the focus set.
    bool CheckChoice(int choice);

    int choice_ = wizard::kLinkSample;
    int memory_ = kMemoryInternal;
    std::string existingFile_, sampleFile_, copyTarget_;
    std::string copySourceText_;
    int shownChoice_ = 0;
    std::string lastDefault_;
    std::string lastProposedCopy_;
    bool copyNameEdited_ = true;
    std::string resultFile_, copySource_;
};

} // namespace q3v::ide
