// CNewWSpacePrjPage (700): the wizard's first step for a new project in the open workspace:
// the project group (an existing group fixes series and device), the project file's name,
// folder and title, and the series and device. Leaving it with Next creates the project in
// the workspace at once, after every check of its group and after backing up a project file
// it replaces; Cancel removes the project again and puts that file back.
#pragma once

#include "ide/project/windows/new_wspace_info_base.h"

#include <string>

namespace q3v::ide {

// Controls of the project step.
inline constexpr int kIdcPrjWorkspace = 1407;
inline constexpr int kIdcPrjGroup = 1006;
inline constexpr int kIdcPrjName = 1379;
inline constexpr int kIdcPrjFolder = 1014;
inline constexpr int kIdcPrjTitle = 1380;

class CNewWSpacePrjPage : public CNewWSpaceInfoBase {
    Q_OBJECT

  public:
    CNewWSpacePrjPage();

    bool OnSetActive() override;
    int OnWizardNext() override;
    void OnCancel() override;

    bool CreateNewProject();
    bool UndoProjectCreation();
    // After a successful Finish: the backup's temporary file goes.
    void DeleteBackupTempFile();
    // Selects group `index` of the group list: its series and device, both then fixed.
    void SelectGroup(int index);
    void RefreshDevices() override;
    void UpdateWizardButtons();
    void EnableSeriesDevice(bool enable);

    // Control handlers.
    void OnSelChangeGroup();
    void OnEditChangeGroup();
    void OnChangeFolder() { UpdateWizardButtons(); }
    void OnChangeName() { UpdateWizardButtons(); }
    void OnSelChangeSeries();
    void OnSelChangeDevice() { UpdateWizardButtons(); }
    void OnSetFocusDevice() { RefreshDevices(); }
    void OnBrowseFolder();
    void OnDeviceRegistration() { RunDeviceInstaller(); }

    // A script's choice or typing is the user's: the page hears of it.
    bool Select(int id, int index) override;
    bool SetItemText(int id, const std::string& text) override;

    const std::string& group() const { return group_; }
    // The file name completed with ".prj", and the absolute folder it lies in.
    const std::string& projectFileName() const { return name_; }
    const std::string& projectFolder() const { return folder_; }
    const std::string& title() const { return title_; }
    const std::string& typedFolder() const { return typedFolder_; }
    const std::string& createdProjectPath() const { return createdPrj_; }
    bool created() const { return created_ != 0; }
    const wizard::BackupRecord& backup() const { return backup_; }

  protected:
    bool OnInitDialog() override;

  private:
    // Shows the message, puts the focus on `focusId` and answers false.
    bool Refuse(int focusId, int id, std::vector<std::string> args = {});
    // The typed folder made absolute against the workspace folder; false after E1006 or
    // E1025.
    bool ResolveFolder(const std::string& typed, std::string& folder);
    // The group checks: false after E1418, E1419 or E1425.
    bool CheckGroup(const std::string& group, const std::string& prjPath);
    void SetText(int id, const std::string& text) { ui::PropertyPage::SetItemText(id, text); }

    std::string group_;
    std::string name_;
    std::string folder_;
    std::string title_;
    std::string typedFolder_;
    std::string createdPrj_;
    unsigned char created_ = 0;
    wizard::BackupRecord backup_;
    // The workspace's modified mark before the project was made: a removal puts it back.
    bool wasModified_ = false;
};

} // namespace q3v::ide
