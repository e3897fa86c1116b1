/*
 * Runs the structured assembler's option sheet, from opening it to storing the options. RunStSheet
 * creates the sheet, whose two pages fill their controls from a shared working option set and
 * write edits back to it as the user makes them. On apply, each page checks its fields and commits
 * them, and the final step offers a project-wide change to sources with their own options before
 * everything is stored. The smaller dialogs return their results to the page that opened them, not
 * to the stored options.
 */
#include "plugins/structured/windows/st_sheet.h"

#include "plugins/framework/history_list.h"
#include "plugins/framework/list_checks.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/tool_services.h"
#include "plugins/structured/res/strings.h"
#include "plugins/structured/st_options.h"
#include "plugins/structured/st_rule.h"
#include "plugins/structured/windows/res/st_templates.h"
#include "ui/core/prompt.h"
#include "ui/qt/file_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <cstdlib>

namespace q3v::stq3v0p {

using plugin::Field;

namespace {

constexpr const char* kModule = "stq3v0p";
// Shared by the length limit of combo boxes, the folder length check and the entry box of the list
// editor, so what can be typed agrees with what is checked.
constexpr int kEntryLength = 259;

// Handed to the sheet's base class as the function that turns an option set into its command line
// words, with a blank between them.
std::string OptionWords(const plugin::COptionSet& set) {
    std::string text;
    BuildStOptionText(set, text, " ");
    return text;
}

// Pairs each refusal of the framework's list checks with this plugin's message. The list editor
// and the second page's final check both use it, so a fault reads the same in either place.
plugin::ListMessages StListMessages() {
    plugin::ListMessages m;
    m.missing = kMsgPathMissing;
    m.duplicate = kMsgPathTwice;
    m.too_long = kMsgPathTooLong;
    m.too_many = kMsgTooManyPaths;
    m.symbol_twice = kMsgSymbolTwice;
    m.name_too_long = kMsgSymbolTooLong;
    m.too_many_symbols = kMsgTooManySymbols;
    m.symbol_blank = kMsgSymbolBlank;
    return m;
}

// The counterpart of StListMessages for sizes; the editor and the final check share it, so a list
// accepted by one is measured by the same limits in the other.
plugin::ListLimits StListLimits() {
    plugin::ListLimits l;
    l.folders = kMaxIncludeFolders;
    l.folder_length = kEntryLength;
    l.symbols = kMaxSymbols;
    l.symbol_length = 31;
    return l;
}

// The word-symbol character: a letter, "?", "@" or "_". A byte above 127 (a half-width
// kana of the source's code) is refused too: the preprocessor does not take it.
bool WordSymbolCharacter(unsigned char c) {
    // The ranges are written out instead of calling isalpha, so the result does not depend on the
    // locale.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '?' || c == '@' || c == '_';
}

// One tab count: its edit and spin, the option item it is stored in, the lowest and highest value
// allowed, both included, and the strings that name the field and its range in the error message.
struct TabField {
    int edit, spin, item, low, high, name_id, range_id;
};

// The ranges are staggered because the counts must strictly rise: 0, 1, 2 is the lowest valid set
// and 97, 98, 99 the highest. The order of the rows matters too, since CPage1::ApplyPage compares
// the values by position.
const TabField kTabs[] = {
    {kIdcTabI, kIdcTabISpin, kWTI, 0, 97, kStrInstructionTabs, kStrInstructionRange},
    {kIdcTabO, kIdcTabOSpin, kWTO, 1, 98, kStrOperandTabs, kStrOperandRange},
    {kIdcTabC, kIdcTabCSpin, kWTC, 2, 99, kStrCommentTabs, kStrCommentRange},
};

} // namespace

// ---- the two questions ---------------------------------------------------------------------

CSourceConfirmDlg::CSourceConfirmDlg(std::string source, bool english, QWidget* parent)
    : plugin::SourceNameDlg(ConfirmTemplate(english), kModule, std::move(source),
                            kIdcConfirmSource, {}, {}, parent) {}

// The two "all" ids are passed as additional answers beside the usual ones; CarryIntoSources tells
// them apart by the dialog's result.
CPropagateDlg::CPropagateDlg(std::string source, bool english, QWidget* parent)
    : plugin::SourceNameDlg(PropagateTemplate(english), kModule, std::move(source),
                            kIdcPropagateSource, {kIdYesToAll, kIdNoToAll}, {}, parent) {}

// ---- CAsmOptionDlg -------------------------------------------------------------------------

CAsmOptionDlg::CAsmOptionDlg(CPage1& page, bool english, QWidget* parent)
    : ui::Dialog(AsmOptionsTemplate(english), parent), page_(page) {
    plugin::MarkModuleWindow(this, kModule);
    OnNotify(kIdcAsmCommon, ui::kBnClicked, [this] { Refresh(); });
    OnNotify(kIdcAsmOut, ui::kCbnEditChange, [this] { Refresh(); });
    // The picked entry is copied into the edit before the refresh, because the preview is built
    // from the item's text. An index of -1 means nothing is picked, and the text stays as it is.
    OnNotify(kIdcAsmOut, ui::kCbnSelChange, [this] {
        if (auto* box = ItemAs<QComboBox>(kIdcAsmOut); box && box->currentIndex() >= 0)
            box->setEditText(box->currentText());
        Refresh();
    });
}

// With the box checked and common words "-w", OnInitDialog has stored "-w " and this adds one more
// blank, so an edit of "-x" gives "-w  -x". Unchecked, or with no common words, the result is just
// "-x".
std::string CAsmOptionDlg::Preview() const {
    // The assembler's words, when there are any, end with two blanks.
    const bool common = IsButtonChecked(kIdcAsmCommon) && !common_.empty();
    return (common ? common_ + " " : std::string()) + ItemText(kIdcAsmOut);
}

void CAsmOptionDlg::Refresh() {
    ui::Dialog::SetItemText(kIdcAsmPreview, Preview());
}

// Setting the text from code is followed by the same command as typing, so the handler bound in
// the constructor updates the preview. Refresh calls the base version directly and so does not
// come through here.
bool CAsmOptionDlg::SetItemText(int id, const std::string& text) {
    if (!ui::Dialog::SetItemText(id, text))
        return false;
    if (id == kIdcAsmOut)
        OnCommand(id, ui::kCbnEditChange);
    return true;
}

// Does for the check box what SetItemText does for the edit: the click handler runs after a change
// made from code.
bool CAsmOptionDlg::SetCheck(int id, int state) {
    if (!ui::Dialog::SetCheck(id, state))
        return false;
    if (id == kIdcAsmCommon)
        OnCommand(id, ui::kBnClicked);
    return true;
}

bool CAsmOptionDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    CheckButton(kIdcAsmCommon, page_.use_common ? 1 : 0);
    if (auto* box = ItemAs<QComboBox>(kIdcAsmOut)) {
        // Clearing and filling the box would otherwise emit change signals while it is only half
        // filled.
        const QSignalBlocker block(box);
        if (box->lineEdit())
            box->lineEdit()->setMaxLength(260);
        box->clear();
        for (const std::string& e : page_.output_history())
            box->addItem(QString::fromStdString(e));
        // Selecting an entry replaces the edit text, so this has to come before the page's current
        // text is set.
        if (box->count() > 0)
            box->setCurrentIndex(0);
        // What the page holds since the dialog last closed with OK.
        box->setEditText(QString::fromStdString(page_.current_output));
    }
    const CProp_sheet& sheet = page_.st_sheet();
    const auto word = plugin::SeriesWordOf(Field(sheet.context().series));
    if (!word)
        return true;
    plugin::ProjectText file;
    // If the project file does not load or holds no common options, common_ stays empty and the
    // preview leaves them out even when the box is checked.
    if (file.Load(plugin::ProjectFileOf(sheet.context())))
        if (const auto v = AssemblerCommonOptions(file, *word, sheet.plugin().modes().current());
            v && !v->empty())
            common_ = *v + " ";
    Refresh();
    return true;
}

// Writes to the page's members, not to the working set; CPage1::ApplyPage moves them on later.
// Leaving with Cancel skips this and keeps the page's earlier values.
void CAsmOptionDlg::OnOK() {
    page_.use_common = IsButtonChecked(kIdcAsmCommon) ? 1 : 0;
    page_.current_output = ItemText(kIdcAsmOut);
    page_.MarkChanged();
    EndDialog(ui::kIdOk);
}

// ---- CListEditDlg --------------------------------------------------------------------------

namespace {

// The flag switches the editor between folders and symbols and selects the matching maximum number
// of entries. The other settings are the same for both.
plugin::ListEditorRules ListRules(bool folders) {
    plugin::ListEditorRules rules;
    rules.folders = folders;
    rules.limit = folders ? kMaxIncludeFolders : kMaxSymbols;
    rules.folder_title_id = kStrIncludeTitle;
    rules.add_text_length = kEntryLength;
    rules.limits = StListLimits();
    rules.messages = StListMessages();
    return rules;
}

} // namespace

// The list travels as one string: the caller passes the combo's text in and, after OK, reads the
// edited string back through list().
CListEditDlg::CListEditDlg(CProp_sheet& sheet, bool folders, std::string list, QWidget* parent)
    : plugin::COptionListDlg(ListEditTemplate(sheet.english()), AddOptionTemplate(sheet.english()),
                             ListRules(folders), sheet.plugin().text(), sheet.project_dir(),
                             std::move(list), parent) {}

// ---- CStPage -------------------------------------------------------------------------------

CStPage::CStPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl)
    : plugin::OptionPage(sheet, index, tmpl), sheet_(sheet) {}

bool CStPage::EnsureOutput(int combo) {
    // For one source the last part may name the file itself.
    const bool source = sheet_.source_mode();
    return EnsureOutputFolder(combo, !source, kMsgCreateFolder, kMsgFolderFailed, source);
}

// Returns false in every case, so that ApplyPage can show the refusal and stop in one statement.
// When the refusal has a prefix, it is shown together with the message.
bool CStPage::Refuse(const plugin::ListRefusal& refusal) const {
    if (refusal.prefix)
        MessageAfter(*refusal.prefix, refusal.message_id);
    else
        Message(refusal.message_id);
    return false;
}

// ---- CPage1 --------------------------------------------------------------------------------

CPage1::CPage1(CProp_sheet& sheet) : CStPage(sheet, 0, OutputTemplate(sheet.english())) {
    set_preview_id(kIdcPreview1);
    BindHistoryCombo(kIdcO, kO);
    BindHistoryCombo(kIdcE, kE);
    // Text typed but not yet committed goes into entry 0 of the item when the list opens, so the
    // working set already holds it.
    OnNotify(kIdcE, ui::kCbnDropDown, [this] {
        working().SetItem(kE, 0, ItemText(kIdcE));
        Changed();
    });
    BindBrowseFolder(kIdcOBrowse, kIdcO, kO, kStrAsmPathTitle);
    BindBrowseFolder(kIdcEBrowse, kIdcE, kE, kStrErrorPathTitle);
    BindCheck(kIdcDebug, kGS);
    const int radios[] = {kIdcSjis, kIdcEuc, kIdcNoKanji};
    // The position in the array is the value stored for the option: 0 for SJIS, 1 for EUC, 2 for
    // none. kanji_ keeps it for ApplyPage, which does not read the buttons again.
    for (int i = 0; i < 3; ++i)
        OnNotify(radios[i], ui::kBnClicked, [this, i] {
            kanji_ = i;
            working().SetValue(kZ, i);
            Changed();
        });
    for (const TabField& f : kTabs) {
        OnNotify(f.edit, ui::kEnChange, [this, f] { TabChanged(f.edit, f.item); });
        if (auto* spin = ItemAs<QSpinBox>(f.spin)) {
            // Only the arrows: the number is the edit's beside it.
            if (auto* line = spin->findChild<QLineEdit*>())
                line->setVisible(false);
            // The arrows only change the edit's text. The number is always read from the edit, so
            // there is one place to look for it.
            connect(spin, &QSpinBox::valueChanged, this,
                    [this, f](int v) { SetItemText(f.edit, std::to_string(v)); });
        }
    }
    OnNotify(kIdcAsmOptions, ui::kBnClicked, [this] { OpenAsmOptions(); });
}

// Keeps the working set and preview in step with typing. An empty edit counts as the option's
// default. The range is not checked here, because a number may be half typed; ApplyPage does that.
void CPage1::TabChanged(int edit, int item) {
    if (setting_text_)
        return;
    const std::string t = ItemText(edit);
    working().SetValue(item, t.empty() ? working().GetDefault(item) : std::atoi(t.c_str()));
    Changed();
}

void CPage1::OpenAsmOptions() {
    CAsmOptionDlg dlg(*this, st_sheet().english(), this);
    dlg.DoModal();
}

// Brings the controls in line with the working set. It must be able to run repeatedly, so it
// clears or overwrites what an earlier fill left.
void CPage1::InitControls() {
    FillHistoryCombo(kIdcO, kO, kEntryLength);
    // Every fill writes the tab counts, so that a reset or a read option data file shows.
    setting_text_ = true;
    // While setting_text_ is true, TabChanged returns at once; otherwise writing the edits would
    // store the values again and report a change the user did not make.
    for (const TabField& f : kTabs) {
        if (auto* e = ItemAs<QLineEdit>(f.edit))
            e->setMaxLength(2);
        ui::Dialog::SetItemText(f.edit, std::to_string(working().GetValue(f.item)));
        if (auto* spin = ItemAs<QSpinBox>(f.spin)) {
            // The edit shows the stored number as it is, while the spin is clamped: a stored
            // operand count of 0 shows as 0 in the edit but sets the spin to 1. Without the
            // blocker, the spin's signal would write that 1 over the edit.
            const QSignalBlocker block(spin);
            spin->setRange(f.low, f.high);
            spin->setValue(std::clamp(working().GetValue(f.item), f.low, f.high));
        }
    }
    setting_text_ = false;
    CheckButton(kIdcDebug, working().GetValue(kGS) ? 1 : 0);
    const int z = working().GetValue(kZ);
    kanji_ = z;
    // A value other than 0 or 1 selects the third button, while kanji_ keeps the stored number
    // until the user clicks a radio.
    CheckRadioButton(kIdcSjis, kIdcNoKanji, z == 0 ? kIdcSjis : z == 1 ? kIdcEuc : kIdcNoKanji);
    for (const int id : {kIdcSjis, kIdcEuc, kIdcNoKanji})
        EnableItem(id, true);
    FillHistoryCombo(kIdcE, kE, kEntryLength);
    EnableItem(kIdcAsmOptions, true);
    // These three members are the page's own copy for the assembler options dialog, which reads
    // them when it opens and writes the first and last on OK. The front entry of the history is
    // taken as the current text.
    use_common = working().GetValue(kOutasmoptall);
    output_history_.clear();
    working().CopyItems(kOutasmopt, output_history_);
    current_output = output_history_.empty() ? std::string() : output_history_.front();
}

// A nonzero scope labels both outputs as files, and zero labels them as paths. The labels are set
// when the page is shown.
void CPage1::ShowPage() {
    const std::string label =
        text().LoadResString(st_sheet().context().scope != 0 ? kStrFileLabel : kStrPathLabel);
    ui::Dialog::SetItemText(kIdcOLabel, label);
    ui::Dialog::SetItemText(kIdcELabel, label);
}

// Returning false stops the apply. The confirmation for a single source comes first, so declining
// it leaves the working set and the output folders untouched.
bool CPage1::ApplyPage() {
    CProp_sheet& sheet = st_sheet();
    if (sheet.source_mode()) {
        CSourceConfirmDlg confirm(Field(sheet.context().currentSource), sheet.english(), this);
        if (confirm.DoModal() != ui::kIdOk)
            return false;
    }
    if (!EnsureOutput(kIdcO))
        return false;
    CommitHistoryCombo(kIdcO, kO);
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const TabField& f = kTabs[i];
        const std::string t = ItemText(f.edit);
        // Parsed as in TabChanged, so an empty edit again takes the default, which then passes
        // through the same range check.
        const int n = t.empty() ? working().GetDefault(f.item) : std::atoi(t.c_str());
        if (n < f.low || n > f.high) {
            Message(kMsgRange, {text().LoadResString(f.name_id), text().LoadResString(f.range_id)});
            FocusEditSelectAll(f.edit);
            return false;
        }
        working().SetValue(f.item, n);
        values[i] = n;
    }
    // Equal counts are refused as well: 8, 16, 24 passes, but 8, 16, 16 does not. This can only be
    // tested once all three have been read and are in range.
    if (!(values[0] < values[1] && values[1] < values[2])) {
        Message(kMsgTabOrder);
        return false;
    }
    working().SetValue(kGS, IsButtonChecked(kIdcDebug) ? 1 : 0);
    working().SetValue(kZ, kanji_);
    if (!EnsureOutput(kIdcE))
        return false;
    CommitHistoryCombo(kIdcE, kE);
    // Here the choices from the assembler options dialog reach the working set; until now they
    // were only in the page's members.
    working().SetValue(kOutasmoptall, use_common);
    UpdateFileHistoryList(output_history_, current_output, working(), kOutasmopt);
    return true;
}

// ---- CPage2 --------------------------------------------------------------------------------

CPage2::CPage2(CProp_sheet& sheet) : CStPage(sheet, 1, OthersTemplate(sheet.english())) {
    set_preview_id(kIdcPreview2);
    BindHistoryCombo(kIdcInclude, kI);
    BindHistoryCombo(kIdcSC, kSC);
    BindHistoryCombo(kIdcSymbols, kD);
    BindHistoryCombo(kIdcEtc, kEtcetera);
    // Of the two handlers, the first also turns off the save button and remembers that in
    // save_disabled_, while the second only redraws the preview.
    BindHistoryCombo(
        kIdcParameterFile, kParameterfile,
        [this] {
            save_disabled_ = true;
            EnableItem(kIdcSaveData, false);
            Changed();
        },
        [this] { UpdatePreview(); });
    OnNotify(kIdcIncludeEdit, ui::kBnClicked, [this] { EditList(kIdcInclude, kI); });
    OnNotify(kIdcSymbolsEdit, ui::kBnClicked, [this] { EditList(kIdcSymbols, kD); });
    BindSwitchCheck(kIdcCommandFile);
    OnNotify(kIdcParameterBrowse, ui::kBnClicked, [this] {
        BrowseParameterFile(kIdcParameterFile, kIdcParameterBrowse, kStrParameterFilter);
    });
    OnNotify(kIdcReset, ui::kBnClicked, [this] { OnReset(); });
    OnNotify(kIdcReadData, ui::kBnClicked, [this] {
        ReadOptionDataFile(kStrOptionDataFilter, kStrReadOptionData,
                           st_sheet().OptionDataSection());
    });
    OnNotify(kIdcSaveData, ui::kBnClicked, [this] { SaveOptionData(); });
}

void CPage2::InitControls() {
    FillHistoryCombo(kIdcInclude, kI, 16640);
    // The limit of one character is what lets ApplyPage judge this field by its first character
    // alone.
    FillHistoryCombo(kIdcSC, kSC, 1);
    FillHistoryCombo(kIdcSymbols, kD, kEntryLength);
    FillHistoryCombo(kIdcParameterFile, kParameterfile, 260);
    FillHistoryCombo(kIdcEtc, kEtcetera, kEntryLength);
    ShowItem(kIdcDeleteSource, false);
    const CProp_sheet& sheet = st_sheet();
    // The command file switch belongs to the sheet, not to a source's options. For a single source
    // the box is disabled, and ApplyPage leaves the switch alone.
    if (sheet.source_mode())
        EnableItem(kIdcCommandFile, false);
    else
        CheckButton(kIdcCommandFile, sheet.switch_value());
    // The button's state has to be applied again on each fill, or a reset would bring it back.
    if (save_disabled_)
        EnableItem(kIdcSaveData, false);
}

// The defaults depend on the debug flag of the current build mode. Only the working set is reset;
// ShowAgain then brings the display up to date from it.
void CPage2::OnReset() {
    SetModified(true);
    working().Reset(st_sheet().plugin().modes().CurrentDebugFlag());
    ShowAgain();
}

// The item decides the kind of list: kI opens the editor for folders, otherwise it is for symbols.
// Cancel changes nothing; OK puts the new list in the combo and in entry 0 of the item.
void CPage2::EditList(int combo, int item) {
    CListEditDlg dlg(st_sheet(), item == kI, ItemText(combo), this);
    if (dlg.DoModal() != ui::kIdOk)
        return;
    ui::Dialog::SetItemText(combo, dlg.list());
    working().SetItem(item, 0, dlg.list());
    Changed();
}

void CPage2::SaveOptionData() {
    SaveOptionDataFile(kStrSaveFilter, kStrSaveOptionData, st_sheet().OptionDataSection(),
                       working(), kMsgCannotWrite);
}

// Each list and the word symbol is checked before its commit, so refused text does not enter the
// history. The first refusal ends the apply, and the fields after it are not looked at.
bool CPage2::ApplyPage() {
    CProp_sheet& sheet = st_sheet();
    const std::string& dir = sheet.project_dir();
    if (const std::string folders = ItemText(kIdcInclude); !folders.empty())
        if (auto r = plugin::CheckFolderList(folders, dir, true, StListLimits(), StListMessages()))
            return Refuse(*r);
    CommitHistoryCombo(kIdcInclude, kI);

    // The cast to unsigned char below keeps a byte above 127 from becoming a negative number where
    // char is signed.
    const std::string sc = ItemText(kIdcSC);
    if (sc.empty())
        working().PushItem(kSC, "p");
    else if (!WordSymbolCharacter(static_cast<unsigned char>(sc.front()))) {
        Message(kMsgWordSymbol);
        return false;
    }
    CommitHistoryCombo(kIdcSC, kSC);

    if (const std::string symbols = ItemText(kIdcSymbols); !symbols.empty())
        if (auto r = plugin::CheckSymbolList(symbols, StListLimits(), StListMessages()))
            return Refuse(*r);
    CommitHistoryCombo(kIdcSymbols, kD);

    if (!sheet.source_mode())
        sheet.set_switch_value(IsButtonChecked(kIdcCommandFile) ? 1 : 0);
    if (!ApplyParameterFile(kIdcParameterFile, kParameterfile, kMsgBadFileName, kMsgPathMissing))
        return false;
    CommitHistoryCombo(kIdcEtc, kEtcetera);
    return true;
}

// ---- CProp_sheet ---------------------------------------------------------------------------

CProp_sheet::CProp_sheet(StPlugin& plugin, const QvToolContext& ctx, QWidget* parent)
    : plugin::OptionSheet(kSheetId, plugin.caption(), kModule, *plugin.mutable_working(),
                          plugin.text(), Field(ctx.projectDir), OptionWords, parent),
      plugin_(plugin), ctx_(ctx), page1_(*this), page2_(*this) {
    // The sheet gets both the present value and the address of the plugin's variable, which
    // outlives the sheet.
    SetSwitch(plugin.module().switch_value, &plugin.module().switch_value);
    set_help_topic(plugin.HelpTopicPath(plugin.text().Fixed(kStrHelpTopic)));
    // The order must match the indexes the pages pass to their base class, 0 for Output and 1 for
    // Others.
    AddOptionPage(&page1_);
    AddOptionPage(&page2_);
}

CProp_sheet::~CProp_sheet() = default;

std::string CProp_sheet::OptionDataSection() const {
    // The option sets' base name: the section without a build mode.
    return plugin_.base();
}

// Offers the project-wide change to the sources through two callbacks: one asks the user about a
// source, the other reports a source that could not take the change.
void CProp_sheet::CarryIntoSources() {
    plugin::SourcePropagation how;
    how.ask = [this](const std::string& source) {
        CPropagateDlg ask(source, english(), this);
        switch (ask.DoModal()) {
        case ui::kIdOk:
            return plugin::SourceAnswer::yes;
        case kIdYesToAll:
            return plugin::SourceAnswer::yes_to_all;
        case kIdNoToAll:
            return plugin::SourceAnswer::no_to_all;
        default: // "No" and the close box
            return plugin::SourceAnswer::no;
        }
    };
    // A result of 0 needs no message, 1 means too many include folders, and other values are
    // reported as too many symbols. The reason comes in a first box, and the source it concerns in
    // a second.
    how.report = [this](const std::string& source, int result) {
        if (result == 0)
            return;
        const plugin::PluginText& t = text();
        t.Prompt(result == 1 ? kMsgTooManyPaths : kMsgTooManySymbols, {},
                 ui::kMbOk | ui::kMbIconExclamation);
        std::string where = t.LoadResString(kMsgNotCarried) + "\n\n" + source;
        // The Japanese sentence goes on after the source name, while the English one is complete
        // before it.
        if (!english())
            where += "\n\n" + t.LoadResString(kMsgNotCarriedEnd);
        t.PromptText(kMsgNotCarried, where, ui::kMbOk | ui::kMbIconExclamation);
    };
    plugin::CarryIntoSourceSets(plugin_.mutable_sets(), plugin::SourcesOf(ctx_), working(), how);
}

// For a single source there is nothing to carry further. Otherwise carrying comes before storing,
// so the source sets it changes are already in the collection that StoreWorking receives.
bool CProp_sheet::FinalStep(plugin::OptionPage&) {
    if (!source_mode())
        CarryIntoSources();
    StoreWorking(plugin_.mutable_sets(), plugin::ProjectFileOf(ctx_));
    return true;
}

// The framework's runner is instantiated with this sheet class, and its result is returned
// unchanged.
int32_t RunStSheet(StPlugin& plugin, QvToolContext* ctx) {
    return plugin::RunOptionSheet<CProp_sheet>(plugin, ctx);
}

} // namespace q3v::stq3v0p
