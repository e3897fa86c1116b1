// The new-workspace wizard: CNewWSpaceSheet, a wizard sheet owning its nine step pages.
// In workspace mode (New workspace) the first step is the information step (652) and the
// project step is removed; in project mode (Add new project) it is the project step (700)
// and the information step is removed. The first step computes the step kind, which decides
// which later steps are visited and which step labels are greyed.
#pragma once

#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_dbg_page.h"
#include "ide/project/windows/new_wspace_info_page.h"
#include "ide/project/windows/new_wspace_linkd_page.h"
#include "ide/project/windows/new_wspace_list_page.h"
#include "ide/project/windows/new_wspace_prj_page.h"
#include "ide/project/windows/new_wspace_regmode_page.h"
#include "ide/project/windows/new_wspace_rtos_page.h"
#include "ide/project/windows/new_wspace_src_page.h"
#include "ide/project/windows/new_wspace_startup_page.h"
#include "ui/qt/property_sheet.h"

#include <functional>
#include <string>

namespace q3v::ide {

class CWorkSpace;
class WorkspaceHost;

// The sheet's own id; its caption string.
inline constexpr int kIdNewWSpaceSheet = 651;

// What the wizard asks of the application.
struct NewWSpaceHooks {
    // The application's flag that devices were registered meanwhile: answered and cleared.
    std::function<bool()> takeDevicesRegistered;
    // Button 1023: brings the device-file installer to the front or starts it.
    std::function<void()> runInstaller;
    // Closes the workspace the information step created, without closing the open
    // documents; false when it could not be closed.
    std::function<bool()> closeWorkspace;
    // The application's current dialog (null clears it).
    std::function<void(QWidget*)> setCurrentDialog;
    // The folder of the environment's own program file (the folder browser's default).
    std::function<std::string()> programFolder;
};

class CNewWSpaceSheet : public ui::PropertySheet {
    Q_OBJECT

  public:
    CNewWSpaceSheet(CWorkSpace& ws, WorkspaceHost* host, QWidget* parent = nullptr,
                    NewWSpaceHooks hooks = {});
    ~CNewWSpaceSheet() override;

    void SetNewWorkspaceMode() { mode_ = wizard::kWorkspaceMode; }
    void SetNewProjectMode() { mode_ = wizard::kProjectMode; }
    bool IsNewWorkspace() const { return mode_ == wizard::kWorkspaceMode; }
    bool IsNewProject() const { return mode_ == wizard::kProjectMode; }
    int mode() const { return mode_; }
    // The group the project step preselects; null clears it.
    void SetProjectGroup(const char* group) { projectGroup_ = group ? group : ""; }
    const std::string& projectGroup() const { return projectGroup_; }

    // Removes the first step the mode does not use and runs the sheet: kIdWizFinish after
    // Finish, kIdCancel after Cancel; kIdCancel at once without a mode.
    int DoModal();
    // Takes the first step the mode does not use out of the sheet and gives every page its
    // help topic; false without a mode. DoModal does it first.
    bool RemoveUnusedFirstStep();

    // Step kind (0 to 4), set by the first step when it is left with Next and switched by
    // the start-up step.
    int stepKind() const { return stepKind_; }
    void SetStepKind(int kind) { stepKind_ = kind; }
    // Set when restoring what a cancelled creation replaced failed.
    int stopFlag() const { return stopFlag_; }
    void SetStopFlag(int flag = 1) { stopFlag_ = flag; }

    // The title: "ﾜｰｸｽﾍﾟｰｽの新規作成 - ｽﾃｯﾌﾟ " (project mode: "新規ﾌﾟﾛｼﾞｪｸﾄを追加 - ｽﾃｯﾌﾟ ")
    // followed by the step's title string.
    void SetStepTitle(int titleId);
    // Label 1428 of the page: the workspace or project information step by the mode.
    void SetFirstStepLabel(ui::Dialog& page) const;
    // Enables labels 1428-1435 of the page as the kind says; nothing when one is missing.
    void EnableStepLabels(ui::Dialog& page, int kind) const;
    bool SkipsFileSteps() const { return wizard::SkipsFileSteps(stepKind_); }
    bool SkipsDebuggerStep() const { return wizard::SkipsDebuggerStep(stepKind_); }
    bool SkipsRegModeStep() const { return wizard::SkipsRegModeStep(stepKind_); }
    // The help topic of the current page: 6010 + 10 i (project mode 6310 + 10 i) for its
    // position i among the shown pages.
    unsigned PageHelpTopic() const;
    void ShowPageHelp();
    // The sheet presses its own Cancel button once the current handler has returned.
    void PostCancel();

    CWorkSpace& workspace() const { return ws_; }
    WorkspaceHost* host() const { return host_; }
    const NewWSpaceHooks& hooks() const { return hooks_; }

    CNewWSpaceInfoPage& info_page() { return infoPage_; }
    CNewWSpacePrjPage& prj_page() { return prjPage_; }
    CNewWSpaceRtosPage& rtos_page() { return rtosPage_; }
    CNewWSpaceStartupFilePage& startup_page() { return startupPage_; }
    CNewWSpaceRegModePage& regmode_page() { return regModePage_; }
    CNewWSpaceLinkdPage& linkd_page() { return linkdPage_; }
    CNewWSpaceSrcPage& src_page() { return srcPage_; }
    CNewWSpaceDbgPage& dbg_page() { return dbgPage_; }
    CNewWSpaceListPage& list_page() { return listPage_; }

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The sheet became active: the first step refreshes its device list.
    void OnActivate();

    CWorkSpace& ws_;
    WorkspaceHost* host_;
    NewWSpaceHooks hooks_;
    int mode_ = 0;
    int stepKind_ = 0;
    int stopFlag_ = 0;
    std::string projectGroup_;
    bool registered_ = false;

    CNewWSpaceInfoPage infoPage_;
    CNewWSpacePrjPage prjPage_;
    CNewWSpaceRtosPage rtosPage_;
    CNewWSpaceStartupFilePage startupPage_;
    CNewWSpaceRegModePage regModePage_;
    CNewWSpaceLinkdPage linkdPage_;
    CNewWSpaceSrcPage srcPage_;
    CNewWSpaceDbgPage dbgPage_;
    CNewWSpaceListPage listPage_;
};

// The wizard sheet a step page belongs to; null before the page is added to it.
CNewWSpaceSheet* NewWSpaceSheetOf(const ui::PropertyPage* page);

} // namespace q3v::ide
