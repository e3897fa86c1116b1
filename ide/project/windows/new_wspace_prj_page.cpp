/*
 * Runs the wizard step that collects a new project's group, name, folder, title, series and
 * device, and creates the project when Next is pressed. OnWizardNext reads and checks the
 * controls, stores the values in the members and calls CreateNewProject only if they differ from
 * the project already made. CreateNewProject undoes an earlier creation before making a new one,
 * so the step leaves one project at most. createdPrj_, created_, backup_ and wasModified_ carry
 * what that undo needs, also for Cancel. A failed restore sets the sheet's stop flag, after which
 * the undo refuses and OnWizardNext has the sheet cancel itself.
 */
#include "ide/project/windows/new_wspace_prj_page.h"
#include "ui/core/ini_text.h"
#include "ide/util/messages.h"

#include "ide/project/messages.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"
#include "platform/cp932_text.h"
#include "ui/core/string_table.h"
#include "ui/qt/win_app.h"

#include <QComboBox>
#include <QLineEdit>

namespace q3v::ide {

namespace {

// Compared with std::string::size(), so it counts bytes, not characters; exactly 255 still passes
// because the checks use a plain greater-than.
constexpr size_t kMaxPathText = 255;

using platform::cp932::equal_nocase;

// The entry of `combo` whose text equals `text` (ignoring case with `ignoreCase`); -1 for
// none or an empty text.
int FindText(const QComboBox* combo, const std::string& text, bool ignoreCase) {
    if (!combo || text.empty()) return -1;
    for (int i = 0; i < combo->count(); ++i) {
        const std::string item = combo->itemText(i).toStdString();
        // The first match wins, so the lower index is answered if several entries differ only in
        // case.
        if (ignoreCase ? equal_nocase(item, text) : item == text) return i;
    }
    return -1;
}

} // namespace

ui::DialogTemplate NewWSpacePrjPageTemplate();

CNewWSpacePrjPage::CNewWSpacePrjPage()
    : CNewWSpaceInfoBase(NewWSpacePrjPageTemplate(), msg::kF0300, msg::kF0301) {
    // A choice from the group list and typing in its edit field notify differently, so both are
    // bound. The title has no handler because the state of Next doesn't depend on it.
    OnNotify(kIdcPrjGroup, ui::kCbnSelChange, [this] { OnSelChangeGroup(); });
    OnNotify(kIdcPrjGroup, ui::kCbnEditChange, [this] { OnEditChangeGroup(); });
    OnNotify(kIdcPrjFolder, ui::kEnChange, [this] { OnChangeFolder(); });
    OnNotify(kIdcPrjName, ui::kEnChange, [this] { OnChangeName(); });
    OnNotify(kIdcWizSeries, ui::kCbnSelChange, [this] { OnSelChangeSeries(); });
    OnNotify(kIdcWizDevice, ui::kCbnSelChange, [this] { OnSelChangeDevice(); });
    OnNotify(kIdcWizBrowse, ui::kBnClicked, [this] { OnBrowseFolder(); });
}

// The folder and the group only go into members here; OnSetActive writes them to the controls
// whenever the step opens.
bool CNewWSpacePrjPage::OnInitDialog() {
    const bool r = CNewWSpaceInfoBase::OnInitDialog();
    CNewWSpaceSheet* s = Sheet();
    if (auto* groups = ItemAs<QComboBox>(kIdcPrjGroup)) {
        // lineEdit() is null unless the combo box is editable.
        if (QLineEdit* edit = groups->lineEdit()) edit->setMaxLength(260);
        groups->clear();
        if (s)
            for (int i = 0; i < s->workspace().GetSystemCount(); ++i)
                if (const std::string* name = s->workspace().GetSystemName(i))
                    groups->addItem(QString::fromStdString(*name));
    }
    // Each edit is limited on its own, so folder and name together can still be too long;
    // CreateNewProject checks their sum.
    LimitStepEdits(*this, {kIdcPrjName, kIdcPrjFolder}, 255);
    LimitStepEdits(*this, {kIdcPrjTitle}, 260);
    InitSeriesDevice();
    if (s) {
        typedFolder_ = CFileUtil::RemoveBackslash(s->workspace().GetWorkSpaceDir());
        SetText(kIdcPrjWorkspace, s->workspace().GetWorkSpaceFilePath());
        group_ = s->projectGroup();
    }
    return r;
}

bool CNewWSpacePrjPage::OnSetActive() {
    CNewWSpaceSheet* s = Sheet();
    if (s) s->SetStepTitle(msg::kWizStepProject);
    SetText(kIdcStepGuide,
            ui::StringText(msg::kWizGuideProject) + ui::StringText(msg::kWizGuideProjectRequired));
    auto* groups = ItemAs<QComboBox>(kIdcPrjGroup);
    // Only an exact match counts as an existing group. Nothing here adds a group created by Next
    // to the list, so the list shows the groups found at initialisation.
    const int found = FindText(groups, group_, false);
    if (groups) {
        // Selecting index -1 empties the edit field, so the text has to be set afterwards or the
        // name of a new group would be lost.
        groups->setCurrentIndex(found);
        groups->setEditText(QString::fromStdString(group_));
    }
    if (found < 0) {
        RestoreSeriesDevice();
        EnableSeriesDevice(true);
    } else {
        SelectGroup(found);
    }
    // SetText bypasses this page's SetItemText override and the notifications it raises, so the
    // buttons and the step kind are updated explicitly once the texts are in.
    SetText(kIdcPrjName, name_);
    SetText(kIdcPrjFolder, typedFolder_);
    SetText(kIdcPrjTitle, title_);
    UpdateWizardButtons();
    UpdateStepKind();
    RefreshDevices();
    return CNewWSpaceInfoBase::OnSetActive();
}

void CNewWSpacePrjPage::EnableSeriesDevice(bool enable) {
    EnableItem(kIdcWizSeries, enable);
    EnableItem(kIdcWizDevice, enable);
}

// Locks the lists only if both the group's series and its device are found. With the device gone,
// the series stays selected and the device is cleared; with the series gone, both are cleared. In
// these cases the lists stay free so that the user can choose.
void CNewWSpacePrjPage::SelectGroup(int index) {
    const auto* groups = ItemAs<QComboBox>(kIdcPrjGroup);
    auto* series = ItemAs<QComboBox>(kIdcWizSeries);
    auto* device = ItemAs<QComboBox>(kIdcWizDevice);
    CNewWSpaceSheet* s = Sheet();
    // Every exit goes through here, so the buttons and the lists' enabled state always match the
    // selection just made.
    const auto done = [this](bool fixed) {
        UpdateWizardButtons();
        UpdateStepKind();
        EnableSeriesDevice(!fixed);
    };
    // A newly typed group arrives as index -1: the series and device selected so far stay, and
    // only the lists are freed.
    if (!groups || !series || !device || !s || index < 0 || index >= groups->count())
        return done(false);
    const std::string name = groups->itemText(index).toStdString();
    if (name.empty()) return done(false);
    // Every project of a group shares the series and device of its first one.
    const CPrjEntry* first = FirstProjectOfGroup(s->workspace(), name);
    // A group without projects gives empty names, which FindText never matches, so it ends in the
    // branch for an unknown series.
    const std::string groupSeries = first ? first->data.GetSeriesName() : std::string();
    const std::string groupDevice = first ? first->data.GetDevice() : std::string();
    const int si = FindText(series, groupSeries, true);
    if (si < 0) {
        series->setCurrentIndex(-1);
        device->clear();
        return done(false);
    }
    series->setCurrentIndex(si);
    // The devices depend on the series, so the list must be refilled before the group's device is
    // searched in it.
    FillDeviceList(device, FindSeriesRecord(series->itemText(si).toStdString()).deviceKey);
    const int di = FindText(device, groupDevice, true);
    device->setCurrentIndex(di);
    done(di >= 0);
}

void CNewWSpacePrjPage::OnSelChangeGroup() {
    if (const auto* groups = ItemAs<QComboBox>(kIdcPrjGroup)) SelectGroup(groups->currentIndex());
}

// With G in the workspace, typing "g" finds nothing: it counts as a new group and frees the lists.
void CNewWSpacePrjPage::OnEditChangeGroup() {
    const auto* groups = ItemAs<QComboBox>(kIdcPrjGroup);
    SelectGroup(
        FindText(groups, groups ? groups->currentText().toStdString() : std::string(), false));
}

void CNewWSpacePrjPage::OnSelChangeSeries() {
    SeriesChanged();
    UpdateWizardButtons();
}

// A refresh can drop the selected device, and Next must then go off.
void CNewWSpacePrjPage::RefreshDevices() {
    CNewWSpaceInfoBase::RefreshDevices();
    UpdateWizardButtons();
}

void CNewWSpacePrjPage::UpdateWizardButtons() {
    CNewWSpaceSheet* s = Sheet();
    if (!s) return;
    std::string series, device;
    GetSelectedSeriesDevice(series, device);
    // Tests only for emptiness; whether name and folder are usable is decided in OnWizardNext.
    const bool ready = !series.empty() && !device.empty() && !ItemText(kIdcPrjName).empty() &&
                       !ItemText(kIdcPrjFolder).empty();
    s->SetWizardButtons(ready ? ui::kWizNext : 0u);
}

void CNewWSpacePrjPage::OnBrowseFolder() {
    CNewWSpaceSheet* s = Sheet();
    BrowseFolderInto(kIdcPrjFolder, s ? s->workspace().GetWorkSpaceDir() : std::string());
}

bool CNewWSpacePrjPage::Select(int id, int index) {
    if (!CNewWSpaceInfoBase::Select(id, index)) return false;
    // Raised only after the base accepted the choice, so a refused one triggers no handler.
    if (id == kIdcPrjGroup || id == kIdcWizSeries || id == kIdcWizDevice)
        OnCommand(id, ui::kCbnSelChange);
    return true;
}

bool CNewWSpacePrjPage::SetItemText(int id, const std::string& text) {
    if (!CNewWSpaceInfoBase::SetItemText(id, text)) return false;
    if (id == kIdcPrjGroup) OnCommand(id, ui::kCbnEditChange);
    if (id == kIdcPrjName || id == kIdcPrjFolder) OnCommand(id, ui::kEnChange);
    return true;
}

bool CNewWSpacePrjPage::Refuse(int focusId, int id, std::vector<std::string> args) {
    // An id of 0 only moves the focus, for a user who has just answered No and needs no further
    // message.
    if (id) ShowStepMessage(id, std::move(args));
    if (focusId == kIdcPrjGroup) {
        if (QWidget* w = Item(kIdcPrjGroup)) w->setFocus(Qt::OtherFocusReason);
    } else {
        FocusEditSelectAll(focusId);
    }
    return false;
}

bool CNewWSpacePrjPage::ResolveFolder(const std::string& typed, std::string& folder) {
    CNewWSpaceSheet* s = Sheet();
    if (wizard::IsAbsoluteFolder(typed)) {
        folder = typed;
    } else {
        const std::string wsDir = s ? s->workspace().GetWorkSpaceDir() : std::string();
        // Checked before the path is built. A workspace folder of 200 bytes and a typed folder of
        // 55 give 200 + 56 with the separator, so 256 is refused.
        if (CFileUtil::AddBackslash(typed).size() + wsDir.size() > kMaxPathText)
            return Refuse(kIdcPrjFolder, kMsgNameTooLong);
        std::string full;
        // The test for an empty folder must come first: without a sheet wsDir is empty, and the
        // evaluation stops before s is dereferenced.
        if (wsDir.empty() ||
            !CFileUtil::GetAbsolutePath(full, s->workspace().GetWorkSpaceFilePath(), typed, 4096) ||
            full.empty())
            return Refuse(kIdcPrjFolder, msg::kE1025, {typed});
        folder = CFileUtil::NormalizePath(full);
    }
    folder = CFileUtil::RemoveBackslash(folder);
    // The only length check an absolute folder meets in this method.
    if (folder.size() > kMaxPathText) return Refuse(kIdcPrjFolder, kMsgNameTooLong);
    return true;
}

// Answers -1 to stay on the step, kSourceStep to jump over the file steps, or 0 to go on to the
// following one.
int CNewWSpacePrjPage::OnWizardNext() {
    CNewWSpaceSheet* s = Sheet();
    if (!s) return -1;
    const std::string group = ItemText(kIdcPrjGroup);
    std::string name = ItemText(kIdcPrjName);
    const std::string typed = ItemText(kIdcPrjFolder);
    const std::string title = ItemText(kIdcPrjTitle);
    std::string series, device;
    if (!GetSelectedSeriesDevice(series, device)) return -1;
    // Completes the name with ".prj" as well, so it must run before the comparison with name_;
    // otherwise "n" would differ from the stored "n.prj".
    if (!CheckFileName(name, ".prj")) {
        FocusEditSelectAll(kIdcPrjName);
        return -1;
    }
    std::string folder;
    if (!ResolveFolder(typed, folder)) return -1;
    if (!CheckFolder(folder)) {
        FocusEditSelectAll(kIdcPrjFolder);
        return -1;
    }
    // created_ comes into it because a refused attempt has already stored its values: pressing
    // Next again with the same texts must still try to create.
    const bool changed = !created_ || group != group_ || name != name_ || title != title_ ||
                         series != selectedSeries_ || device != selectedDevice_ ||
                         !CFileUtil::IsSameFolder(folder, folder_);
    // Stored before the creation, since CreateNewProject and CheckGroup read the members, not the
    // controls.
    group_ = group;
    name_ = name;
    typedFolder_ = typed;
    folder_ = folder;
    title_ = title;
    selectedSeries_ = series;
    selectedDevice_ = device;
    s->SetStepKind(stepKind_);
    if (changed && !CreateNewProject()) {
        if (s->stopFlag()) s->PostCancel();
        return -1;
    }
    return s->SkipsFileSteps() ? wizard::kSourceStep : 0;
}

bool CNewWSpacePrjPage::CheckGroup(const std::string& group, const std::string& prjPath) {
    // Needs a sheet; CreateNewProject has tested for one before it calls this.
    CWorkSpace& ws = Sheet()->workspace();
    if (ws.HasSystem(group)) {
        const CPrjEntry* first = FirstProjectOfGroup(ws, group);
        if (first && (!equal_nocase(first->data.GetSeriesName(), selectedSeries_) ||
                      !equal_nocase(first->data.GetDevice(), selectedDevice_))) {
            auto* groups = ItemAs<QComboBox>(kIdcPrjGroup);
            if (const int i = FindText(groups, group, false); i >= 0) groups->setCurrentIndex(i);
            return Refuse(kIdcPrjGroup, msg::kE1418, {prjPath});
        }
        // The new project isn't counted yet, so a group that has reached the limit is already
        // full.
        if (GroupProjectCount(ws, group) >= kMaxProjectsPerSystem)
            return Refuse(kIdcPrjGroup, msg::kE1419, {group});
    } else if (ws.GetSystemCount() >= kMaxSystems) {
        return Refuse(kIdcPrjGroup, msg::kE1425);
    }
    return true;
}

bool CNewWSpacePrjPage::CreateNewProject() {
    ui::WaitCursor wait;
    CNewWSpaceSheet* s = Sheet();
    // Has to come first: the project of an earlier Next would otherwise be found as registered
    // below and count towards its group's limit.
    if (!s || !UndoProjectCreation()) return false;
    CWorkSpace& ws = s->workspace();
    // A folder of 250 bytes, its separator and "n.prj" make 256, which is refused.
    if (CFileUtil::AddBackslash(folder_).size() + name_.size() > kMaxPathText)
        return Refuse(kIdcPrjName, kMsgNameTooLong);
    const std::string prjPath = CFileUtil::AppendPath(folder_, name_);
    if (ws.IsProjectRegistered(prjPath)) return Refuse(kIdcPrjName, msg::kE1424, {prjPath});
    if (CFileUtil::IsFolder(prjPath)) return Refuse(kIdcPrjName, msg::kE1712, {name_});
    const bool exists = CFileUtil::IsFileExist(prjPath);
    if (exists && CFileUtil::IsReadOnly(prjPath))
        return Refuse(kIdcPrjName, kMsgReadOnlySettings, {prjPath});
    // The default goes into a local only, so an empty field is still empty when the user comes
    // back.
    const std::string group =
        !group_.empty() ? group_ : CFileUtil::GetFileTitle(ws.GetWorkSpaceFilePath());
    const std::string title = !title_.empty() ? title_ : CFileUtil::GetFileTitle(name_);
    // Every check of the group comes before the question and the backup, so that a refused
    // group leaves the file there untouched.
    if (!CheckGroup(group, prjPath)) return false;
    if (exists && ShowStepMessageArgs(msg::kQ2402, prjPath, prjPath) != ui::kIdYes)
        return Refuse(kIdcPrjName, 0);
    if (!BackupExistingFile(folder_, prjPath, backup_)) return false;

    // Must be read before CreateProject alters the workspace.
    wasModified_ = ws.IsModified();
    const SeriesRecord& record = FindSeriesRecord(selectedSeries_);
    if (!ws.CreateProject("", folder_, group, prjPath, title, record.key, selectedDevice_)) {
        // With no path recorded, the undo skips the workspace and only puts the backup back.
        createdPrj_.clear();
        UndoProjectCreation();
        return false;
    }
    createdPrj_ = prjPath;
    created_ = 1;
    if (!CFileUtil::IsFileExist(prjPath)) {
        ShowStepMessageArg(msg::kF0113, prjPath);
        // createdPrj_ is set by now, so this undo also takes the entry out of the workspace.
        UndoProjectCreation();
        createdPrj_.clear();
        created_ = 0;
        return false;
    }
    return true;
}

// Also runs when nothing was created yet; RestoreBackup must then answer true, or the first
// creation could not go on.
bool CNewWSpacePrjPage::UndoProjectCreation() {
    CNewWSpaceSheet* s = Sheet();
    if (!s || s->stopFlag()) return false;
    if (!createdPrj_.empty()) {
        CWorkSpace& ws = s->workspace();
        if (const int index = ws.FindProjectIndex(createdPrj_); index >= 0) {
            ws.RemoveProject(index, false);
            // Set after the removal, so that the old mark is the one that remains.
            ws.SetModified(wasModified_);
        }
        createdPrj_.clear();
    }
    created_ = 0;
    if (!RestoreBackup(backup_)) {
        s->SetStopFlag(1);
        return false;
    }
    return true;
}

void CNewWSpacePrjPage::OnCancel() {
    ui::WaitCursor wait;
    // The result is ignored: the cancel goes on even if the restore fails, and with the stop flag
    // set no second restore is tried.
    UndoProjectCreation();
    CNewWSpaceInfoBase::OnCancel();
}

void CNewWSpacePrjPage::DeleteBackupTempFile() {
    RemoveBackupTempFile(backup_);
}

} // namespace q3v::ide
