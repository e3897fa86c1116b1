/*
 * Edits a comma-separated option as rows of a list box and hands back the joined text.
 * COptionListDlg splits its text into rows when it opens, and the buttons then work on the rows
 * alone, so the list box holds the state being edited. Add, Delete, Up, Down and Add subfolders
 * finish by refreshing the button states. OK joins the rows and checks them, and the stored list
 * is replaced only if nothing is refused. CAddOptionDlg supplies one typed entry where Add has
 * neither a callback nor the folder chooser to ask.
 */
#include "plugins/framework/windows/list_editor.h"

#include "plugins/framework/folder_services.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/string_list.h"
#include "plugins/framework/windows/option_sheet.h"
#include "ui/core/prompt.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

namespace q3v::plugin {

// ---- CAddOptionDlg -------------------------------------------------------------------------

CAddOptionDlg::CAddOptionDlg(const ui::DialogTemplate& tmpl, int max_length, const char* module,
                             QWidget* parent)
    : ui::Dialog(tmpl, parent), max_length_(max_length) {
    MarkModuleWindow(this, module);
}

bool CAddOptionDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    if (auto* e = ItemAs<QLineEdit>(kIdAddOptionText))
        e->setMaxLength(max_length_);
    return true;
}

// The text is copied before the dialog ends, because AddEntry reads it through text() once DoModal
// has returned.
void CAddOptionDlg::OnOK() {
    text_ = ItemText(kIdAddOptionText);
    EndDialog(ui::kIdOk);
}

// ---- COptionListDlg ------------------------------------------------------------------------

COptionListDlg::COptionListDlg(const ui::DialogTemplate& tmpl, const ui::DialogTemplate& add_tmpl,
                               const ListEditorRules& rules, const PluginText& text,
                               std::string project_dir, std::string list, QWidget* parent)
    : ui::Dialog(tmpl, parent), add_tmpl_(add_tmpl), rules_(rules), text_(text),
      project_dir_(std::move(project_dir)), list_(std::move(list)) {
    // rules_ is a copy, but add_tmpl_ and text_ are references, so the template and the text
    // object must outlive this dialog.
    MarkModuleWindow(this, text.module());
    OnNotify(rules_.ids.add, ui::kBnClicked, [this] { AddEntry(); });
    OnNotify(rules_.ids.remove, ui::kBnClicked, [this] { DeleteEntry(); });
    OnNotify(rules_.ids.up, ui::kBnClicked, [this] { Move(-1); });
    OnNotify(rules_.ids.down, ui::kBnClicked, [this] { Move(1); });
    OnNotify(rules_.ids.subfolders, ui::kBnClicked, [this] { AddSubfolders(); });
    OnNotify(rules_.ids.entries, ui::kLbnSelChange, [this] { UpdateButtons(); });
}

std::vector<std::string> COptionListDlg::Entries() const {
    std::vector<std::string> out;
    if (auto* box = ItemAs<QListWidget>(rules_.ids.entries))
        for (int i = 0; i < box->count(); ++i)
            out.push_back(box->item(i)->text().toStdString());
    return out;
}

int COptionListDlg::Selection() const {
    auto* box = ItemAs<QListWidget>(rules_.ids.entries);
    return box ? box->currentRow() : -1;
}

void COptionListDlg::Select(int index) {
    if (auto* box = ItemAs<QListWidget>(rules_.ids.entries)) {
        // With the signals blocked, a selection made in code does not come back as a selection
        // change. Callers must therefore run UpdateButtons themselves.
        const QSignalBlocker block(box);
        box->setCurrentRow(index);
    }
}

void COptionListDlg::Insert(int index, const std::string& entry) {
    if (auto* box = ItemAs<QListWidget>(rules_.ids.entries))
        box->insertItem(index, QString::fromStdString(entry));
}

bool COptionListDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    const StringList entries = SplitString(list_, ',');
    for (size_t i = 0; i < entries.size(); ++i)
        Insert(static_cast<int>(i), entries[i]);
    if (!entries.empty())
        Select(0);
    UpdateButtons();
    return true;
}

void COptionListDlg::UpdateButtons() {
    auto* box = ItemAs<QListWidget>(rules_.ids.entries);
    const int n = box ? box->count() : 0;
    const int s = Selection();
    if (rules_.buttons) {
        // A plug-in's own rule replaces all the defaults below, the entry limit included.
        const ListButtons b = rules_.buttons(n, s);
        EnableItem(rules_.ids.add, b.add);
        EnableItem(rules_.ids.remove, b.remove);
        EnableItem(rules_.ids.up, b.up);
        EnableItem(rules_.ids.down, b.down);
        EnableItem(rules_.ids.subfolders, b.subfolders);
        return;
    }
    // With a limit of 64, three rows and row 2 selected, Add, Delete and Up are enabled and Down
    // is not. Buttons can be enabled while no row is selected (-1); DeleteEntry, Move and
    // AddSubfolders then return without a change.
    EnableItem(rules_.ids.add, n < rules_.limit);
    EnableItem(rules_.ids.remove, n > 0);
    EnableItem(rules_.ids.up, n > 0 && s != 0);
    EnableItem(rules_.ids.down, n > 1 && s != n - 1);
    EnableItem(rules_.ids.subfolders, rules_.folders && n > 0);
}

void COptionListDlg::AddEntry() {
    // The new entry goes in above the selected row and becomes the selection. With no selection,
    // -1 becomes 0 and it goes to the top.
    const int at = std::max(Selection(), 0);
    std::string entry;
    if (rules_.add_entry) {
        entry = rules_.add_entry(this);
    } else if (rules_.folders) {
        entry = BrowseForFolder(text_.LoadResString(rules_.folder_title_id), project_dir_);
    } else {
        CAddOptionDlg add(add_tmpl_, rules_.add_text_length, text_.module(), this);
        if (add.DoModal() != ui::kIdOk)
            return;
        entry = add.text();
    }
    if (entry.empty())
        return;
    Insert(at, entry);
    Select(at);
    UpdateButtons();
}

void COptionListDlg::DeleteEntry() {
    auto* box = ItemAs<QListWidget>(rules_.ids.entries);
    const int s = Selection();
    if (!box || s < 0)
        return;
    // takeItem passes ownership of the item to the caller, so it has to be deleted here.
    delete box->takeItem(s);
    // The same row number stays selected, or the new last one: deleting row 2 of three leaves two
    // rows, and min(2, 1) selects row 1.
    if (box->count() > 0)
        Select(std::min(s, box->count() - 1));
    UpdateButtons();
}

void COptionListDlg::Move(int delta) {
    auto* box = ItemAs<QListWidget>(rules_.ids.entries);
    const int s = Selection();
    const int to = s + delta;
    if (!box || s < 0 || to < 0 || to >= box->count())
        return;
    // The target row counts in the list without the item. Moving A down in A, B, C leaves B, C,
    // and inserting at 1 gives B, A, C.
    QListWidgetItem* item = box->takeItem(s);
    box->insertItem(to, item);
    Select(to);
    UpdateButtons();
}

void COptionListDlg::AddSubfolders() {
    const int s = Selection();
    if (!rules_.folders || s < 0)
        return;
    const std::string entry = Entries()[static_cast<size_t>(s)];
    // A relative entry is made absolute for this test only; ListSubFolders gets it as the row
    // shows it.
    if (entry.empty() || GetPathKind(MakeAbsolutePath(project_dir_, entry)) != 2)
        return;
    StringList found;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ListSubFolders(project_dir_, entry, found);
    QApplication::restoreOverrideCursor();
    // The found folders follow their parent in order: with row 2 selected, two of them become rows
    // 3 and 4. The selected row lies before them and keeps its number.
    for (size_t i = 0; i < found.size(); ++i)
        Insert(s + 1 + static_cast<int>(i), found[i]);
    UpdateButtons();
}

void COptionListDlg::OnOK() {
    const std::string joined = JoinStringList(Entries(), ",");
    // The plug-in's check, where set, replaces both built-in ones; otherwise the folders flag
    // picks between them.
    const std::optional<ListRefusal> refusal =
        rules_.check ? rules_.check(joined) : rules_.folders ? CheckFolderList(joined, project_dir_, false, rules_.limits, rules_.messages)
                       : CheckSymbolList(joined, rules_.limits, rules_.messages);
    // A refusal keeps the dialog open with its rows, and list_ keeps its old text. A prefix is
    // shown above the message, with an empty line between.
    if (refusal) {
        const std::string own = text_.LoadResString(refusal->message_id);
        text_.PromptText(refusal->message_id, refusal->prefix ? *refusal->prefix + "\n\n" + own : own,
                         ui::kMbOk | ui::kMbIconExclamation);
        return;
    }
    list_ = joined;
    EndDialog(ui::kIdOk);
}

} // namespace q3v::plugin
