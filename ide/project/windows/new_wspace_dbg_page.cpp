/*
 * Runs the wizard step in which a debugger and its options are chosen. OnSetActive compares the
 * current project's series with the one recorded when the step was last left, and calls
 * FillDebuggerList only when they differ. Choosing in the list copies the record's path into the
 * file edit, and that edit, not the list, is what counts on leaving. OnKillActive checks the path
 * and only then stores name, path, options and series, so the getters return the last accepted
 * state.
 */
#include "ide/project/windows/new_wspace_dbg_page.h"
#include "ide/util/messages.h"

#include "ide/project/messages.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "ide/util/file_util.h"
#include "platform/cp932_text.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"
#include "ui/qt/control_access.h"

#include <QComboBox>

namespace q3v::ide {

namespace {

using platform::cp932::equal_nocase;

constexpr const char* kNoDebuggerChosen = "選択ﾃﾞｨﾊﾞｯｶﾞなし";

const DebuggerRecord* FindByPath(const std::vector<DebuggerRecord>& records,
                                 const std::string& path) {
    // The first match wins. The pointer refers into the caller's vector and is valid only while
    // that vector is unchanged.
    for (const DebuggerRecord& r : records)
        if (equal_nocase(r.path, path)) return &r;
    return nullptr;
}

} // namespace

ui::DialogTemplate NewWSpaceDbgPageTemplate();

std::string DebuggerNameOf(const std::vector<DebuggerRecord>& records, const std::string& path) {
    // Tested before the path, so without records even a typed program gets an empty name.
    if (records.empty()) return {};
    if (const DebuggerRecord* r = FindByPath(records, path)) return r->name;
    return path.empty() ? std::string(kNoDebuggerChosen) : ui::StringText(kStrUserDebugger);
}

CNewWSpaceDbgPage::CNewWSpaceDbgPage() : ui::PropertyPage(NewWSpaceDbgPageTemplate()) {
    OnNotify(kIdcDbgList, ui::kCbnSelChange, [this] { OnSelChangeDebugger(); });
    OnNotify(kIdcDbgFile, ui::kEnChange, [this] { OnChangeFile(); });
}

CNewWSpaceSheet* CNewWSpaceDbgPage::Sheet() const {
    return NewWSpaceSheetOf(this);
}

bool CNewWSpaceDbgPage::OnInitDialog() {
    const bool r = ui::PropertyPage::OnInitDialog();
    if (CNewWSpaceSheet* s = Sheet()) s->SetFirstStepLabel(*this);
    for (int id : {kIdcDbgOptionLabel, kIdcDbgOptions}) {
        ShowItem(id, true);
        EnableItem(id, true);
    }
    LimitStepEdits(*this, {kIdcDbgFile}, 259);
    LimitStepEdits(*this, {kIdcDbgOptions}, 260);
    return r;
}

void CNewWSpaceDbgPage::FillDebuggerList(const std::string& seriesKey,
                                         const std::string& seriesName) {
    QWidget* list = Item(kIdcDbgList);
    ui::ClearControlItems(list);
    records_.clear();
    CNewWSpaceSheet* s = Sheet();
    MachineDeviceRegistry machine;
    // Without a host the machine's own registry is read. The cast gives both branches a common
    // type, and the local object is declared outside the expression because the reference may
    // refer to it.
    DeviceRegistry& registry = s && s->host() ? static_cast<DeviceRegistry&>(*s->host()) : machine;
    EnumDeviceRegistryValues(registry, records_, seriesKey);
    // The remembered value is a path, stored under the series name, whereas the records are looked
    // up by the series key.
    const std::string last =
        s && s->host() ? s->host()->GetString("Debugger", seriesName, "") : std::string();
    if (records_.empty()) {
        // This row is only a message with no record behind it; the list is disabled so that it
        // cannot be picked.
        ui::AddControlItem(list, ui::StringText(kStrNoDebuggerInstalled));
        ui::SetControlSelection(list, 0);
        EnableItem(kIdcDbgList, false);
        return;
    }
    EnableItem(kIdcDbgList, true);
    int chosen = -1;
    for (size_t i = 0; i < records_.size(); ++i) {
        ui::AddControlItem(list, records_[i].name);
        // The first record with the remembered path is taken, in any case of letters. If the
        // second of two records matches, chosen becomes 1; if none does, it stays -1 and falls
        // back to 0 below.
        if (chosen < 0 && !last.empty() && equal_nocase(records_[i].path, last))
            chosen = static_cast<int>(i);
    }
    if (chosen < 0) chosen = 0;
    ui::SetControlSelection(list, chosen);
    SetItemText(kIdcDbgFile, records_[size_t(chosen)].path);
    // Options typed for another series' debugger are not carried over.
    SetItemText(kIdcDbgOptions, "");
}

bool CNewWSpaceDbgPage::OnSetActive() {
    CNewWSpaceSheet* s = Sheet();
    if (!s) return false;
    const CPrjEntry* prj = s->workspace().GetCurrentProject();
    const std::string series = prj ? prj->data.GetSeries() : std::string();
    // On a first visit the recorded series is empty, so a project with a series fills the list.
    // Coming back with the same series skips this block, which is what preserves the selection,
    // the path and the options.
    if (series != recordedSeries_) {
        FillDebuggerList(series, prj ? prj->data.GetSeriesName() : std::string());
        SetItemText(kIdcStepGuide, ui::StringText(msg::kWizGuideDebugger) +
                                       ui::StringText(msg::kWizGuideDebuggerRequired));
    }
    s->SetWizardButtons(ui::kWizBack | ui::kWizNext);
    s->EnableStepLabels(*this, s->stepKind());
    s->SetStepTitle(msg::kWizStepDebugger);
    // Called directly because the file text may have been kept rather than set, in which case no
    // change is notified.
    UpdateOptionEdit();
    return ui::PropertyPage::OnSetActive();
}

void CNewWSpaceDbgPage::OnSelChangeDebugger() {
    const int i = ui::ControlSelection(Item(kIdcDbgList));
    // The range test covers both no selection (-1) and the message row, whose index 0 is out of
    // range when records_ is empty.
    if (i >= 0 && size_t(i) < records_.size()) SetItemText(kIdcDbgFile, records_[size_t(i)].path);
    UpdateOptionEdit();
}

void CNewWSpaceDbgPage::UpdateOptionEdit() {
    EnableItem(kIdcDbgOptions, !ItemText(kIdcDbgFile).empty());
}

bool CNewWSpaceDbgPage::OnKillActive() {
    const std::string path = ItemText(kIdcDbgFile);
    // An empty path passes, so the step can be left without a debugger; a folder is refused like a
    // missing file.
    if (!path.empty() && (!CFileUtil::IsFileExist(path) || CFileUtil::IsFolder(path))) {
        ui::Prompt(kMsgFileNotFound, {path}, msg::PromptStyleOf(kMsgFileNotFound));
        if (QWidget* edit = Item(kIdcDbgFile)) edit->setFocus();
        return false;
    }
    name_ = DebuggerNameOf(records_, path);
    path_ = path;
    options_ = ItemText(kIdcDbgOptions);
    if (CNewWSpaceSheet* s = Sheet()) {
        if (const CPrjEntry* prj = s->workspace().GetCurrentProject()) {
            // Recorded only after the path was accepted; OnSetActive relies on this to know that
            // the controls still fit the project.
            recordedSeries_ = prj->data.GetSeries();
            recordedDevice_ = prj->data.GetDevice();
        }
    }
    return ui::PropertyPage::OnKillActive();
}

} // namespace q3v::ide
