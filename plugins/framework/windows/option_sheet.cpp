/*
 * Connects the controls of option pages to one working option set that the sheet shares among
 * them. The Bind methods install handlers that write a control's value into the working set and,
 * mostly through Changed, mark the page modified and redraw the preview. The sheet keeps two flags
 * per page, for the first initialisation and for a requested refill, and pages take them when
 * shown or applied. Applying a page runs its own checks first, and the highest page shown then
 * runs the sheet's final step. StoreWorking puts the result into the set list and the project
 * file, while CarryIntoSourceSets offers the same changes to the sets of single sources.
 */
#include "plugins/framework/windows/option_sheet.h"

#include "plugins/framework/folder_services.h"
#include "plugins/framework/history_list.h"
#include "plugins/framework/option_data.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"
#include "ui/core/services.h"
#include "ui/core/prompt.h"
#include "ui/qt/control_access.h"
#include "ui/qt/file_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace q3v::plugin {

// False means there is no QApplication, and owner is then left untouched. True can still come with
// a null owner, when none of the application's windows is active.
bool SheetOwner(QWidget*& owner) {
    if (!QApplication::instance())
        return false;
    owner = QApplication::activeWindow();
    return true;
}

void MarkModuleWindow(QWidget* window, const char* module) {
    window->setProperty("q3vModule", QString::fromUtf8(module));
}

// ---- SourceNameDlg -------------------------------------------------------------------------

SourceNameDlg::SourceNameDlg(const ui::DialogTemplate& tmpl, const char* module,
                             std::string source, int field, std::vector<int> ends,
                             std::vector<int> hidden, QWidget* parent)
    : ui::Dialog(tmpl, parent), source_(std::move(source)), field_(field),
      hidden_(std::move(hidden)) {
    MarkModuleWindow(this, module);
    // Each of these buttons closes the dialog with its own id as the result, so the caller can
    // tell which was pressed.
    for (const int id : ends)
        OnNotify(id, ui::kBnClicked, [this, id] { EndDialog(id); });
}

bool SourceNameDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    SetItemText(field_, source_);
    for (const int id : hidden_)
        ShowItem(id, false);
    return true;
}

void CarryIntoSourceSets(COptionSetList& sets, const std::vector<std::string>& sources,
                         const COptionSet& work, const SourcePropagation& how) {
    std::vector<std::string> names;
    if (!sets.FindSourceSets(work.name(), sources, names))
        return;
    const COptionSet* stored = sets.Find(work.name());
    if (!stored)
        return;
    // The changes are worked out against the copy still held in sets, so this has to run before
    // StoreWorking replaces that copy.
    const std::unique_ptr<COptionSet> change = work.MakeChangeSet(*stored);
    if (!change->HasChanges())
        return;
    bool all = false;
    for (const std::string& name : names) {
        // The source's path: the name without its first two words.
        size_t at = name.find(' ');
        at = at == std::string::npos ? at : name.find(' ', at + 1);
        // For "Win32 Debug src/a b.c" the spaces are at 5 and 11, so the source is "src/a b.c",
        // its own space kept. With fewer than two spaces it is empty; without the test, npos + 1
        // would wrap to 0 and give the whole name.
        const std::string source = at == std::string::npos ? std::string() : name.substr(at + 1);
        // "Yes to all" covers this source and the rest without asking again. "No to all" ends the
        // loop, but sets already changed stay changed.
        if (!all) {
            const SourceAnswer answer = how.ask(source);
            if (answer == SourceAnswer::no_to_all)
                break;
            if (answer == SourceAnswer::no)
                continue;
            all = answer == SourceAnswer::yes_to_all;
        }
        COptionSet* target = sets.Find(name);
        if (!target)
            continue;
        const int result = target->ApplyChangeSet(*change, work);
        if (how.report)
            how.report(source, result);
    }
}

// ---- OptionPage ----------------------------------------------------------------------------

OptionPage::OptionPage(OptionSheet& sheet, int index, const ui::DialogTemplate& tmpl)
    : ui::PropertyPage(tmpl), sheet_(sheet), index_(index) {}

COptionSet& OptionPage::working() const {
    return sheet_.working();
}

const PluginText& OptionPage::text() const {
    return sheet_.text();
}

void OptionPage::UpdatePreview() {
    // The base version is called by name so that writing the preview sends no change command, as
    // the page's own SetItemText would.
    if (preview_id_)
        ui::Dialog::SetItemText(preview_id_, sheet_.PreviewText());
}

// Text set through the page sends the same command as typing, so the bound handlers also store it
// in the working set. Code that wants no such command calls ui::Dialog::SetItemText.
bool OptionPage::SetItemText(int id, const std::string& text) {
    if (!ui::Dialog::SetItemText(id, text))
        return false;
    QWidget* w = Item(id);
    if (qobject_cast<QComboBox*>(w))
        OnCommand(id, ui::kCbnEditChange);
    else if (qobject_cast<QLineEdit*>(w))
        OnCommand(id, ui::kEnChange);
    return true;
}

bool OptionPage::SetCheck(int id, int state) {
    if (!ui::Dialog::SetCheck(id, state))
        return false;
    OnCommand(id, ui::kBnClicked);
    return true;
}

bool OptionPage::OnInitDialog() {
    // The base initialisation runs once per page, while InitControls runs again at each refill.
    if (sheet_.TakeFirstInit(index_))
        ui::PropertyPage::OnInitDialog();
    InitControls();
    return true;
}

bool OptionPage::OnSetActive() {
    if (sheet_.TakeReinit(index_))
        OnInitDialog();
    sheet_.RaiseHighest(index_);
    ShowPage();
    UpdatePreview();
    return ui::PropertyPage::OnSetActive();
}

bool OptionPage::OnApply() {
    // A refill still waiting must come before ApplyPage, or the page would apply controls that
    // show values from before the working set was reloaded.
    if (sheet_.TakeReinit(index_))
        OnInitDialog();
    if (!ApplyPage())
        return false;
    // If highest_shown() is 2, only the page with index 2 runs FinalStep, and only after its own
    // ApplyPage has passed. A false from either stops the apply.
    if (sheet_.highest_shown() == index_ && !sheet_.FinalStep(*this))
        return false;
    return ui::PropertyPage::OnApply();
}

void OptionPage::Changed() {
    SetModified(true);
    UpdatePreview();
}

std::vector<std::string> OptionPage::ComboEntries(int id) const {
    std::vector<std::string> out;
    if (QWidget* w = Item(id))
        for (int i = 0, n = ui::ControlItemCount(w); i < n; ++i)
            out.push_back(ui::ControlItemText(w, i));
    return out;
}

void OptionPage::SetComboEntries(int id, const std::vector<std::string>& entries) {
    auto* box = ItemAs<QComboBox>(id);
    if (!box)
        return;
    // Refilling emits several change signals; blocked, they cannot make a bound handler write a
    // half-filled box into the working set.
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& e : entries)
        box->addItem(QString::fromStdString(e));
    if (!entries.empty())
        box->setCurrentIndex(0);
    box->setEditText(QString::fromStdString(entries.empty() ? std::string() : entries.front()));
}

void OptionPage::FillHistoryCombo(int id, int item, int max_length) {
    auto* box = ItemAs<QComboBox>(id);
    if (!box) return;
    StringList entries;
    // With a max_length of 259 and a stored entry of 300 characters the limit becomes 300. It has
    // to be raised before the entries are set, because a line edit cuts text over its limit.
    working().CopyItems(item, entries);
    // A stored value longer than the box takes is shown and kept whole, never cut.
    for (const std::string& e : entries)
        max_length = std::max(max_length, static_cast<int>(QString::fromStdString(e).size()));
    if (box->lineEdit()) box->lineEdit()->setMaxLength(max_length);
    SetComboEntries(id, entries);
}

void OptionPage::BindHistoryCombo(int id, int item, std::function<void()> typed,
                                  std::function<void()> chosen) {
    // Entry 0 of the item is the current value and follows each edit. A given typed or chosen
    // handler replaces Changed, so it must mark the page or refresh the preview itself.
    OnNotify(id, ui::kCbnEditChange, [this, id, item, typed] {
        working().SetItem(item, 0, ItemText(id));
        if (typed)
            typed();
        else
            Changed();
    });
    OnNotify(id, ui::kCbnSelChange, [this, id, item, chosen] {
        auto* box = ItemAs<QComboBox>(id);
        if (!box || box->currentIndex() < 0)
            return;
        working().SetItem(item, 0, box->currentText().toStdString());
        if (chosen)
            chosen();
        else
            Changed();
    });
}

void OptionPage::CommitHistoryCombo(int id, int item) {
    // Both the entries and the edit text must be read before SetComboEntries, which empties the
    // box and puts the first entry into the edit field.
    StringList box = ComboEntries(id);
    UpdateHistoryList(box, ItemText(id), working(), item);
    SetComboEntries(id, box);
}

void OptionPage::CommitFileHistoryCombo(int id, int item, const std::string& text) {
    StringList box = ComboEntries(id);
    UpdateFileHistoryList(box, text, working(), item);
    SetComboEntries(id, box);
}

void OptionPage::BindCheck(int id, int item, std::function<void()> after) {
    OnNotify(id, ui::kBnClicked, [this, id, item, after] {
        working().SetValue(item, IsButtonChecked(id) ? 1 : 0);
        // Unlike the combo handlers, this one runs in addition to Changed, and before it, so the
        // preview already shows what it did.
        if (after)
            after();
        Changed();
    });
}

void OptionPage::BindBrowseFolder(int button, int combo, int item, int title_id) {
    OnNotify(button, ui::kBnClicked, [this, combo, item, title_id] {
        const std::string folder =
            BrowseForFolder(text().LoadResString(title_id), sheet_.project_dir());
        if (folder.empty())
            return;
        // The base call sends no change command, so the item is stored and the page marked here.
        ui::Dialog::SetItemText(combo, folder);
        working().SetItem(item, 0, folder);
        Changed();
    });
}

std::string OptionPage::ChooseExistingFile(int filter_id, const std::string& title,
                                           unsigned flags, const std::function<void()>& chosen) {
    for (;;) {
        ui::FileDialog dlg(true, "", "", flags, text().LoadResString(filter_id), this);
        dlg.setWindowTitle(QString::fromStdString(title));
        if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty())
            return {};
        // This runs for each confirmed dialog, even if the path is then found missing and the
        // dialog opens again. Only a cancel or an empty choice gives an empty result.
        if (chosen)
            chosen();
        std::string path = dlg.Paths().front();
        if (GetPathKind(path) != 0)
            return path;
    }
}

void OptionPage::BindParameterFileCombo(int combo, int item, int save_button) {
    // Typing a name disables the save button and marks the page as modified; picking a list entry
    // only refreshes the preview.
    BindHistoryCombo(
        combo, item,
        [this, save_button] {
            EnableItem(save_button, false);
            Changed();
        },
        [this] { UpdatePreview(); });
}

bool OptionPage::ApplyParameterFile(int combo, int item, int bad_name_id, int missing_id) {
    std::string p = ItemText(combo);
    const size_t b = p.find_first_not_of(" \t");
    // "  a.prm " has its first other character at 2 and its last at 6, so substr(2, 5) gives
    // "a.prm". Text of blanks alone becomes empty, which passes both tests below and is committed.
    p = b == std::string::npos ? std::string() : p.substr(b, p.find_last_not_of(" \t") - b + 1);
    if (p.find_first_of("#,") != std::string::npos) {
        Message(bad_name_id);
        return false;
    }
    // A relative name is looked up from the project folder, but the trimmed text itself goes into
    // the history.
    if (!p.empty() && GetPathKind(MakeAbsolutePath(sheet_.project_dir(), p)) != 1) {
        Message(missing_id);
        return false;
    }
    CommitFileHistoryCombo(combo, item, p);
    return true;
}

bool OptionPage::EnsureOutputFolder(int combo, bool whole, int question_id, int failure_id,
                                    bool single_scope) {
    const std::string path = ItemText(combo);
    // No output folder is a valid choice; otherwise only a result of 1 from EnsureFolder lets the
    // page go on.
    if (path.empty()) return true;
    FolderRules rules;
    rules.question_id = question_id;
    rules.failure_id = failure_id;
    return EnsureFolder(text(), path, whole, sheet_.project_dir(), single_scope, rules) == 1;
}

void OptionPage::BindSpinArrows(int spin, int edit) {
    auto* box = ItemAs<QSpinBox>(spin);
    if (!box) return;
    // Hiding the spin box's own edit field leaves just its arrows. Their value goes to the
    // separate edit control through the page's SetItemText, so that control's change handler runs
    // too.
    if (auto* text = box->findChild<QLineEdit*>()) text->setVisible(false);
    connect(box, &QSpinBox::valueChanged, this,
            [this, edit](int v) { SetItemText(edit, std::to_string(v)); });
}

void OptionPage::BindSwitchCheck(int id) {
    OnNotify(id, ui::kBnClicked, [this, id] {
        // The switch belongs to the sheet, not to the working set, and reaches its target only in
        // CommitSwitch.
        sheet_.set_switch_value(IsButtonChecked(id) ? 1 : 0);
        SetModified(true);
    });
}

void OptionPage::BrowseParameterFile(int combo, int button, int filter_id) {
    const std::string path = ChooseExistingFile(
        filter_id, "ParamaterFile", ui::kOfnHideReadOnly | ui::kOfnOverwritePrompt);
    if (path.empty())
        return;
    // The page's SetItemText sends an edit change, and through it the combo's handler stores the
    // path.
    SetItemText(combo, path);
    if (QWidget* w = Item(button))
        w->setFocus();
}

void OptionPage::ReadOptionDataFile(int filter_id, int title_id, const std::string& section) {
    const std::string path = ChooseExistingFile(filter_id, text().LoadResString(title_id),
                                                ui::kOfnHideReadOnly, [this] { SetModified(true); });
    if (path.empty())
        return;
    // A local copy takes the read value, so a failed read leaves the sheet's switch as it was. The
    // page is shown again in either case.
    int switch_value = sheet_.switch_value();
    if (ReadOptionData(working(), path, section, &switch_value))
        sheet_.set_switch_value(switch_value);
    ShowAgain();
}

bool OptionPage::SaveOptionDataFile(int filter_id, int title_id, const std::string& section,
                                    const COptionSet& data, int cannot_write_id,
                                    const std::string& extension, const std::string& proposed) {
    ui::FileDialog dlg(false, extension, proposed, ui::kOfnHideReadOnly | ui::kOfnOverwritePrompt,
                       text().LoadResString(filter_id), this);
    dlg.setWindowTitle(QString::fromStdString(text().LoadResString(title_id)));
    if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty())
        return true;
    SetModified(true);
    const int pending = sheet_.switch_value();
    const std::string path = dlg.Paths().front();
    if (SaveOptionData(data, path, section, &pending))
        return true;
    if (cannot_write_id)
        Message(cannot_write_id, {path});
    return false;
}

void OptionPage::ShowAgain() {
    // OnSetActive takes this page's refill request at once. A request for another page waits until
    // that page is shown or applied.
    sheet_.RequestReinit();
    OnSetActive();
}

void OptionPage::ShowHelp() {
    if (sheet_.help_topic().empty())
        ui::PropertyPage::ShowHelp();
    else
        ui::ShowHelpTopic(sheet_.help_topic());
}

int OptionPage::Message(int id, std::vector<std::string> args) const {
    return text().Prompt(id, std::move(args), ui::kMbOk | ui::kMbIconExclamation);
}

int OptionPage::MessageText(int id, const std::string& composed) const {
    return text().PromptText(id, composed, ui::kMbOk | ui::kMbIconExclamation);
}

int OptionPage::MessageAfter(const std::string& prefix, int id) const {
    return MessageText(id, prefix + "\n\n" + text().LoadResString(id));
}

// ---- OptionSheet ---------------------------------------------------------------------------

OptionSheet::OptionSheet(int id, const std::string& caption, const char* module,
                         COptionSet& working, const PluginText& text, std::string project_dir,
                         Preview preview, QWidget* parent)
    : ui::PropertySheet(id, caption, parent), working_(working), text_(text),
      project_dir_(std::move(project_dir)), preview_(std::move(preview)) {
    MarkModuleWindow(this, module);
}

void OptionSheet::AddOptionPage(OptionPage* page) {
    // The two flag lists are indexed by page, so pages must be added in the order of the index
    // each was constructed with. Both flags exist before AddPage can lead to a call that asks for
    // them.
    first_.push_back(true);
    reinit_.push_back(false);
    AddPage(page);
}

// Reads and clears the flag in one step, so the answer is true once per page. An index outside the
// added pages gives false.
bool OptionSheet::TakeFirstInit(int page) {
    if (page < 0 || static_cast<size_t>(page) >= first_.size() || !first_[page])
        return false;
    first_[page] = false;
    return true;
}

bool OptionSheet::TakeReinit(int page) {
    if (page < 0 || static_cast<size_t>(page) >= reinit_.size() || !reinit_[page])
        return false;
    reinit_[page] = false;
    return true;
}

void OptionSheet::CommitSwitch() const {
    // Without a target the switch stays in the sheet. The method can be const because it writes
    // through the pointer and changes no member.
    if (switch_target_)
        *switch_target_ = switch_;
}

void OptionSheet::StoreWorking(COptionSetList& sets, const std::string& project_file) const {
    CommitSwitch();
    // The set list is updated first and keeps the new set even if the file step fails.
    sets.Store(working_);
    ProjectText file;
    // The existing project text is loaded first so that the set is saved into it. The file is
    // written back only if both the load and that save succeed.
    if (file.Load(project_file) && working_.Save(file))
        file.Save(project_file);
}

} // namespace q3v::plugin
