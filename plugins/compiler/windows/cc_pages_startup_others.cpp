/*
 * Connects the controls of two option pages to the sheet's shared edit copy and shows that copy
 * back in them. The constructors register handlers; a handler changes the edit or a history slot,
 * then UpdatePage computes a PageState and hands it to ShowState. On the Others page,
 * UpdatePage(0) leaves the history combos alone while UpdatePage(1) rewrites them from the slots,
 * so code that changes slot texts itself has to pass 1. Reset and reading an option file alter the
 * edit copy; saving one writes that copy to a file the user names.
 */
#include "plugins/compiler/windows/cc_pages_startup_others.h"

#include "plugins/compiler/options/cc_storage.h"
#include "plugins/compiler/res/command_strings.h"
#include "plugins/compiler/windows/cc_list_rules.h"
#include "plugins/compiler/windows/res/cc_sheet_strings.h"
#include "plugins/compiler/windows/res/cc_templates_startup_others.h"
#include "plugins/framework/path_services.h"
#include "ui/core/prompt.h"
#include "ui/qt/file_dialog.h"

#include <QComboBox>
#include <QLineEdit>

namespace q3v::ccq3v0p {
namespace {

// The slots of the Others page's history combo boxes.
constexpr int kSlotTemp = 9, kSlotParameter = 10, kSlotOther = 11, kSlotFuncInfo = 12;
constexpr int kOthersCombos[] = {kIdcTempFolder, kIdcParameterFile, kIdcFuncInfo, kIdcOtherOptions};

} // namespace

// ---- CCPageOthers --------------------------------------------------------------------------

CCPageOthers::CCPageOthers(CProparty_Hq& sheet)
    : CCPageBase(sheet, 7, OthersTemplate(sheet.english())) {
    set_reload_on_show(true);
    OnOptionCheck(kVerbose, kIdcVerbose);
    OnOptionCheck(kCommandFile, kIdcCommandFileBox);
    OnNumberEdit(kWarninglevel, kIdcWarningLevel);
    // The arrows run from 0 to 2 and the field takes one character, so a 3 can still be typed and
    // is stored until the apply refuses it.
    BindNumberSpin(kIdcWarningLevel, kIdcWarningSpin, kWarninglevel, 2, 1);
    BindSlotCombo(kSlotTemp, kIdcTempFolder);
    BindSlotCombo(kSlotParameter, kIdcParameterFile);
    BindSlotCombo(kSlotFuncInfo, kIdcFuncInfo);
    BindSlotCombo(kSlotOther, kIdcOtherOptions);
    BindSlotBrowse(kSlotTemp, kIdcTempBrowse, kTitleTempFolder);
    BindSlotFileBrowse(kSlotParameter, kIdcParameterBrowse, kTitleParameterFile,
                       kFilterParameterFile);
    BindSlotFileBrowse(kSlotFuncInfo, kIdcFuncInfoBrowse, kTitleFuncInfoFile, kFilterFuncInfoFile);
    OnNotify(kIdcReset, ui::kBnClicked, [this] { ResetOptions(); });
    OnNotify(kIdcReadOptionFile, ui::kBnClicked, [this] { ReadOptionFile(); });
    OnNotify(kIdcSaveOptionFile, ui::kBnClicked, [this] { SaveOptionFile(); });
}

bool CCPageOthers::OnInitDialog() {
    for (int id : kOthersCombos)
        if (auto* box = ItemAs<QComboBox>(id); box && box->lineEdit())
            box->lineEdit()->setMaxLength(259);
    return CCPageBase::OnInitDialog();
}

PageState CCPageOthers::ComputeState() const {
    const auto view = [this](int slot) {
        const HistorySlot& s = state().history_slots[slot];
        return HistoryView{s.text, s.history};
    };
    const OthersView others{view(kSlotTemp), view(kSlotParameter), view(kSlotFuncInfo),
                            view(kSlotOther), state().modified};
    return OthersState(edit(), others, cc_sheet().page_facts(), CommandLine());
}

void CCPageOthers::UpdatePage(int reload) {
    PageState s = ComputeState();
    // ShowState clears and refills an editable combo, which would disturb text that is being
    // typed. Without a reload the four combos are therefore taken out of the state, while the
    // other controls still follow.
    if (!reload)
        for (int id : kOthersCombos)
            s.erase(id);
    // Setting the field from here is not a user change.
    state().user_input = false;
    ShowState(s);
    state().user_input = true;
}

void CCPageOthers::ResetOptions() {
    SetPageModified();
    ResetKeepingCommandFile(edit());
    // The texts go; what was offered before stays in the drop-down lists.
    for (HistorySlot& slot : state().history_slots)
        slot.text.clear();
    // The reload is needed here: with 0 the combos would go on showing the texts whose slots were
    // just cleared.
    UpdatePage(1);
}

void CCPageOthers::ReadOptionFile() {
    // Even a cancelled or refused read counts as a change: the save button waits for an apply.
    SetPageModified();
    UpdatePage(0);
    const bool english = cc_sheet().english();
    std::string path;
    for (;;) {
        ui::FileDialog dlg(true, "", "", ui::kOfnHideReadOnly,
                           SheetText(kFilterReadOptionFile, english), this);
        dlg.setWindowTitle(QString::fromStdString(SheetText(kTitleReadOptionFile, english)));
        if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty()) return;
        path = dlg.Paths().front();
        // A path of another kind opens a fresh dialog, so the loop ends with a usable file or with
        // a cancel.
        if (plugin::GetPathKind(path) == 1) break;
    }
    if (!ReadOptionDataInto(edit(), path, cc_sheet().OptionFileSection(),
                            cc_sheet().plugin().text()))
        return;
    // The read fills the option set, but the combos show the slots. The slots have to be filled
    // from the set before the reload below, or the old texts would stay in view.
    FillHistorySlots(state());
    UpdatePage(1);
}

void CCPageOthers::SaveOptionFile() {
    const bool english = cc_sheet().english();
    ui::FileDialog dlg(false, "occ", "", ui::kOfnHideReadOnly | ui::kOfnOverwritePrompt,
                       SheetText(kFilterSaveOptionFile, english), this);
    dlg.setWindowTitle(QString::fromStdString(SheetText(kTitleSaveOptionFile, english)));
    if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty()) return;
    const std::string path = dlg.Paths().front();
    if (!WriteOptionFile(edit(), path, cc_sheet().OptionFileSection()))
        cc_sheet().plugin().text().Prompt(kMsgCannotWrite, {path},
                                          ui::kMbOk | ui::kMbIconExclamation);
}

// ---- CCPageStartupRoutine ------------------------------------------------------------------

CCPageStartupRoutine::CCPageStartupRoutine(CProparty_Hq& sheet)
    : CCPageBase(sheet, 8, StartupRoutineTemplate(sheet.english())) {
    const std::pair<int, int> checks[] = {
        {kStartupchk, kIdcUseStartup}, {kFixation, kIdcFixedArea},
        {kLibrarychk, kIdcUseLibrary}, {kFloatingpoint, kIdcFloatPrintf},
        {kMuleDivu, kIdcNoMulDiv},     {kMuldivunit, kIdcMulDivUnit}};
    for (const auto& [item, box] : checks)
        OnOptionCheck(item, box);
    // The three radio buttons share one option; each click stores the code that belongs to its
    // control, for example 1306 for the boot object.
    for (int id : {kIdcObjectNormal, kIdcObjectBoot, kIdcObjectFlash})
        OnOptionRadio(kObjectsel, id);
}

PageState CCPageStartupRoutine::ComputeState() const {
    return StartupRoutineState(edit(), cc_sheet().page_facts(), CommandLine());
}

void CCPageStartupRoutine::UpdatePage(int) {
    // The page keeps the object selection in line with -zf.
    AlignObjectSelection(edit());
    // Computed after the alignment above, because the state and its command line are read from the
    // edit. The other order would show the selection as it was before.
    const PageState s = ComputeState();
    // ShowState skips an empty text in a plain field, so a library list that has become empty
    // would leave the old names standing; the field is therefore written once more below.
    ShowState(s);
    // An empty list is shown too.
    SetItemText(kIdcLibraryNames, s.at(kIdcLibraryNames).text);
}

} // namespace q3v::ccq3v0p
