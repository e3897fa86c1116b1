/*
 * Creates the workspace as soon as the user leaves this step with Next, and takes it back if the
 * input changes later or the wizard is cancelled. OnWizardNext checks the controls, stores them in
 * the members and calls CreateNewWorkspace, which reads only the members. Files about to be
 * replaced go to backups_, and two side files are noted by content; UndoWorkspaceCreation closes
 * the workspace and puts both sets back. created_ tells whether there is a workspace to close. The
 * sheet's stop flag, set when a restore fails, blocks further creating and undoing.
 */
#include "ide/project/windows/new_wspace_info_page.h"
#include "ui/core/ini_text.h"
#include "ide/util/messages.h"

#include "ide/project/messages.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"
#include "ui/core/string_table.h"
#include "ui/qt/win_app.h"

#include <QCheckBox>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::ide {

namespace {

// Longest path accepted, in bytes of the string, separator and extension included.
constexpr size_t kMaxPathText = 255;

} // namespace

ui::DialogTemplate NewWSpaceInfoPageTemplate();

CNewWSpaceInfoPage::CNewWSpaceInfoPage()
    : CNewWSpaceInfoBase(NewWSpaceInfoPageTemplate(), msg::kF0123, msg::kF0124) {
    OnNotify(kIdcInfoWsName, ui::kEnChange, [this] { OnChangeName(); });
    OnNotify(kIdcInfoWsFolder, ui::kEnChange, [this] { OnChangeFolder(); });
    OnNotify(kIdcInfoEmpty, ui::kBnClicked, [this] { OnClickEmpty(); });
    OnNotify(kIdcWizBrowse, ui::kBnClicked, [this] { OnBrowseFolder(); });
}

// InitSeriesDevice has to run before the page is first activated: OnSetActive restores the series
// it stores.
bool CNewWSpaceInfoPage::OnInitDialog() {
    const bool r = CNewWSpaceInfoBase::OnInitDialog();
    LimitStepEdits(*this, {kIdcInfoWsName, kIdcInfoWsFolder}, 255);
    LimitStepEdits(*this, {kIdcInfoWsGroup}, 260);
    InitSeriesDevice();
    return r;
}

// The controls are written from the members, so what shows on return is the input last stored by
// Next.
bool CNewWSpaceInfoPage::OnSetActive() {
    SetItemText(kIdcStepGuide,
                ui::StringText(msg::kWizGuideInfo) + ui::StringText(msg::kWizGuideRequired));
    SetItemText(kIdcInfoWsName, name_);
    CheckButton(kIdcInfoEmpty, empty_);
    SetItemText(kIdcInfoWsFolder, folder_);
    SetItemText(kIdcInfoWsGroup, group_);
    if (CNewWSpaceSheet* s = Sheet()) s->SetStepTitle(msg::kWizStepInfo);
    RestoreSeriesDevice();
    UpdateWizardButtons();
    UpdateEmptyWorkspace();
    // Has to follow RestoreSeriesDevice: it keeps the device shown in the box, which by now is the
    // stored one.
    RefreshDevices();
    return CNewWSpaceInfoBase::OnSetActive();
}

// Next needs text in both name and folder; whether they are valid is left to OnWizardNext. No Back
// button is requested for this step.
void CNewWSpaceInfoPage::UpdateWizardButtons() {
    CNewWSpaceSheet* s = Sheet();
    if (!s) return;
    const bool ready = !ItemText(kIdcInfoWsName).empty() && !ItemText(kIdcInfoWsFolder).empty();
    s->SetWizardButtons(ready ? ui::kWizNext : 0u);
}

// Text set by code updates the Next button as typing does.
bool CNewWSpaceInfoPage::SetItemText(int id, const std::string& utf8) {
    if (!CNewWSpaceInfoBase::SetItemText(id, utf8)) return false;
    if (id == kIdcInfoWsName || id == kIdcInfoWsFolder) UpdateWizardButtons();
    return true;
}

// With the box ticked the group, series and device are greyed and the step kind is fixed;
// otherwise it is computed from the selection again.
void CNewWSpaceInfoPage::UpdateEmptyWorkspace() {
    const bool empty = IsButtonChecked(kIdcInfoEmpty) != 0;
    for (int id : {kIdcInfoWsGroup, kIdcWizSeries, kIdcWizDevice})
        EnableItem(id, !empty);
    if (!empty) {
        UpdateStepKind();
        return;
    }
    stepKind_ = wizard::kKindEmptyWorkspace;
    if (CNewWSpaceSheet* s = Sheet()) s->EnableStepLabels(*this, stepKind_);
}

void CNewWSpaceInfoPage::OnBrowseFolder() {
    CNewWSpaceSheet* s = Sheet();
    BrowseFolderInto(kIdcInfoWsFolder,
                     s && s->hooks().programFolder ? s->hooks().programFolder() : std::string());
}

// Answers -1 to stay on the page, 0 for the following step, or the step to jump to.
int CNewWSpaceInfoPage::OnWizardNext() {
    std::string name = ItemText(kIdcInfoWsName);
    const int empty = IsButtonChecked(kIdcInfoEmpty) != 0 ? 1 : 0;
    const std::string folder = ItemText(kIdcInfoWsFolder);
    const std::string group = ItemText(kIdcInfoWsGroup);
    std::string series, device;
    if (!GetSelectedSeriesDevice(series, device)) return -1;
    // Runs before the comparison with name_ because the check may rewrite `name`.
    if (!CheckFileName(name, ".prw")) {
        FocusEditSelectAll(kIdcInfoWsName);
        return -1;
    }
    if (!wizard::CheckWorkspaceFolder(folder)) {
        FocusEditSelectAll(kIdcInfoWsFolder);
        return -1;
    }
    // Coming back and pressing Next without a change keeps the workspace already created. After a
    // failed creation created_ is 0, so the same input is tried again. The comparison has to stand
    // before the assignments below, which overwrite the old values.
    const bool changed = !created_ || name != name_ || group != group_ || empty != empty_ ||
                         !CFileUtil::IsSameFolder(folder, folder_) || device != selectedDevice_ ||
                         series != selectedSeries_;
    name_ = name;
    empty_ = empty;
    folder_ = CFileUtil::RemoveBackslash(folder);
    group_ = group;
    selectedSeries_ = series;
    selectedDevice_ = device;
    CNewWSpaceSheet* s = Sheet();
    if (!s) return -1;
    if (changed) {
        s->SetStepKind(stepKind_);
        // A plain refusal leaves the user here to correct the input. With the stop flag set, old
        // files could not be put back, so the wizard is cancelled instead.
        if (!CreateNewWorkspace()) {
            if (s->stopFlag()) s->PostCancel();
            return -1;
        }
    }
    if (empty_) return wizard::kSummaryStep;
    return s->SkipsFileSteps() ? wizard::kSourceStep : 0;
}

// Refusals and questions come first, then the backups, then the creation, so a refused name leaves
// the files found there untouched.
bool CNewWSpaceInfoPage::CreateNewWorkspace() {
    ui::WaitCursor wait;
    CNewWSpaceSheet* s = Sheet();
    // The previous creation goes first; otherwise its own files would raise the overwrite
    // questions below.
    if (!s || !UndoWorkspaceCreation()) return false;
    // Id 0 means that the user has just answered No, so no further message is shown.
    auto refuse = [this](int id, std::vector<std::string> args) {
        if (id) ShowStepMessage(id, std::move(args));
        FocusEditSelectAll(kIdcInfoWsName);
        return false;
    };
    // A folder of 251 bytes with its separator and a name of 4 make 255 and pass; a name of 5
    // makes 256 and is refused.
    if (CFileUtil::AddBackslash(folder_).size() + name_.size() > kMaxPathText)
        return refuse(kMsgNameTooLong, {});
    const std::string wsPath = CFileUtil::AppendPath(folder_, name_);
    bool asked = false;
    if (CFileUtil::IsFolder(wsPath)) return refuse(msg::kE1712, {name_});
    if (CFileUtil::IsFileExist(wsPath)) {
        if (CFileUtil::IsReadOnly(wsPath)) return refuse(kMsgReadOnlySettings, {wsPath});
        if (ShowStepMessageArgs(msg::kQ2010, wsPath, wsPath) != ui::kIdYes) return refuse(0, {});
        // Yes for the workspace file covers the project file too, so the second question appears
        // only when the project file alone exists.
        asked = true;
    }
    const std::string prjPath = CFileUtil::ChangeExtension(wsPath, ".prj");
    if (prjPath.size() > kMaxPathText) return refuse(kMsgNameTooLong, {});
    // An empty workspace writes no project file: the one there is left alone.
    if (!empty_ && CFileUtil::IsFileExist(prjPath) && !CFileUtil::IsFolder(prjPath)) {
        if (CFileUtil::IsReadOnly(prjPath)) return refuse(kMsgReadOnlySettings, {prjPath});
        if (!asked && ShowStepMessageArgs(msg::kQ2402, prjPath, prjPath) != ui::kIdYes)
            return refuse(0, {});
    }
    // The .prk file is replaced without a question, yet it is backed up like the others, and a
    // read-only one refuses the creation.
    const std::string prkPath = CFileUtil::ChangeExtension(wsPath, ".prk");
    if (CFileUtil::IsFileExist(prkPath) && CFileUtil::IsReadOnly(prkPath))
        return refuse(kMsgReadOnlySettings, {prkPath});
    const std::string group = !group_.empty() ? group_ : CFileUtil::GetFileTitle(name_);

    // The slots are fixed: workspace, project, .prk. When a backup fails, those made before it are
    // restored at once, so no file stays moved away without a new one.
    if (!BackupExistingFile(folder_, wsPath, backups_[0])) return false;
    if (!empty_) {
        if (!BackupExistingFile(folder_, prjPath, backups_[1])) {
            RestoreBackup(backups_[0]);
            return false;
        }
    } else {
        // Undoing walks through the three slots whatever the kind of workspace, so the project
        // slot is reset.
        backups_[1] = {};
    }
    if (!BackupExistingFile(folder_, prkPath, backups_[2])) {
        RestoreBackup(backups_[0]);
        RestoreBackup(backups_[1]);
        return false;
    }

    // Has to stand before CreateProject, so that the contents noted are the old ones.
    NoteSideFiles(wsPath, empty_ ? std::string() : prjPath);
    CWorkSpace& ws = s->workspace();
    bool ok;
    if (empty_) {
        ok = ws.CreateProject(wsPath, folder_, "", "", "", "", "");
        createdPrj_.clear();
        // Success is believed only when the files are on disk; a missing one turns the result into
        // a failure and is undone like one.
        if (ok && !CFileUtil::IsFileExist(wsPath)) {
            ShowStepMessageArg(msg::kF0121, wsPath);
            ok = false;
        }
    } else {
        const SeriesRecord& record = FindSeriesRecord(selectedSeries_);
        ok = ws.CreateProject(wsPath, folder_, group, prjPath, group, record.key, selectedDevice_);
        createdPrj_ = prjPath;
        if (ok && (!CFileUtil::IsFileExist(wsPath) || !CFileUtil::IsFileExist(prjPath))) {
            ShowStepMessageArg(msg::kF0121, wsPath);
            ok = false;
        }
    }
    // From here the workspace is open (or was reset by a failed creation): undoing closes it.
    created_ = ws.IsWorkSpaceOpen() ? 1 : 0;
    if (!ok) {
        UndoWorkspaceCreation();
        return false;
    }
    created_ = 1;
    return true;
}

// False means that the old state is not back: the stop flag was already set, or a restore has just
// failed and sets it. With nothing created it still restores noted files and backups, which a
// failed creation relies on.
bool CNewWSpaceInfoPage::UndoWorkspaceCreation() {
    CNewWSpaceSheet* s = Sheet();
    if (!s || s->stopFlag()) return false;
    if (created_) {
        if (!empty_) createdPrj_.clear();
        // The project goes again: its makefile is not worth writing.
        s->workspace().SetMakefileOutOfDate(false);
        // Closing comes before the restores, so whatever it writes to these files is replaced by
        // the old contents.
        if (s->hooks().closeWorkspace)
            s->hooks().closeWorkspace();
        else
            s->workspace().Close();
        created_ = 0;
    }
    RestoreSideFiles();
    bool ok = true;
    // RestoreBackup stands left of `&&` so that it runs for the remaining files even after one has
    // failed.
    for (wizard::BackupRecord& r : backups_)
        ok = RestoreBackup(r) && ok;
    if (!ok) s->SetStopFlag(1);
    return ok;
}

// An empty `prjPath` stands for an empty workspace and leaves the .mak file out. An existing empty
// file is noted as an empty text, which differs from nullopt: undoing keeps it instead of removing
// it.
void CNewWSpaceInfoPage::NoteSideFiles(const std::string& wsPath, const std::string& prjPath) {
    sideFiles_.clear();
    std::vector<std::string> paths = {CFileUtil::ChangeExtension(wsPath, ".fni")};
    if (!prjPath.empty()) paths.push_back(CFileUtil::ChangeExtension(prjPath, ".mak"));
    for (const std::string& p : paths) {
        SideFile f{p, std::nullopt};
        if (std::ifstream in(p, std::ios::binary); in) {
            std::ostringstream text;
            text << in.rdbuf();
            f.before = text.str();
        }
        sideFiles_.push_back(std::move(f));
    }
}

void CNewWSpaceInfoPage::RestoreSideFiles() {
    for (const SideFile& f : sideFiles_) {
        std::error_code ec;
        if (!f.before) {
            std::filesystem::remove(f.path, ec);
            continue;
        }
        std::ifstream in(f.path, std::ios::binary);
        std::ostringstream now;
        now << in.rdbuf();
        // A file whose content is unchanged is not written again, which keeps its time stamp. One
        // that has disappeared fails to open and is written anew.
        if (in && now.str() == *f.before) continue;
        std::ofstream out(f.path, std::ios::binary | std::ios::trunc);
        out << *f.before;
    }
    // Cleared so that a second undo cannot write old contents over files made since.
    sideFiles_.clear();
}

// The page closes whatever the undo answers; its result is not used.
void CNewWSpaceInfoPage::OnCancel() {
    ui::WaitCursor wait;
    UndoWorkspaceCreation();
    CNewWSpaceInfoBase::OnCancel();
}

// Removes only the temporary files; the records are passed as const and stay in backups_.
void CNewWSpaceInfoPage::DeleteBackupTempFiles() {
    for (const wizard::BackupRecord& r : backups_)
        RemoveBackupTempFile(r);
}

} // namespace q3v::ide
