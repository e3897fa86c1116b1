/*
 * Runs the project settings as a property sheet with an information page and a source page, and in
 * a second form as a wizard. When the information page is left with a series that differs from the
 * entry's, the sheet builds a temporary project file and entry; GetPrjEntry then returns that
 * entry, so the source page works with the tools of the new series while the real project stays
 * untouched. The source list travels between the pages' owner and the source page through
 * source_files(). In the sheet form OK writes title and sources to the workspace, whereas a device
 * change is just recorded until ApplyDeviceChange is called. The wizard form skips those OK
 * handlers and hands its results back through ProjectSettings.
 */
#include "ide/project/windows/project_setting_sheet.h"
#include "ide/util/ascii_case.h"

#include "ide/project/project_ini.h"
#include "ide/project/windows/add_src_dlg.h"
#include "ide/project/windows/res/project_dialogs_res.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"
#include "ui/core/ini_text.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace q3v::ide {

using namespace prjdlg;

namespace {

// fromStdString takes the bytes as UTF-8, the inverse of the toStdString used when entries are
// compared.
QString Q(const std::string& s) { return QString::fromStdString(s); }


// Selects the entry equal to `text` (exactly, or ignoring case); false when it is not there.
bool SelectText(QComboBox* combo, const std::string& text, bool ignoreCase) {
    // An empty text never matches, so an unset series or device cannot select a blank entry.
    // Whenever the result is false, the combo keeps the selection it had.
    if (!combo || text.empty()) return false;
    for (int i = 0; i < combo->count(); ++i) {
        const std::string item = combo->itemText(i).toStdString();
        if (ignoreCase ? EqualNoCase(item, text) : item == text) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// Returns copies, so the caller may change the project's list while it walks through the result. A
// null entry gives an empty list, and a file without a name is skipped.
std::vector<std::string> CurrentSources(const CPrjEntry* e) {
    std::vector<std::string> out;
    if (!e) return out;
    for (int i = 0; i < e->data.GetFileCount(kKindSource, false); ++i)
        if (const std::string* n = e->data.GetFileName(i, kKindSource, false)) out.push_back(*n);
    return out;
}

} // namespace

// The page index lives as long as the program and starts at 0. The reference lets done() store the
// page on which the sheet was closed, so a later sheet can be opened there.
int& SettingsSheetLastPage() {
    static int page = 0;
    return page;
}

// ---- Information page ----

CPrjSettingInfoPage::CPrjSettingInfoPage() : ui::PropertyPage(SettingInfoPageTemplate()) {
    OnNotify(kIdcInfoSeries, ui::kCbnSelChange, [this] { OnSelChangeSeries(); });
    OnNotify(kIdcInfoDevice, ui::kCbnSelChange, [this] { OnSelChangeDevice(); });
    // Devices may have been registered since the list was filled, so it is brought up to date just
    // before the user works with it.
    OnNotify(kIdcInfoDevice, ui::kCbnSetFocus, [this] { RefreshDevices(); });
    OnNotify(kIdcInfoRegister, ui::kBnClicked, [this] {
        if (CProjectSettingSheet* s = Sheet(); s && s->hooks().runInstaller) s->hooks().runInstaller();
    });
}

// Gives null when the page does not sit on a CProjectSettingSheet, so callers have to test the
// result.
CProjectSettingSheet* CPrjSettingInfoPage::Sheet() const {
    return dynamic_cast<CProjectSettingSheet*>(sheet());
}

// Reads the control at the moment of the call, unlike seriesName_, which holds what was last
// stored from it.
std::string CPrjSettingInfoPage::SeriesText() const { return ItemText(kIdcInfoSeries); }
std::string CPrjSettingInfoPage::DeviceText() const { return ItemText(kIdcInfoDevice); }

void CPrjSettingInfoPage::FillDevices(const std::string& series) {
    auto* combo = ItemAs<QComboBox>(kIdcInfoDevice);
    CProjectSettingSheet* s = Sheet();
    if (!combo || !s) return;
    // Clearing comes before the lookup, so an unknown series or a missing host leaves an empty
    // list rather than the devices of the previous series.
    combo->clear();
    const SeriesRecord* r = FindSeriesByName(seriesTable_, series);
    if (!r || !s->host()) return;
    std::vector<std::string> devices = LoadDeviceList(*s->host(), r->deviceKey);
    std::sort(devices.begin(), devices.end());
    for (const std::string& d : devices) combo->addItem(Q(d));
    // Qt makes the first item added to an empty combo box current. That is undone here, so the
    // caller decides which device is selected.
    combo->setCurrentIndex(-1);
}

bool CPrjSettingInfoPage::OnInitDialog() {
    const bool r = ui::PropertyPage::OnInitDialog();
    CProjectSettingSheet* s = Sheet();
    if (!s) return r;
    CWorkSpace& ws = s->workspace();
    const CPrjEntry* cur = ws.GetCurrentProject();
    prjPath_ = s->prjPath;
    // An empty path on the sheet means the settings of the current project; otherwise they are for
    // the project file named there.
    forCurrent_ = prjPath_.empty();
    if (forCurrent_) prjPath_ = ws.GetCurPrjFilePath();
    std::string folder, name;
    CFileUtil::SplitPath(prjPath_, &folder, &name);
    if (folder.empty()) folder = ws.GetCurPrjDir();
    SetItemText(kIdcInfoFile, name);
    SetItemText(kIdcInfoFolder, CFileUtil::RemoveBackslash(folder));
    // An open workspace supplies its own file name only for the current project. In the other
    // cases the name is derived from the project path, so app.prj shows app.prw.
    std::string wsFile = forCurrent_ && ws.IsWorkSpaceOpen() ? ws.GetWorkSpaceFilePath()
                                                            : CFileUtil::ChangeExtension(prjPath_, ".prw");
    std::string wsName;
    CFileUtil::SplitPath(wsFile, nullptr, &wsName);
    SetItemText(kIdcInfoWorkspace, wsName);
    std::string group;
    if (forCurrent_ && cur && cur->systemName) group = *cur->systemName;
    else group = !s->group.empty() ? s->group : CFileUtil::GetFileTitle(prjPath_);
    SetItemText(kIdcInfoGroup, group);
    if (auto* edit = ItemAs<QLineEdit>(kIdcInfoTitle)) {
        edit->setMaxLength(260);
        if (forCurrent_ && cur) edit->setText(Q(cur->data.GetTitle()));
    }
    const int count = GroupProjectCount(ws, group);
    const CPrjEntry* first = FirstProjectOfGroup(ws, group);

    auto* series = ItemAs<QComboBox>(kIdcInfoSeries);
    auto* device = ItemAs<QComboBox>(kIdcInfoDevice);
    seriesTable_ = s->host() ? LoadSeriesTable(*s->host()) : std::vector<SeriesRecord>{};
    if (series) {
        std::vector<std::string> names;
        for (const SeriesRecord& rec : seriesTable_)
            if (!rec.name.empty()) names.push_back(rec.name);
        std::sort(names.begin(), names.end());
        // std::unique removes just neighbouring duplicates, so it depends on the sort before it.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        for (const std::string& n : names) series->addItem(Q(n));
        series->setCurrentIndex(-1);
        if (forCurrent_ && cur) {
            // The tracked series is set only when the name was found in the box, so it does not
            // name a series the user cannot see selected.
            if (SelectText(series, cur->data.GetSeriesName(), false)) trackedSeries_ = cur->data.GetSeriesName();
        } else {
            // The series handed in by the caller is tried first, then that of the group's first
            // project, which wins if it is listed. With X handed in and Y in the group, Y ends up
            // selected.
            if (SelectText(series, s->seriesName, false)) trackedSeries_ = s->seriesName;
            if (first && SelectText(series, first->data.GetSeriesName(), false))
                trackedSeries_ = first->data.GetSeriesName();
        }
    }
    // Series and device are fixed once another project shares the group. The current project
    // counts itself, so it takes two to lock it; for a project that is not the current one a
    // single existing project is enough. A group of one therefore leaves the current project free
    // but locks a new one.
    const bool locked = count > 1 || (!forCurrent_ && count >= 1);
    EnableItem(kIdcInfoSeries, !locked);
    // The device list depends on the series, so this has to follow the series selection and come
    // before a device is selected.
    FillDevices(trackedSeries_);
    if (device) {
        if (forCurrent_ && cur) {
            // The match ignores case, so the tracked device is read back from the box to take the
            // spelling of the list.
            if (SelectText(device, cur->data.GetDevice(), true)) trackedDevice_ = DeviceText();
        } else {
            if (SelectText(device, s->device, false)) trackedDevice_ = s->device;
            if (first && SelectText(device, first->data.GetDevice(), false)) trackedDevice_ = first->data.GetDevice();
        }
    }
    UpdateOkButton();
    EnableItem(kIdcInfoDevice, !locked);
    // This comes after the general enabling above, which would otherwise switch the device box on
    // again while a debugger is connected.
    if (forCurrent_ && s->hooks().debuggerConnected && s->hooks().debuggerConnected()) {
        EnableItem(kIdcInfoSeries, false);
        EnableItem(kIdcInfoDevice, false);
    }
    return r;
}

bool CPrjSettingInfoPage::OnSetActive() {
    RefreshDevices();
    return ui::PropertyPage::OnSetActive();
}

// Does nothing unless the hook reports newly registered devices, so it can be called freely on
// focus, page change and window activation.
void CPrjSettingInfoPage::RefreshDevices() {
    CProjectSettingSheet* s = Sheet();
    if (!s || !s->hooks().takeDevicesRegistered || !s->hooks().takeDevicesRegistered()) return;
    // Read before FillDevices empties the box, since the previous choice is looked for again in
    // the new list. If it is gone, the first device is taken.
    const std::string previous = DeviceText();
    FillDevices(SeriesText());
    auto* device = ItemAs<QComboBox>(kIdcInfoDevice);
    if (device && !SelectText(device, previous, true) && device->count() > 0) device->setCurrentIndex(0);
    UpdateOkButton();
}

void CPrjSettingInfoPage::UpdateOkButton() {
    CProjectSettingSheet* s = Sheet();
    if (!s) return;
    const bool both = !SeriesText().empty() && !DeviceText().empty();
    // The cast is valid only because wizard mode goes with CProjectSettingWizSheet, whose
    // constructor sets it; a sheet of another class must not switch that mode on.
    if (s->wizard_mode()) static_cast<CProjectSettingWizSheet*>(s)->SetNextButton(both);
    else s->EnableOk(both);
}

void CPrjSettingInfoPage::OnSelChangeSeries() {
    const std::string text = SeriesText();
    if (!EqualNoCase(text, trackedSeries_)) {
        const SeriesRecord* oldRec = FindSeriesByName(seriesTable_, trackedSeries_);
        const SeriesRecord* newRec = FindSeriesByName(seriesTable_, text);
        // Two series with the same device key share one device list, so changing between them
        // keeps both the list and the chosen device. The list is rebuilt when the keys differ or
        // when no known series was tracked before.
        if ((oldRec && newRec && oldRec->deviceKey != newRec->deviceKey) || !oldRec) {
            FillDevices(text);
            if (auto* device = ItemAs<QComboBox>(kIdcInfoDevice); device && device->count() > 0)
                device->setCurrentIndex(0);
        }
    }
    // Updated last, because the comparison above needs the series that was selected before this
    // change.
    trackedSeries_ = SeriesText();
    trackedDevice_ = DeviceText();
    UpdateOkButton();
}

bool CPrjSettingInfoPage::Select(int id, int index) {
    if (!ui::PropertyPage::Select(id, index)) return false;
    // A selection made through this method has to have the same effect as one by the user, so the
    // change handler is run here, but only after the base class has accepted the index.
    if (id == kIdcInfoSeries || id == kIdcInfoDevice) OnCommand(id, ui::kCbnSelChange);
    return true;
}

void CPrjSettingInfoPage::OnSelChangeDevice() {
    // An empty text is ignored, so the last real device stays tracked while the box has no
    // selection.
    if (const std::string d = DeviceText(); !d.empty()) trackedDevice_ = d;
    UpdateOkButton();
}

// Takes a snapshot of the controls. The temporary project and the wizard's result are built from
// these members and not from the controls.
void CPrjSettingInfoPage::StoreFromControls() {
    title_ = ItemText(kIdcInfoTitle);
    seriesName_ = SeriesText();
    device_ = DeviceText();
}

bool CPrjSettingInfoPage::NeedsTempEntry() const {
    CProjectSettingSheet* s = Sheet();
    if (!s) return false;
    // GetPrjEntry prefers the temporary entry, so leaving the page again with the same series does
    // not build a second one. Without any entry, as at the start of the wizard, both series and
    // device must have been chosen.
    if (const CPrjEntry* e = s->GetPrjEntry()) return e->data.GetSeriesName() != SeriesText();
    return !seriesName_.empty() && !device_.empty();
}

bool CPrjSettingInfoPage::OnKillActive() {
    CProjectSettingSheet* s = Sheet();
    if (!s || !Item(kIdcInfoTitle)) return ui::PropertyPage::OnKillActive();
    // Has to run before the test below and before CreateTempProjectEntry, as both read the stored
    // values.
    StoreFromControls();
    if (NeedsTempEntry()) {
        // An earlier temporary entry is replaced. If there is none, the real entry's tools are
        // released before the temporary ones are set up.
        if (s->HasPrjEntry()) s->DeleteTempEntry();
        else s->ReleaseEntryTools();
        if (s->CreateTempProjectEntry()) {
            // From here on GetPrjEntry returns the temporary entry, so these values do not reach
            // the real project.
            CPrjData& d = s->GetPrjEntry()->data;
            if (!title_.empty()) d.SetTitle(title_);
            if (!seriesName_.empty()) d.SetSeries(s->workspace().FindSeriesKeyByName(seriesName_));
            if (!device_.empty()) d.SetDevice(device_);
            // The tools are set up after series and device are in place, and the targets are
            // collected last because the setup is what creates them.
            s->SetupTempEntryTools();
            s->CollectTempTargets();
        }
    }
    return ui::PropertyPage::OnKillActive();
}

// Puts the same three values into the file text and into the entry so that the two agree. They
// come from the stored members, so StoreFromControls must have run; the text is not saved here but
// left to the caller.
bool CPrjSettingInfoPage::WriteInfoToProject(CIniText& text, CPrjEntry* entry) {
    CProjectSettingSheet* s = Sheet();
    if (!entry || !s) return false;
    const std::string key = s->workspace().FindSeriesKeyByName(seriesName_);
    IniSet(text, "VorazorOvazeri", "Title", title_);
    entry->data.SetTitle(title_);
    IniSet(text, "VorazorOvazeri", "Series", key);
    entry->data.SetSeries(key);
    IniSet(text, "VorazorOvazeri", "Device", device_);
    entry->data.SetDevice(device_);
    return true;
}

// Records a change and does not apply it: the flag and the new values wait for ApplyDeviceChange.
// Differences in case alone do not count as a change.
bool CPrjSettingInfoPage::CheckDeviceChange(const CPrjEntry* entry) {
    if (!entry) return false;
    const std::string series = SeriesText(), device = DeviceText();
    if (EqualNoCase(series, entry->data.GetSeriesName()) && EqualNoCase(device, entry->data.GetDevice()))
        return false;
    deviceChanged = 1;
    device_ = device;
    seriesName_ = series;
    return true;
}

void CPrjSettingInfoPage::OnOK() {
    CProjectSettingSheet* s = Sheet();
    if (!s || s->wizard_mode()) return;
    CWorkSpace& ws = s->workspace();
    CPrjEntry* cur = ws.GetCurrentProject();
    if (!cur) return;
    const std::string title = ItemText(kIdcInfoTitle);
    // The title is compared with case, so changing "app" to "App" is written. It goes to the
    // workspace at once, unlike the device change recorded next.
    if (title != cur->data.GetTitle()) ws.SetProjectTitle(cur->data.GetFilePath(), title);
    CheckDeviceChange(cur);
}

int CPrjSettingInfoPage::OnWizardNext() {
    // The source page is the last one, so it offers Back and Finish in place of Next.
    if (CProjectSettingSheet* s = Sheet()) s->SetWizardButtons(ui::kWizBack | ui::kWizFinish);
    return 0;
}

bool CPrjSettingInfoPage::WriteTitle() {
    CIniText text;
    // Returning before the save keeps a file that could not be loaded from being overwritten with
    // a text that holds just the title.
    if (prjPath_.empty() || LoadIni(text, prjPath_) == IniLoad::failed) return false;
    if (title_.empty()) title_ = CFileUtil::GetFileTitle(prjPath_);
    IniSet(text, "VorazorOvazeri", "Title", title_);
    return SaveIni(text, prjPath_);
}

// ---- Source page ----

CPrjSettingSrcPage2::CPrjSettingSrcPage2() : SourceListPage(SettingSrcPageTemplate()) {
    OnNotify(kIdcSrcAdd, ui::kBnClicked, [this] { OnAdd(); });
}

CProjectSettingSheet* CPrjSettingSrcPage2::Sheet() const {
    return dynamic_cast<CProjectSettingSheet*>(sheet());
}

std::string CPrjSettingSrcPage2::BasePath() const {
    CProjectSettingSheet* s = Sheet();
    if (!s) return {};
    // A temporary entry's file lies in the folder of the real project, so relative source names
    // resolve the same way with either path.
    if (const CPrjEntry* e = s->GetPrjEntry()) return e->data.GetFilePath();
    return s->prjPath.empty() ? s->workspace().GetCurPrjFilePath() : s->prjPath;
}

bool CPrjSettingSrcPage2::OnInitDialog() {
    const bool r = ui::PropertyPage::OnInitDialog();
    BindList();
    // The page edits its own copy of the list. It has to be taken over before Fill(), and
    // SourcesRebuilt later carries the edited copy back to the sheet.
    if (CProjectSettingSheet* s = Sheet()) sourceFiles = s->source_files();
    Fill();
    return r;
}

bool CPrjSettingSrcPage2::OnSetActive() {
    UpdateButtons();
    CProjectSettingSheet* s = Sheet();
    std::string filter;
    if (s)
        if (const CPrjEntry* e = s->GetPrjEntry()) s->workspace().MakeSourceFilter(e, filter);
    // The filter stays empty when there is no entry or its tools give no source types, and Add is
    // then disabled.
    EnableItem(kIdcSrcAdd, !filter.empty());
    return ui::PropertyPage::OnSetActive();
}

void CPrjSettingSrcPage2::SourcesRebuilt() {
    if (CProjectSettingSheet* s = Sheet()) s->source_files() = sourceFiles;
}

bool CPrjSettingSrcPage2::OnKillActive() {
    ReadSelection();
    RebuildSources();
    return ui::PropertyPage::OnKillActive();
}

int CPrjSettingSrcPage2::OnWizardBack() {
    if (CProjectSettingSheet* s = Sheet()) s->SetWizardButtons(ui::kWizNext);
    return 0;
}

bool CPrjSettingSrcPage2::OnWizardFinish() {
    // Runs the page's leaving step by hand, so that the last edits are in sourceFiles when the
    // wizard's caller collects them.
    OnKillActive();
    return true;
}

void CPrjSettingSrcPage2::OnAdd() {
    CProjectSettingSheet* s = Sheet();
    if (!s) return;
    CWorkSpace& ws = s->workspace();
    CPrjEntry* entry = s->GetPrjEntry();
    const bool temp = s->HasPrjEntry();
    // When the sheet opens directly on the source page, the information page may not have been
    // created and has no title control to read.
    const std::string title = s->info_page().created() ? s->info_page().ItemText(kIdcInfoTitle) : std::string();
    AddThroughDialog(ws, entry, entry ? entry->data.GetFilePath() : std::string(), title,
                     [&](CAddSrcDlg& dlg) {
                         // The temporary entry is held by the sheet and is not added to the
                         // workspace, so its extensions and start-up files are handed to the
                         // dialog here. The flag also ensures that entry is not null in the lines
                         // below.
                         if (!temp) return;
                         dlg.extensions = ws.MakeSourceExtList(entry);
                         dlg.useOsFiles = 1;
                         dlg.useStartupFiles = 1;
                         for (int i = 0; i < entry->data.GetRelatedFileCount(); ++i)
                             if (const RelatedFileRecord* r = entry->data.GetRelatedFile(i);
                                 r && r->typeIndex == 4)
                                 dlg.startupFiles.push_back(r->path);
                     });
}

void CPrjSettingSrcPage2::OnOK() {
    CProjectSettingSheet* s = Sheet();
    if (!s || s->wizard_mode()) return;
    CWorkSpace& ws = s->workspace();
    CPrjEntry* cur = ws.GetCurrentProject();
    if (!cur) return;
    ReadSelection();
    RebuildSources();
    const std::vector<std::string> old = CurrentSources(cur);
    // The comparison ignores case but respects order, so moving a file up or down counts as a
    // change and rewrites the list.
    if (old.size() == sourceFiles.size() &&
        std::equal(old.begin(), old.end(), sourceFiles.begin(), EqualNoCase))
        return;
    // The list is replaced in memory and written once at the end: a failure on the way
    // leaves the file as it was.
    const std::string prj = cur->data.GetFilePath();
    const int index = ws.FindProjectIndex(prj);
    // Files are removed by name from the copy taken earlier, because the project's own list
    // shrinks during the loop.
    for (const std::string& name : old) ws.RemoveProjectSourceFile(index, name, true);
    const int added = sourceFiles.empty() ? 0 : ws.AddSourceFileEntries(prj, sourceFiles);
    // Reached when the new list is empty or no file was added. The removals above still have to be
    // saved and the targets updated, so it is done here.
    if (added == 0) {
        ws.SaveProject(cur, kSaveSources | kSaveIncludes);
        ws.UpdateCurPrjTargets();
    }
    if (s->hooks().sourcesReplaced) s->hooks().sourcesReplaced(sourceFiles);
    sourcesChanged = 1;
}

// ---- Sheet ----

CProjectSettingSheet::CProjectSettingSheet(CWorkSpace& ws, WorkspaceHost* host, int initialPage,
                                           CPrjEntry* entry, QWidget* parent, SettingsSheetHooks hooks)
    : ui::PropertySheet(kIdSettingSheet, kSettingsCaption, parent), ws_(ws), host_(host), entry_(entry),
      hooks_(std::move(hooks)) {
    RegisterProjectDialogStrings();
    // No Apply: the sheet commits with OK only (the button then counts among the wizard's,
    // which this form never shows).
    if (QPushButton* apply = Button(ui::kIdApplyNow)) {
        apply->setProperty("q3vWizard", true);
        apply->hide();
    }
    if (QPushButton* cancel = Button(ui::kIdCancel)) cancel->setText(Q("ｷｬﾝｾﾙ"));
    // The order fixes the page indexes, 0 for information and 1 for sources, which initialPage and
    // the remembered last page refer to.
    AddPage(&infoPage_);
    AddPage(&srcPage_);
    infoPage_.set_help_context(kHelpSettings);
    srcPage_.set_help_context(kHelpSettings);
    SetStartPage(initialPage);
    // Without an entry, as in the wizard, the list starts empty and the caller fills it through
    // source_files().
    if (entry_) sourceFiles_ = CurrentSources(ws.GetCurrentProject());
}

// Removes the temporary file however the sheet was closed, including Cancel.
CProjectSettingSheet::~CProjectSettingSheet() { DeleteTempEntry(); }

// The temporary entry goes before the one given to the constructor. The result may be null, and a
// pointer to the temporary entry is invalid after DeleteTempEntry, so it should not be kept.
CPrjEntry* CProjectSettingSheet::GetPrjEntry() const { return tempEntry_ ? tempEntry_.get() : entry_; }

bool CProjectSettingSheet::IsSeriesChanged(const std::string& displayName) const {
    const CPrjEntry* e = GetPrjEntry();
    return e && e->data.GetSeriesName() != displayName;
}

void CProjectSettingSheet::DeleteTempEntry() {
    if (tempEntry_) {
        // The tools are released while the entry still exists, as the call needs it.
        ws_.ReleasePrjTools(tempEntry_.get(), 1);
        tempEntry_.reset();
    }
    // Tested apart from the entry, because an entry whose file could not be created has no path.
    // Clearing the path makes a second call harmless.
    if (!tempPath_.empty()) {
        std::remove(tempPath_.c_str());
        tempPath_.clear();
    }
}

void CProjectSettingSheet::ReleaseEntryTools() {
    // The device information is set up only if the entry is the real one and no temporary one
    // exists; if that setup fails, the tools are left as they are.
    if (tempEntry_ || !entry_ || !ws_.SetupPrjDeviceInfo(ws_.GetCurrentProject())) return;
    ws_.ReleasePrjTools(entry_, 1);
}

bool CProjectSettingSheet::CreateTempProjectEntry() {
    // At most one temporary project exists at a time, so the old file and entry go before a new
    // one is made.
    DeleteTempEntry();
    tempEntry_ = std::make_unique<CPrjEntry>(host_, nullptr);
    madeTempEntry_ = true;
    const std::string real = prjPath.empty() ? ws_.GetCurPrjFilePath() : prjPath;
    const std::string& title = infoPage_.title();
    tempPath_ = CreateTempProjectFile(real, title, ws_.FindSeriesKeyByName(infoPage_.seriesName()),
                                      infoPage_.device());
    if (tempPath_.empty()) return false;
    tempEntry_->data.SetFilePath(tempPath_);
    tempEntry_->data.SetMakeFileName(CFileUtil::ChangeExtension(tempPath_, ".mak"));
    tempEntry_->data.debugMode = 0;
    return true;
}

void CProjectSettingSheet::SetupTempEntryTools() {
    // Set up (targets, build modes), then loaded for the source page's types and checks.
    if (tempEntry_ && ws_.SetupPrjTools(tempEntry_.get())) ws_.LoadPrjTools(tempEntry_.get(), 1);
}

void CProjectSettingSheet::CollectTempTargets() {
    targets_.clear();
    // Copied, because the temporary entry may be replaced or deleted while the targets are still
    // wanted by the wizard's caller.
    if (tempEntry_) targets_ = tempEntry_->data.targets;
}

void CProjectSettingSheet::EnableOk(bool enable) {
    if (QPushButton* ok = Button(ui::kIdOk)) ok->setEnabled(enable);
}

bool CProjectSettingSheet::ApplyDeviceChange() {
    if (!infoPage_.deviceChanged) return false;
    CPrjEntry* cur = ws_.GetCurrentProject();
    if (!cur) return false;
    const std::string key = ws_.FindSeriesKeyByName(infoPage_.seriesName());
    // A series name without a known key leaves the project's series as it is, and likewise an
    // empty device; the project is saved in both cases.
    if (!key.empty()) cur->data.SetSeries(key);
    if (!infoPage_.device().empty()) cur->data.SetDevice(infoPage_.device());
    ws_.SaveProject(cur, 4 | 8);
    return true;
}

void CProjectSettingSheet::done(int result) {
    // The page is remembered for OK and Cancel alike, but not for the wizard, which starts on its
    // first page.
    if (!wizard_mode() && GetActiveIndex() >= 0) SettingsSheetLastPage() = GetActiveIndex();
    ui::PropertySheet::done(result);
}

bool CProjectSettingSheet::event(QEvent* event) {
    // Devices registered in another window while this one was in the background appear as soon as
    // the user comes back to it. The event still goes on to the base class.
    if (event->type() == QEvent::WindowActivate && GetActivePage() == &infoPage_) infoPage_.RefreshDevices();
    return ui::PropertySheet::event(event);
}

// ---- Wizard form ----

CProjectSettingWizSheet::CProjectSettingWizSheet(CWorkSpace& ws, WorkspaceHost* host, int initialPage,
                                                 QWidget* parent, SettingsSheetHooks hooks)
    : CProjectSettingSheet(ws, host, initialPage, nullptr, parent, std::move(hooks)) {
    SetWizardMode(true);
    info_page().set_help_context(kHelpWizInfo);
    source_page().set_help_context(kHelpWizSrc);
    // The base constructor counted Apply among the wizard's buttons to keep it hidden. In this
    // form those buttons are shown, so the mark is taken back.
    if (QPushButton* apply = Button(ui::kIdApplyNow)) apply->setProperty("q3vWizard", false);
    // No button is on until the information page finds both a series and a device and enables
    // Next.
    SetWizardButtons(0);
}

void CProjectSettingWizSheet::SetNextButton(bool enable) { SetWizardButtons(enable ? static_cast<unsigned>(ui::kWizNext) : 0u); }

bool RunProjectSettingsWizard(CWorkSpace& ws, WorkspaceHost* host, const std::string& group,
                              const std::string& prjPath, ProjectSettings& settings, QWidget* parent,
                              SettingsSheetHooks hooks) {
    CProjectSettingWizSheet sheet(ws, host, 0, parent, std::move(hooks));
    // These values have to be set before DoModal, because the pages read them while they are being
    // created.
    sheet.prjPath = prjPath;
    sheet.group = group;
    sheet.seriesName = settings.seriesName;
    sheet.device = settings.device;
    sheet.source_files() = settings.sources;
    // Any other way of closing returns false and leaves settings as the caller passed it.
    if (sheet.DoModal() != ui::kIdWizFinish) return false;
    settings.title = sheet.GetTitle();
    settings.seriesName = sheet.info_page().seriesName();
    settings.device = sheet.info_page().device();
    settings.sources = sheet.GetPageSourceFiles();
    settings.targets = sheet.GetTargets();
    return true;
}

} // namespace q3v::ide
