/*
 * Runs the assembler's option dialog, in which three pages edit one working option set that they
 * share through the sheet. RunAssemblerSheet decides between the whole project and a single source
 * and opens the sheet. The pages tie controls to option items in their constructors, fill them in
 * InitControls, and check and write them back in ApplyPage, where false stops the step. FinalStep
 * then carries the set into the sources' own sets where that applies, stores it with the plug-in
 * and writes the project file. The radio buttons and number fields rely on fixed orders and ranges
 * that filling and applying must both follow.
 */
#include "plugins/framework/windows/asm_sheet.h"

#include "plugins/framework/folder_services.h"
#include "plugins/framework/list_checks.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/raq3v0p/assembler_options.h"
#include "plugins/framework/windows/list_editor.h"
#include "plugins/framework/windows/res/asm_templates.h"
#include "ui/core/prompt.h"
#include "ui/qt/file_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <cstdlib>

namespace q3v::raq3v0p {

using plugin::Field;

namespace {

constexpr const char* kModule = "raq3v0p";

// The sheet's base is given this function, and FinalStep uses it for kItemRaOpt, so both get their
// words from the same builder.
std::string OptionWords(const plugin::COptionSet& set) {
    std::string text;
    BuildOptionText(set, text, " ");
    return text;
}

// The decimal value of an edit's text; nullopt when it is not a number.
std::optional<int> Decimal(const std::string& text) {
    // Nine digits at most keep the number within an int, so atoi cannot overflow: "999999999"
    // passes, ten digits do not. A sign or a blank is refused too.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::atoi(text.c_str());
}

} // namespace

// ---- the two questions ---------------------------------------------------------------------

COptionScopeDlg::COptionScopeDlg(std::string source, bool english, QWidget* parent)
    : plugin::SourceNameDlg(ScopeTemplate(english), kModule, std::move(source), kIdcScopeSource,
                            {}, {kIdcScopeAll}, parent) {}

// The two extra buttons close the box with their own ids, which ApplyToSourceSets turns into
// answers for all the sources.
CSourceApplyDlg::CSourceApplyDlg(std::string source, bool english, QWidget* parent)
    : plugin::SourceNameDlg(SourceApplyTemplate(english), kModule, std::move(source),
                            kIdcApplySource, {kIdYesToAll, kIdNoToAll}, {}, parent) {}

// ---- CAsmPage ------------------------------------------------------------------------------

CAsmPage::CAsmPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl)
    : plugin::OptionPage(sheet, index, tmpl), sheet_(sheet) {}

// Callers run this before they commit the field, so a path that is refused here does not get into
// the working set through them.
bool CAsmPage::EnsureOutput(int combo, bool is_folder) {
    const plugin::FolderRules rules; // the framework's question and failure messages
    return EnsureOutputFolder(combo, is_folder, rules.question_id, rules.failure_id,
                              sheet_.single_source());
}

// ---- CPage1 --------------------------------------------------------------------------------

CPage1::CPage1(CProp_sheet& sheet) : CAsmPage(sheet, 0, Page1Template(sheet.english())) {
    set_preview_id(kIdcPreview1);
    BindHistoryCombo(kIdcOutput, kItemO);
    BindHistoryCombo(kIdcErrorPath, kItemEPath);
    BindCheck(kIdcLocalSymbols, kItemG);
    BindCheck(kIdcSourceDebug, kItemGA);
    // The handler runs when the box changes, so the path controls below it are enabled or greyed
    // at once.
    BindCheck(kIdcErrorList, kItemE, [this] { EnableErrorGroup(); });
    BindCheck(kIdcCommon, kItemCommon);
    BindBrowseFolder(kIdcOutputBrowse, kIdcOutput, kItemO, 700);
    BindBrowseFolder(kIdcErrorBrowse, kIdcErrorPath, kItemEPath, 701);
}

void CPage1::EnableErrorGroup() {
    const bool on = IsButtonChecked(kIdcErrorList) != 0;
    for (const int id : {kIdcErrorLabel, kIdcErrorPath, kIdcErrorBrowse})
        EnableItem(id, on);
}

void CPage1::InitControls() {
    FillHistoryCombo(kIdcOutput, kItemO, 259);
    FillHistoryCombo(kIdcErrorPath, kItemEPath, 259);
    CheckButton(kIdcLocalSymbols, working().GetValue(kItemG) ? 1 : 0);
    CheckButton(kIdcSourceDebug, working().GetValue(kItemGA) ? 1 : 0);
    CheckButton(kIdcErrorList, working().GetValue(kItemE) ? 1 : 0);
    CheckButton(kIdcCommon, working().GetValue(kItemCommon) ? 1 : 0);
    // This has to come after the box is set, because the state is read from the box on screen and
    // not from the working set.
    EnableErrorGroup();
}

// The label depends on the scope the sheet was opened with, and both path fields on the page get
// the same one.
void CPage1::ShowPage() {
    const std::string label = text().OutputLabel(asm_sheet().context().scope);
    ui::Dialog::SetItemText(kIdcOutputLabel, label);
    ui::Dialog::SetItemText(kIdcErrorLabel, label);
}

bool CPage1::ApplyPage() {
    CProp_sheet& sheet = asm_sheet();
    // For a single source a question comes first, and any answer but OK leaves the page before an
    // item has been written.
    if (sheet.single_source()) {
        COptionScopeDlg scope(Field(sheet.context().currentSource), sheet.english(), this);
        if (scope.DoModal() != ui::kIdOk)
            return false;
    }
    // The flag is negated because the field names a folder for the whole project but may name a
    // file for a single source.
    if (!EnsureOutput(kIdcOutput, !sheet.single_source()))
        return false;
    CommitHistoryCombo(kIdcOutput, kItemO);
    working().SetValue(kItemG, IsButtonChecked(kIdcLocalSymbols) ? 1 : 0);
    working().SetValue(kItemGA, IsButtonChecked(kIdcSourceDebug) ? 1 : 0);
    // A refusal at this point leaves the output path and the two checks above already written in
    // the working set; the items below keep their values.
    if (!EnsureOutput(kIdcErrorPath, !sheet.single_source()))
        return false;
    CommitHistoryCombo(kIdcErrorPath, kItemEPath);
    working().SetValue(kItemE, IsButtonChecked(kIdcErrorList) ? 1 : 0);
    working().SetValue(kItemCommon, IsButtonChecked(kIdcCommon) ? 1 : 0);
    return true;
}

// ---- CPage2 --------------------------------------------------------------------------------

namespace {

// One row for each number on the second page. The range low to high is what ApplyPage accepts,
// fallback is what it stores for an empty edit, and the two text ids fill in the refusal message.
struct NumberField {
    int edit, spin, item, low, high, fallback, name_id, range_id;
    bool zero_too; // 0 passes besides the range
};

// With these rows 132 columns pass and 71 do not; lines may be 0 or 20 to 32767, so 10 is refused.
// The tab row needs no zero_too, as its range already begins at 0.
const NumberField kNumbers[] = {
    {kIdcColumns, kIdcColumnsSpin, kItemLW, 72, 2046, 132, 810, 800, false},
    {kIdcLines, kIdcLinesSpin, kItemLL, 20, 32767, 66, 811, 801, true},
    {kIdcTab, kIdcTabSpin, kItemLT, 0, 8, 8, 812, 802, false},
};

} // namespace

CPage2::CPage2(CProp_sheet& sheet) : CAsmPage(sheet, 1, Page2Template(sheet.english())) {
    set_preview_id(kIdcPreview2);
    BindHistoryCombo(kIdcPrintPath, kItemPPath);
    BindHistoryCombo(kIdcHeader, kItemLH);
    BindCheck(kIdcPrint, kItemP, [this] { EnablePrintGroup(); });
    BindCheck(kIdcAssembleList, kItemKA);
    BindCheck(kIdcSymbolList, kItemKS);
    BindCheck(kIdcCrossList, kItemKX);
    BindCheck(kIdcFormFeed, kItemLF);
    BindBrowseFolder(kIdcPrintBrowse, kIdcPrintPath, kItemPPath, 702);
    for (const NumberField& f : kNumbers) {
        OnNotify(f.edit, ui::kEnChange, [this, f] { NumberChanged(f.edit, f.item); });
        if (auto* spin = ItemAs<QSpinBox>(f.spin)) {
            // Only the arrows: the number is the edit's beside it.
            if (auto* text = spin->findChild<QLineEdit*>())
                text->setVisible(false);
            // The edit is written first because NumberChanged takes the number from the edit and
            // not from the spin box.
            connect(spin, &QSpinBox::valueChanged, this, [this, f](int v) {
                ui::Dialog::SetItemText(f.edit, std::to_string(v));
                NumberChanged(f.edit, f.item);
            });
        }
    }
}

// The range is not checked while the user types, since a valid number passes through shorter ones:
// 132 begins as 1 and 13, both below 72. ApplyPage does the checking. An empty edit counts as the
// item's default here.
void CPage2::NumberChanged(int edit, int item) {
    // InitControls sets this flag while it fills the edits, so loading a page does not count as a
    // change by the user.
    if (writing_)
        return;
    const std::string t = ItemText(edit);
    working().SetValue(item, t.empty() ? working().GetDefault(item) : std::atoi(t.c_str()));
    Changed();
}

void CPage2::EnablePrintGroup() {
    const bool on = IsButtonChecked(kIdcPrint) != 0;
    // Labels, edits and arrows are listed one by one, so a control added to this group has to be
    // added here too, or it stays active when printing is off.
    for (const int id : {kIdcPrintLabel, kIdcPrintPath, kIdcPrintBrowse, kIdcAssembleList,
                         kIdcSymbolList, kIdcCrossList, kIdcFormFeed, kIdcColumns, kIdcLines,
                         kIdcTab, kIdcHeader, kIdcColumnsLabel, kIdcLinesLabel, kIdcTabLabel,
                         kIdcHeaderLabel, kIdcColumnsSpin, kIdcLinesSpin, kIdcTabSpin})
        EnableItem(id, on);
}

void CPage2::InitControls() {
    FillHistoryCombo(kIdcPrintPath, kItemPPath, 259);
    FillHistoryCombo(kIdcHeader, kItemLH, 60);
    CheckButton(kIdcPrint, working().GetValue(kItemP) ? 1 : 0);
    CheckButton(kIdcAssembleList, working().GetValue(kItemKA) ? 1 : 0);
    CheckButton(kIdcSymbolList, working().GetValue(kItemKS) ? 1 : 0);
    CheckButton(kIdcCrossList, working().GetValue(kItemKX) ? 1 : 0);
    CheckButton(kIdcFormFeed, working().GetValue(kItemLF) ? 1 : 0);
    writing_ = true;
    for (const NumberField& f : kNumbers) {
        ui::Dialog::SetItemText(f.edit, std::to_string(working().GetValue(f.item)));
        if (auto* spin = ItemAs<QSpinBox>(f.spin)) {
            // Two guards are needed: writing_ holds back the edits' handlers, and the blocker
            // stops valueChanged, which would otherwise write the spin box's number back into the
            // edit.
            const QSignalBlocker block(spin);
            // The range goes in before the value because a QSpinBox clamps to its current range, 0
            // to 99 at first, and would turn 132 into 99. It knows one unbroken range only, so for
            // the lines the arrows also reach 1 to 19, which ApplyPage turns down.
            spin->setRange(f.zero_too ? 0 : f.low, f.high);
            spin->setValue(working().GetValue(f.item));
        }
    }
    writing_ = false;
    EnablePrintGroup();
}

void CPage2::ShowPage() {
    ui::Dialog::SetItemText(kIdcPrintLabel, text().OutputLabel(asm_sheet().context().scope));
}

// The print path is settled first and the header last, so a number refused in between leaves the
// header's item as it was.
bool CPage2::ApplyPage() {
    if (!EnsureOutput(kIdcPrintPath, !asm_sheet().single_source()))
        return false;
    CommitHistoryCombo(kIdcPrintPath, kItemPPath);
    working().SetValue(kItemP, IsButtonChecked(kIdcPrint) ? 1 : 0);
    working().SetValue(kItemKA, IsButtonChecked(kIdcAssembleList) ? 1 : 0);
    working().SetValue(kItemKS, IsButtonChecked(kIdcSymbolList) ? 1 : 0);
    working().SetValue(kItemKX, IsButtonChecked(kIdcCrossList) ? 1 : 0);
    working().SetValue(kItemLF, IsButtonChecked(kIdcFormFeed) ? 1 : 0);
    for (const NumberField& f : kNumbers) {
        const std::string t = ItemText(f.edit);
        // An empty edit is no error; it stands for the row's fallback, 132 for the columns.
        int value = f.fallback;
        if (!t.empty()) {
            const std::optional<int> v = Decimal(t);
            // Text that is no number and a number outside the range are treated alike: "12a" and
            // "71" both bring up the message for the columns.
            const bool ok = v && ((*v >= f.low && *v <= f.high) || (f.zero_too && *v == 0));
            if (!ok) {
                Message(605, {text().LoadResString(f.name_id), text().LoadResString(f.range_id)});
                // The edit gets the focus with its text selected, so the user can type over the
                // refused number.
                FocusEditSelectAll(f.edit);
                return false;
            }
            value = *v;
        }
        working().SetValue(f.item, value);
    }
    CommitHistoryCombo(kIdcHeader, kItemLH);
    return true;
}

// ---- COthers -------------------------------------------------------------------------------

COthers::COthers(CProp_sheet& sheet)
    : CAsmPage(sheet, 2, OthersTemplate(sheet.series_index(), sheet.english())) {
    set_preview_id(kIdcPreview3);
    BindHistoryCombo(kIdcInclude, kItemI);
    BindHistoryCombo(kIdcTemp, kItemT);
    BindHistoryCombo(kIdcSymbols, kItemD);
    BindHistoryCombo(kIdcEtc, kItemEtcetera);
    BindHistoryCombo(
        kIdcParameterFile, kItemParameterFile,
        [this] {
            // The flag remembers that saving is off, so InitControls can grey the button again
            // whenever it fills the page.
            save_disabled_ = true;
            EnableItem(kIdcSaveData, false);
            Changed();
        },
        [this] { UpdatePreview(); });
    BindCheck(kIdcSelf, kItemSelf);
    // The position in this array is the number stored in kItemZ. It must match the order of the
    // button ids, because InitControls and ApplyPage convert by adding and subtracting the first
    // id.
    const int kanji[] = {kIdcSjis, kIdcEuc, kIdcNoKanji};
    for (int i = 0; i < 3; ++i)
        OnNotify(kanji[i], ui::kBnClicked, [this, i] {
            // The choice is kept here as well, for ApplyPage to use if no button of the group
            // reports itself as checked.
            kanji_ = i;
            working().SetValue(kItemZ, i);
            Changed();
        });
    // The same scheme serves kItemCS, whose buttons are filled and read back only for the
    // kSeriesCS series.
    const int sfr[] = {kIdcCs0, kIdcCs15, kIdcCsAuto};
    for (int i = 0; i < 3; ++i)
        OnNotify(sfr[i], ui::kBnClicked, [this, i] {
            sfr_ = i;
            working().SetValue(kItemCS, i);
            Changed();
        });
    BindSwitchCheck(kIdcCommandFile);
    BindBrowseFolder(kIdcTempBrowse, kIdcTemp, kItemT, 704);
    OnNotify(kIdcParameterBrowse, ui::kBnClicked,
             [this] { BrowseParameterFile(kIdcParameterFile, kIdcParameterBrowse, 710); });
    OnNotify(kIdcIncludeEdit, ui::kBnClicked, [this] { EditList(kIdcInclude, kItemI); });
    OnNotify(kIdcSymbolsEdit, ui::kBnClicked, [this] { EditList(kIdcSymbols, kItemD); });
    OnNotify(kIdcReset, ui::kBnClicked, [this] { OnReset(); });
    OnNotify(kIdcReadData, ui::kBnClicked, [this] { ReadOptionData(); });
    OnNotify(kIdcSaveData, ui::kBnClicked, [this] { SaveOptionData(); });
}

void COthers::InitControls() {
    FillHistoryCombo(kIdcInclude, kItemI, 16640);
    FillHistoryCombo(kIdcTemp, kItemT, 259);
    FillHistoryCombo(kIdcSymbols, kItemD, 259);
    FillHistoryCombo(kIdcParameterFile, kItemParameterFile, 260);
    FillHistoryCombo(kIdcEtc, kItemEtcetera, 259);
    const int z = working().GetValue(kItemZ);
    // A stored number other than 1 or 2 selects button 0, so the id worked out below stays inside
    // the group even for 7.
    kanji_ = z == 1 || z == 2 ? z : 0;
    CheckRadioButton(kIdcSjis, kIdcNoKanji, kIdcSjis + kanji_);
    const CProp_sheet& sheet = asm_sheet();
    if (sheet.series_index() == kSeriesCS) {
        const int cs = working().GetValue(kItemCS);
        // Here the middle button is the fallback: 0 and 2 are kept, and 5 becomes 1.
        sfr_ = cs == 0 || cs == 2 ? cs : 1;
        CheckRadioButton(kIdcCs0, kIdcCsAuto, kIdcCs0 + sfr_);
    }
    if (sheet.series_index() == kSeriesSelf)
        CheckButton(kIdcSelf, working().GetValue(kItemSelf) ? 1 : 0);
    ShowItem(kIdcDeleteSource, false);
    // The command file switch is not offered for a single source, and ApplyPage skips it under the
    // same condition.
    if (sheet.single_source())
        EnableItem(kIdcCommandFile, false);
    else
        CheckButton(kIdcCommandFile, sheet.switch_value());
    if (save_disabled_)
        EnableItem(kIdcSaveData, false);
}

void COthers::OnReset() {
    SetModified(true);
    // The reset covers the shared working set, so items of the other pages change as well, and it
    // is given the debug flag of the current mode. ShowAgain follows because the controls still
    // hold the old values.
    working().Reset(asm_sheet().debug_flag());
    ShowAgain();
}

void COthers::EditList(int combo, int item) {
    // Only the include list is edited as folders, with a limit of 64; the symbols are plain texts
    // with a limit of 30.
    const bool folders = item == kItemI;
    plugin::ListEditorRules rules;
    rules.folders = folders;
    rules.limit = folders ? 64 : 30;
    plugin::COptionListDlg dlg(OptionListTemplate(asm_sheet().english()),
                               AddOptionTemplate(asm_sheet().english()), rules, text(),
                               asm_sheet().project_dir(), ItemText(combo), this);
    if (dlg.DoModal() != ui::kIdOk)
        return;
    // The list goes to both places: ApplyPage later reads the combo's text, while the option words
    // are built from the working set.
    ui::Dialog::SetItemText(combo, dlg.list());
    working().SetItem(item, 0, dlg.list());
    Changed();
}

void COthers::ReadOptionData() {
    const std::string path =
        ChooseExistingFile(705, text().LoadResString(706), ui::kOfnHideReadOnly);
    if (path.empty())
        return;
    SetModified(true);
    // The namespace is spelled out to reach the free function; the bare name would find this
    // method first.
    raq3v0p::ReadOptionData(working(), path, asm_sheet().plugin().OptionDataSection());
    ShowAgain();
}

void COthers::SaveOptionData() {
    const std::string project = plugin::ProjectFileOf(asm_sheet().context());
    // The proposed name is the project's with another extension, so a project called "main" offers
    // "main.ora".
    const std::string proposed = plugin::GetFileBaseName(project) + ".ora";
    ui::FileDialog dlg(false, "ora", proposed, ui::kOfnHideReadOnly | ui::kOfnOverwritePrompt,
                       text().LoadResString(707), this);
    dlg.setWindowTitle(QString::fromStdString(text().LoadResString(708)));
    if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty())
        return;
    const std::string path = dlg.Paths().front();
    if (!raq3v0p::SaveOptionData(working(), path, asm_sheet().plugin().OptionDataSection()))
        Message(1120, {path});
}

bool COthers::ApplyPage() {
    CProp_sheet& sheet = asm_sheet();
    // Shows the message, behind its prefix if the refusal has one, and returns false so that a
    // failed check can leave the page in one statement.
    const auto refuse = [this](const plugin::ListRefusal& r) {
        if (r.prefix)
            MessageAfter(*r.prefix, r.message_id);
        else
            Message(r.message_id);
        return false;
    };
    // Each list is checked before its combo is committed, so a refused list does not reach its
    // item from here, and the fields after it are left alone.
    if (auto r = plugin::CheckFolderList(ItemText(kIdcInclude), sheet.project_dir(), true))
        return refuse(*r);
    CommitHistoryCombo(kIdcInclude, kItemI);
    if (!EnsureOutput(kIdcTemp, true))
        return false;
    CommitHistoryCombo(kIdcTemp, kItemT);
    if (auto r = plugin::CheckSymbolList(ItemText(kIdcSymbols)))
        return refuse(*r);
    CommitHistoryCombo(kIdcSymbols, kItemD);
    const int kanji = GetCheckedRadioButton(kIdcSjis, kIdcNoKanji);
    // A result of 0 means no button is checked, and the remembered choice is stored. Otherwise the
    // distance from the first id is the number, so the third button gives 2.
    working().SetValue(kItemZ, kanji ? kanji - kIdcSjis : kanji_);
    // The conditions on the series match those in InitControls: a control that was not filled for
    // this series must not overwrite its item.
    if (sheet.series_index() == kSeriesCS) {
        const int cs = GetCheckedRadioButton(kIdcCs0, kIdcCsAuto);
        working().SetValue(kItemCS, cs ? cs - kIdcCs0 : sfr_);
    }
    if (sheet.series_index() == kSeriesSelf)
        working().SetValue(kItemSelf, IsButtonChecked(kIdcSelf) ? 1 : 0);
    if (!sheet.single_source())
        sheet.set_switch_value(IsButtonChecked(kIdcCommandFile) ? 1 : 0);
    if (!ApplyParameterFile(kIdcParameterFile, kItemParameterFile, 709, 601))
        return false;
    CommitHistoryCombo(kIdcEtc, kItemEtcetera);
    return true;
}

// ---- CProp_sheet ---------------------------------------------------------------------------

CProp_sheet::CProp_sheet(AssemblerPlugin& plugin, const QvToolContext& ctx, bool single_source,
                         QWidget* parent)
    : plugin::OptionSheet(kSheetId, plugin.caption(), kModule, *plugin.mutable_working(),
                          plugin.text(), Field(ctx.projectDir), OptionWords, parent),
      plugin_(plugin), ctx_(ctx), single_(single_source), page1_(*this), page2_(*this),
      others_(*this) {
    // The switch lives in the module and not in the option set, so the sheet is given its present
    // value and its address, and FinalStep commits it separately.
    SetSwitch(plugin.module().switch_value, &plugin.module().switch_value);
    // The pages are added in the order of the indexes they passed to their base, 0, 1 and 2.
    AddOptionPage(&page1_);
    AddOptionPage(&page2_);
    AddOptionPage(&others_);
}

CProp_sheet::~CProp_sheet() = default;

int CProp_sheet::debug_flag() const {
    return plugin_.modes().CurrentDebugFlag();
}

// Supplies the two callbacks and leaves the walk over the sources to CarryIntoSourceSets: one asks
// about a source by name, the other reports limits met there.
void CProp_sheet::ApplyToSourceSets(bool show_limits) {
    plugin::SourcePropagation how;
    how.ask = [this](const std::string& source) {
        CSourceApplyDlg ask(source, english(), this);
        switch (ask.DoModal()) {
        case kIdNoToAll:
            return plugin::SourceAnswer::no_to_all;
        case kIdYesToAll:
            return plugin::SourceAnswer::yes_to_all;
        case ui::kIdOk:
            return plugin::SourceAnswer::yes;
        // Any other way of closing the box, such as Cancel, is a no for this source alone, and the
        // questions go on.
        default:
            return plugin::SourceAnswer::no;
        }
    };
    how.report = [this, show_limits](const std::string& source, int result) {
        if (!show_limits || result == 0)
            return;
        const plugin::PluginText& t = text();
        // The result is a set of bits, so one source can bring up both messages: 3 shows 815 and
        // then 818, each followed by a box that names the source.
        for (const int bit : {1, 2}) {
            if (!(result & bit))
                continue;
            t.Prompt(bit == 1 ? 815 : 818, {}, ui::kMbOk | ui::kMbIconExclamation);
            std::string where = t.LoadResString(820) + "\n\n" + source;
            // Outside English one more text follows the source's name; the English box ends with
            // the name.
            if (!english())
                where += "\n\n" + t.LoadResString(821);
            t.PromptText(820, where, ui::kMbOk | ui::kMbIconExclamation);
        }
    };
    plugin::CarryIntoSourceSets(plugin_.mutable_sets(), plugin::SourcesOf(ctx_), working(), how);
}

bool CProp_sheet::FinalStep(plugin::OptionPage& page) {
    plugin::COptionSet& work = working();
    if (!single_) {
        // Limits are reported only when the sheet finishes from the third page; from the others
        // the sets are carried over silently.
        ApplyToSourceSets(&page == &others_);
        // The derived text of the whole set, after every page has written its items.
        work.PushItem(kItemRaOpt, OptionWords(work));
    }
    CommitSwitch();
    plugin_.mutable_sets().Store(work);
    const std::string project = plugin::ProjectFileOf(ctx_);
    plugin::ProjectText file;
    // The return value does not depend on the file: the plug-in's sets already hold the change
    // when the project cannot be loaded or written.
    if (file.Load(project) && work.Save(file))
        file.Save(project);
    return true;
}

// Gives 1 after OK, 0 after any other end of the dialog and -1 when it cannot be opened at all.
int32_t RunAssemblerSheet(AssemblerPlugin& plugin, QvToolContext* ctx) {
    // Both are needed before the sheet is built, since widgets require a QApplication and the
    // sheet's constructor dereferences the working set.
    if (!QApplication::instance() || !plugin.mutable_working())
        return -1;
    // Both conditions must hold: with scope 0, or a current source that is not an assembler file,
    // the sheet edits the options of the whole project.
    const bool single = ctx->scope != 0 && plugin::IsAsmSource(Field(ctx->currentSource));
    CProp_sheet sheet(plugin, *ctx, single, QApplication::activeWindow());
    return sheet.DoModal() == ui::kIdOk ? 1 : 0;
}

} // namespace q3v::raq3v0p
