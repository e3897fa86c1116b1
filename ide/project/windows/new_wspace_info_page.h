// CNewWSpaceInfoPage (652): the wizard's first step for a new workspace. Leaving it with
// Next creates the workspace file and its first project at once, replacing existing files
// after their backups; Cancel closes what it made and puts every replaced file back.
#pragma once

#include "ide/project/windows/new_wspace_info_base.h"

#include <optional>
#include <string>

namespace q3v::ide {

// Controls of the information step.
inline constexpr int kIdcInfoWsName = 1380;
inline constexpr int kIdcInfoEmpty = 1001;
inline constexpr int kIdcInfoWsFolder = 1409;
inline constexpr int kIdcInfoWsGroup = 1424;

class CNewWSpaceInfoPage : public CNewWSpaceInfoBase {
    Q_OBJECT

  public:
    CNewWSpaceInfoPage();

    bool OnSetActive() override;
    int OnWizardNext() override;
    void OnCancel() override;

    bool CreateNewWorkspace();
    bool UndoWorkspaceCreation();
    // After a successful Finish: the backups' temporary files go.
    void DeleteBackupTempFiles();
    void UpdateWizardButtons();
    void UpdateEmptyWorkspace();

    void OnChangeName() { UpdateWizardButtons(); }
    void OnClickEmpty() { UpdateEmptyWorkspace(); }
    void OnChangeFolder() { UpdateWizardButtons(); }
    void OnBrowseFolder();
    void OnSelChangeSeries() { SeriesChanged(); }
    void OnDeviceRegistration() { RunDeviceInstaller(); }
    void OnSetFocusDevice() { RefreshDevices(); }

    // Text put into the name or folder edit counts as typed (a script's, a test's).
    bool SetItemText(int id, const std::string& utf8) override;

    bool emptyWorkspace() const { return empty_ != 0; }
    const std::string& workspaceName() const { return name_; }
    const std::string& folder() const { return folder_; }
    const std::string& group() const { return group_; }
    const std::string& createdProjectPath() const { return createdPrj_; }
    bool created() const { return created_ != 0; }
    const wizard::BackupRecord& backup(int n) const { return backups_[n]; }

  protected:
    bool OnInitDialog() override;

  private:
    int empty_ = 0;
    std::string group_;
    std::string name_;
    std::string folder_;
    std::string createdPrj_;
    unsigned char created_ = 0;
    wizard::BackupRecord backups_[3];
    // What closing the made workspace writes beside it (the project's makefile, the
    // function index): their texts before the creation, put back when it is undone.
    struct SideFile {
        std::string path;
        std::optional<std::string> before;
    };
    std::vector<SideFile> sideFiles_;
    void NoteSideFiles(const std::string& wsPath, const std::string& prjPath);
    void RestoreSideFiles();
};

} // namespace q3v::ide
