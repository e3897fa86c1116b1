/*
 * Lets the user edit one entry, a list or an assembler option text in modal dialogs, which work on
 * their own copies and answer through getters or DoModal's result. CListEditDlg hands its rules to
 * the framework's list editor while the base is still being built; later the Add button and a
 * double-click reach the subclass through the virtual Add and Edit. OK checks the joined rows, and
 * a refusal leaves the dialog open. CCAsmOptionDlg instead stores each change at once and redraws
 * its preview from the stored values.
 */
#include "plugins/compiler/windows/cc_small_dialogs.h"

#include "plugins/compiler/res/command_strings.h"
#include "plugins/compiler/windows/res/cc_sheet_strings.h"
#include "plugins/framework/folder_services.h"
#include "plugins/framework/string_list.h"
#include "ui/core/prompt.h"
#include "plugins/framework/windows/option_sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace q3v::ccq3v0p {

namespace {
constexpr const char* kModule = "ccq3v0p";
// Typing limit of the entry input and the assembler text. An undefine macro of 257 characters can
// therefore still be typed; it is refused later, at the list's OK.
constexpr int kEntryLength = 259;
} // namespace

// ---- CAddOptionDlg -------------------------------------------------------------------------

CAddOptionDlg::CAddOptionDlg(std::string initial, int language_offset, QWidget* parent)
    : ui::Dialog(AddOptionTemplate(language_offset), parent), text_(std::move(initial)) {
    plugin::MarkModuleWindow(this, kModule);
}

bool CAddOptionDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    if (auto* e = ItemAs<QLineEdit>(kIdcAddOptionText))
        e->setMaxLength(kEntryLength);
    SetItemText(kIdcAddOptionText, text_);
    return true;
}

// Cancel does not come here, so after it text() still gives the initial text.
void CAddOptionDlg::OnOK() {
    text_ = ItemText(kIdcAddOptionText);
    EndDialog(ui::kIdOk);
}

// ---- COptionScopeDlg -----------------------------------------------------------------------

COptionScopeDlg::COptionScopeDlg(std::string source, int language_offset, QWidget* parent)
    : ui::Dialog(ScopeTemplate(language_offset), parent), source_(std::move(source)) {
    plugin::MarkModuleWindow(this, kModule);
    OnNotify(kIdScopeAll, ui::kBnClicked, [this] { EndDialog(kIdScopeAll); });
}

bool COptionScopeDlg::OnInitDialog() {
    SetItemText(kIdcScopeSource, source_);
    return ui::Dialog::OnInitDialog();
}

// ---- CListEditDlg --------------------------------------------------------------------------

plugin::ListEditorRules CListEditDlg::Rules(const ListEditSettings& settings,
                                            CListEditDlg* self) {
    // Runs before the base and the members exist, so it is static and reads settings, not
    // settings_. self is just stored here; add_entry calls the pure virtual Add through it once
    // the dialog is complete.
    plugin::ListEditorRules rules;
    rules.folders = settings.path_mode;
    rules.limit = settings.count_limit;
    rules.ids = {kIdcListEntries, kIdcListAdd,  kIdcListDelete,
                 kIdcListUp,      kIdcListDown, kIdcListSubfolders};
    rules.add_entry = [self](QWidget*) { return self->Add(); };
    // OnOK checks the list; the editor's own check then has nothing left to refuse.
    rules.check = [](const std::string&) -> std::optional<plugin::ListRefusal> {
        return std::nullopt;
    };
    // Copied by value, since the lambda outlives this call and the settings reference may not.
    const bool subfolders = settings.subfolders;
    rules.buttons = [subfolders](int count, int selection) {
        return ListEditButtons(count, selection, subfolders);
    };
    return rules;
}

// The base is built before the members, so it gets base_folder while that is still whole; the move
// into base_folder_ comes after. text_ is a reference: the caller keeps the PluginText alive as
// long as the dialog.
CListEditDlg::CListEditDlg(const ListEditSettings& settings, const plugin::PluginText& text,
                           std::string base_folder, std::string list, QWidget* parent)
    : plugin::COptionListDlg(ListEditTemplate(text.offset()), AddOptionTemplate(text.offset()),
                             Rules(settings, this), text, base_folder,
                             std::move(list), parent),
      text_(text), base_folder_(std::move(base_folder)), settings_(settings),
      title_(text.LoadResString(settings.title_id)) {
    OnNotify(kIdcListEntries, ui::kLbnDblClk, [this] { EditSelected(); });
}

void CListEditDlg::EditSelected() {
    auto* box = ItemAs<QListWidget>(kIdcListEntries);
    if (!box || box->currentRow() < 0)
        return;
    plugin::StringList items = Entries();
    const int row = box->currentRow();
    const int selected = ReplaceListEntry(items, row, Edit(items[static_cast<size_t>(row)]));
    // Rebuilt whole, as an empty text takes its row away. If ReplaceListEntry returns a negative
    // index, the old row stays selected or the new last one is: row 2 of three entries becomes
    // min(2, 1) = 1, and a sole entry gives min(0, -1) = -1, no selection.
    box->clear();
    for (const std::string& item : items)
        box->addItem(QString::fromStdString(item));
    // The selection change brings the buttons up to date.
    box->setCurrentRow(selected >= 0 ? selected : std::min(row, box->count() - 1));
}

void CListEditDlg::OnOK() {
    const int result =
        CheckListText(plugin::JoinStringList(Entries(), ","), settings_.total_limit,
                      settings_.count_limit, settings_.entry_limit, settings_.path_mode,
                      base_folder_);
    if (result != kListOk) {
        // The undefine list "X,X" ends up here with message 1055. Returning before the base's OnOK
        // keeps the dialog open and list() unchanged.
        const int id = settings_.MessageOf(result);
        text_.PromptText(id, SheetText(id, text_.offset() != 0),
                         ui::kMbOk | ui::kMbIconExclamation);
        return;
    }
    plugin::COptionListDlg::OnOK();
}

bool CListEditDlg::OnInitDialog() {
    plugin::COptionListDlg::OnInitDialog();
    // Set after the base's OnInitDialog, so the list's own title is the last one written.
    if (!title_.empty())
        setWindowTitle(QString::fromStdString(title_));
    return true;
}

std::string CMacroListEditDlg::Add() {
    CAddOptionDlg add("", text_.offset(), this);
    return add.DoModal() == ui::kIdOk ? add.text() : std::string();
}

// Cancel gives back the current text, while OK on an emptied field returns "" and so removes the
// entry. In Add both cases return "" and add nothing.
std::string CMacroListEditDlg::Edit(const std::string& current) {
    CAddOptionDlg edit(current, text_.offset(), this);
    return edit.DoModal() == ui::kIdOk ? edit.text() : current;
}

// An empty choice keeps the entry, so cancelling the folder chooser does not remove it as an empty
// macro would.
std::string CIncludeListEditDlg::Edit(const std::string& current) {
    const std::string chosen =
        plugin::BrowseForFolder(text_.LoadResString(kStrEditOption), base_folder_);
    return chosen.empty() ? current : chosen;
}

std::string CIncludeListEditDlg::Add() {
    return plugin::BrowseForFolder(text_.LoadResString(kStrEditOption), base_folder_);
}

// ---- CCAsmOptionDlg ------------------------------------------------------------------------

CCAsmOptionDlg::CCAsmOptionDlg(std::string text, bool use_common, plugin::StringList history,
                               std::string common, int language_offset, QWidget* parent)
    : ui::Dialog(AsmOptionTemplate(language_offset), parent), text_(std::move(text)),
      use_common_(use_common), history_(std::move(history)), common_(std::move(common)) {
    plugin::MarkModuleWindow(this, kModule);
    // These handlers store changes before OK, so text() and use_common() hold the edits after
    // Cancel too; a caller has to go by DoModal's result.
    OnNotify(kIdcAsmUseCommon, ui::kBnClicked, [this] {
        use_common_ = IsButtonChecked(kIdcAsmUseCommon) == 1;
        UpdatePreview();
    });
    OnNotify(kIdcAsmText, ui::kCbnEditChange, [this] {
        text_ = ItemText(kIdcAsmText);
        UpdatePreview();
    });
    // The text comes from history_, whose rows match the combo's, so it does not matter whether
    // the edit field already shows the choice. Row -1 or a row past the history leaves text_
    // alone.
    OnNotify(kIdcAsmText, ui::kCbnSelChange, [this] {
        auto* combo = ItemAs<QComboBox>(kIdcAsmText);
        const int row = combo ? combo->currentIndex() : -1;
        if (row >= 0 && row < static_cast<int>(history_.size()))
            text_ = history_[static_cast<size_t>(row)];
        UpdatePreview();
    });
}

bool CCAsmOptionDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    CheckButton(kIdcAsmUseCommon, use_common_ ? 1 : 0);
    if (auto* combo = ItemAs<QComboBox>(kIdcAsmText)) {
        // Qt selects the first item added to an empty combo box. Unblocked, such signals could
        // reach the handlers above and overwrite text_ before it is shown.
        const QSignalBlocker block(combo);
        for (const std::string& entry : history_)
            combo->addItem(QString::fromStdString(entry));
        if (combo->lineEdit())
            combo->lineEdit()->setMaxLength(kEntryLength);
        // Clearing the row also clears the edit text, so this has to come before setEditText.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString::fromStdString(text_));
    }
    UpdatePreview();
    return true;
}

void CCAsmOptionDlg::UpdatePreview() {
    SetItemText(kIdcAsmPreview, AsmOptionPreview(use_common_, common_, text_));
}

} // namespace q3v::ccq3v0p
