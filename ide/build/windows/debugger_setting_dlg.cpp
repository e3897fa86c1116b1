/*
 * Lets the user choose a debugger, its options, the debug target and the load modules of a group.
 * OnInitDialog fills the controls from the values it was given, and the handlers then work on the
 * controls alone. Two pairings hold it together: combo rows match records_ and load list rows
 * match the group, each by index. OnOK gathers the controls into a choice and passes it, with the
 * original values, to CommitDebuggerSettings.
 */
#include "ide/build/windows/debugger_setting_dlg.h"

#include "ide/util/file_util.h"
#include "ide/util/windows/check_list_box_ex.h"
#include "ui/core/string_table.h"
#include "ui/qt/control_access.h"
#include "ide/util/messages.h"

#include <algorithm>
#include <cctype>

namespace q3v::ide::build {

namespace {

const ui::StringEntry kStrings[] = {
    {kMsgNextDebuggerStartI3701, "I3701: この設定は、次回ﾃﾞｨﾊﾞｯｶﾞ起動時、有効になります。"},
    {kMsgNextDebuggerStartI3701 + 10000,
     "I3701: This setting takes effect when the debugger starts next."},
};

} // namespace

// The work sits in the initialiser of a static local, so it runs once however many dialogs are
// constructed.
void RegisterDebuggerSettingStrings() {
    static const bool registered = [] {
        ui::RegisterStrings(kStrings);
        util::RegisterStrings();
        return true;
    }();
    (void)registered;
}

// The records are taken from kept_ because values has been moved from by then; kept_ therefore has
// to be declared ahead of records_.
CDebuggerSettingDlg::CDebuggerSettingDlg(DebuggerSettingValues values, DebuggerSettingsStore& store,
                                         MessageSink& messages, QWidget* parent)
    : CQlwDialog(kDebuggerSettingTemplate, parent), kept_(std::move(values)),
      records_(kept_.records), store_(store), messages_(messages) {
    // Done before the message texts can be looked up by this dialog.
    RegisterDebuggerSettingStrings();
    OnNotify(kIdcDebugger, ui::kCbnSelChange, [this] { OnSelchangeDebugger(); });
    OnNotify(kIdcMultiLoad, ui::kBnClicked, [this] { OnMultiLoad(); });
}

bool CDebuggerSettingDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    set_help_context(kDebuggerSettingHelp);
    loadList_ = new CCheckListBoxEx(this);
    loadList_->SubclassDlgItem(kIdcLoadList, this);

    QWidget* combo = Item(kIdcDebugger);
    // Combo row i stands for records_[i]; the handlers use the row as an index, so entries go into
    // both in the same order.
    for (const DebuggerRecord& r : records_)
        ui::AddControlItem(combo, r.name);
    // The placeholder line has no record behind it. OnSelchangeDebugger turns it away because row
    // 0 is not below the size 0.
    if (records_.empty()) {
        ui::AddControlItem(combo, ui::StringText(kStrNoDebuggerInstalled));
        ui::SetControlSelection(combo, 0);
        EnableItem(kIdcDebugger, false);
    }
    if (!kept_.debugger.empty()) {
        SetItemText(kIdcDebuggerPath, kept_.debugger);
        auto it = std::find_if(records_.begin(), records_.end(), [&](const DebuggerRecord& r) {
            return EqualNoCase(r.path, kept_.debugger);
        });
        // The debugger in use is not among the known ones, so it gets a row and a record of its
        // own. With two records it becomes index 2.
        if (it == records_.end()) {
            const std::string user = ui::StringText(kStrUserDebugger);
            // With no series debugger the list held only the "not installed" line.
            if (records_.empty()) {
                ui::ClearControlItems(combo);
                EnableItem(kIdcDebugger, true);
            }
            ui::AddControlItem(combo, user);
            records_.push_back({kept_.debugger, user, ""});
            // The iterator is set again because push_back may have moved the elements.
            it = records_.end() - 1;
        }
        ui::SetControlSelection(combo, static_cast<int>(it - records_.begin()));
        // Options saved earlier win; the record's own are used only when none were saved.
        SetItemText(kIdcDebuggerOptions, kept_.options.empty() ? it->options : kept_.options);
    } else {
        // No debugger has been set yet, so the first one is proposed.
        ui::SetControlSelection(combo, 0);
        if (!records_.empty()) SetItemText(kIdcDebuggerPath, records_[0].path);
    }

    CheckButton(kIdcSymReset, kept_.symReset ? 1 : 0);
    CheckButton(kIdcCpuReset, kept_.cpuReset ? 1 : 0);

    QWidget* targets = Item(kIdcDebugTarget);
    for (const std::string& t : kept_.targets)
        ui::AddControlItem(targets, t);
    // A saved target that is no longer in the list leaves the selection as it is.
    const auto t = std::find(kept_.targets.begin(), kept_.targets.end(), kept_.target);
    if (t != kept_.targets.end())
        ui::SetControlSelection(targets, static_cast<int>(t - kept_.targets.begin()));

    // Decides how far loading several modules is open to the user: shut off for this family, shut
    // off for a group that is too small, or available with the list following the check box.
    if (!kept_.otherFamily) {
        CheckButton(kIdcMultiLoad, 0);
        EnableItem(kIdcMultiLoad, false);
        EnableItem(kIdcLoadList, false);
        EnableItem(kIdcLoadListLabel, false);
        // The target family always resets the symbols on a download.
        CheckButton(kIdcSymReset, 1);
        EnableItem(kIdcSymReset, false);
    } else {
        CheckButton(kIdcMultiLoad, kept_.multiLoad ? 1 : 0);
        if (kept_.groupTooSmall) {
            // Overrides the saved setting just applied, so the box is off even if multiLoad was
            // set.
            CheckButton(kIdcMultiLoad, 0);
            EnableItem(kIdcMultiLoad, false);
            EnableItem(kIdcLoadList, false);
            EnableItem(kIdcLoadListLabel, false);
        } else {
            // Rows are added in group order, because OnOK uses the row number to find the project
            // file.
            for (const GroupLoadModule& m : kept_.group) {
                const int at = loadList_->AddString(m.loadModule);
                loadList_->SetCheck(at, m.checked ? 1 : 0);
            }
            loadList_->UpdateHorizontalExtent();
            // The modules and their marks stay in the list while it is disabled, so turning the
            // box on brings them back into use.
            if (!kept_.multiLoad) EnableItem(kIdcLoadList, false);
        }
    }
    ShowItem(kIdcOptionsLabel, true);
    ShowItem(kIdcDebuggerOptions, true);
    EnableItem(kIdcOptionsLabel, true);
    EnableItem(kIdcDebuggerOptions, true);
    return true;
}

void CDebuggerSettingDlg::OnSelchangeDebugger() {
    const int sel = ui::ControlSelection(Item(kIdcDebugger));
    // Covers no selection as well as the placeholder line, neither of which has a record.
    if (sel < 0 || sel >= static_cast<int>(records_.size())) return;
    SetItemText(kIdcDebuggerPath, records_[static_cast<size_t>(sel)].path);
    // Fills in the record's options only when the box is empty, so text already there survives a
    // change of debugger.
    if (ItemText(kIdcDebuggerOptions).empty())
        SetItemText(kIdcDebuggerOptions, records_[static_cast<size_t>(sel)].options);
}

void CDebuggerSettingDlg::OnMultiLoad() {
    // For the other case OnInitDialog has disabled the list for good, and this keeps it so.
    if (!kept_.otherFamily) return;
    EnableItem(kIdcLoadList, IsButtonChecked(kIdcMultiLoad) == 1);
}

void CDebuggerSettingDlg::OnOK() {
    DebuggerSettingChoice choice;
    choice.debugger = ItemText(kIdcDebuggerPath);
    // Checked before anything is reported or stored: a path without a file shows the message and
    // leaves the dialog open with the input intact.
    if (!CFileUtil::IsFileExist(choice.debugger)) {
        messages_.ShowMessageBox(kMsgFileNotFound, kDetailDebuggerNotFound,
                                 {choice.debugger}, 0);
        return;
    }
    if (choice.debugger != kept_.debugger) {
        // The notice is for replacing a debugger that is running, so a first choice does not bring
        // it up. Both callbacks are optional and are tested before use.
        if (!kept_.debugger.empty() && debuggerRunning && debuggerRunning())
            messages_.ShowMessageBox(kMsgNextDebuggerStartI3701, kDetailNextDebuggerStart, {}, 0);
        if (updateDebugButton) updateDebugButton(choice.debugger);
    }
    choice.options = ItemText(kIdcDebuggerOptions);
    choice.symReset = IsButtonChecked(kIdcSymReset) == 1;
    choice.cpuReset = IsButtonChecked(kIdcCpuReset) == 1;
    choice.targetText = ItemText(kIdcDebugTarget);
    choice.targetIndex = ui::ControlSelection(Item(kIdcDebugTarget));
    choice.multiLoad = IsButtonChecked(kIdcMultiLoad) == 1;
    // With the box off the load list stays empty, even if rows are still checked. With it on,
    // checked rows 0 and 2 give the project files of group entries 0 and 2.
    if (choice.multiLoad)
        for (int i = 0; i < loadList_->count() && i < static_cast<int>(kept_.group.size()); ++i)
            if (loadList_->GetCheck(i) == 1)
                choice.loadList.push_back(kept_.group[static_cast<size_t>(i)].projectFile);
    // Gets the old values next to the new choice, and runs before the dialog is ended.
    CommitDebuggerSettings(kept_, choice, store_);
    EndDialog(ui::kIdOk);
}

} // namespace q3v::ide::build
