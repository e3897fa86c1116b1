/*
 * Keeps a project's source list in two forms: edit_ holds the relative names and the selection,
 * sourceFiles the absolute paths. A button handler reads the selection from the list box, lets
 * edit_ change the items, then shows them again and updates the buttons. The move and remove
 * handlers leave sourceFiles alone; RebuildSources brings it up to date, and inserting files or
 * opening the add dialog calls it. BindList has to run before Fill can show anything.
 */
#include "ide/project/windows/source_list_page.h"

#include "ide/project/windows/add_src_dlg.h"
#include "ide/project/windows/res/project_dialogs_res.h"
#include "ide/util/file_util.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace q3v::ide {

using namespace prjdlg;

SourceListPage::SourceListPage(const ui::DialogTemplate& tmpl) : ui::PropertyPage(tmpl) {
    OnNotify(kIdcSrcRemove, ui::kBnClicked, [this] { OnRemove(); });
    OnNotify(kIdcSrcRemoveAll, ui::kBnClicked, [this] { OnRemoveAll(); });
    OnNotify(kIdcSrcUp, ui::kBnClicked, [this] { OnUp(); });
    OnNotify(kIdcSrcDown, ui::kBnClicked, [this] { OnDown(); });
    OnNotify(kIdcSrcList, ui::kLbnSelChange, [this] {
        ReadSelection();
        UpdateButtons();
    });
}

void SourceListPage::BindList() {
    list_ = ItemAs<QListWidget>(kIdcSrcList);
}

std::vector<int> SourceListPage::SelectedRows() const {
    return std::vector<int>(edit_.selected.begin(), edit_.selected.end());
}

void SourceListPage::Fill() {
    edit_.RemoveAll();
    const std::string base = BasePath();
    for (const std::string& f : sourceFiles) {
        std::string rel = CFileUtil::GetRelativePath(base, f);
        if (!rel.empty()) edit_.items.push_back(std::move(rel));
    }
    // SelectOnly needs an existing row, so an empty list is left without a selection.
    if (!edit_.items.empty()) edit_.SelectOnly(0);
    Show();
}

void SourceListPage::Show() {
    if (!list_) return;
    // A selection change reported during the refill would run ReadSelection, which clears
    // edit_.selected while the loop below still walks it.
    QSignalBlocker block(list_);
    list_->clear();
    for (const std::string& item : edit_.items)
        list_->addItem(QString::fromStdString(item));
    for (int i : edit_.selected)
        if (QListWidgetItem* item = list_->item(i)) item->setSelected(true);
    // NoUpdate moves the current row without altering the selection just restored, so several
    // selected rows survive.
    if (!edit_.selected.empty())
        list_->setCurrentRow(*edit_.selected.begin(), QItemSelectionModel::NoUpdate);
}

void SourceListPage::ReadSelection() {
    if (!list_) return;
    edit_.selected.clear();
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->isSelected()) edit_.selected.insert(i);
}

void SourceListPage::UpdateButtons() {
    const SourceListEdit::Buttons b = edit_.ButtonStates();
    EnableItem(kIdcSrcUp, b.up);
    EnableItem(kIdcSrcDown, b.down);
    EnableItem(kIdcSrcRemove, b.remove);
    EnableItem(kIdcSrcRemoveAll, b.removeAll);
}

void SourceListPage::RebuildSources() {
    sourceFiles.clear();
    const std::string base = BasePath();
    for (const std::string& item : edit_.items) {
        std::string full;
        // Items that fail here stay in the list box; only sourceFiles goes without them.
        if (CFileUtil::GetAbsolutePath(full, base, item, 261) && !full.empty())
            sourceFiles.push_back(full);
    }
    SourcesRebuilt();
}

void SourceListPage::AddThroughDialog(CWorkSpace& ws, const CPrjEntry* entry,
                                      const std::string& prjPath, const std::string& title,
                                      const std::function<void(CAddSrcDlg&)>& setup) {
    // The dialog is given sourceFiles, so earlier moves and removals must reach it first.
    ReadSelection();
    RebuildSources();
    // Each pass builds a new dialog with the same file list. Only OK with `retry` set goes round
    // again, and that pass inserts nothing; a folder request gathers its files after the dialog
    // has closed, and a plain cancel just leaves.
    for (;;) {
        CAddSrcDlg dlg(true, "", "", ui::kOfnHideReadOnly, nullptr, this, &ws,
                       prjPath.empty() ? nullptr : prjPath.c_str(), entry, title.c_str());
        dlg.SetFileList(sourceFiles);
        if (setup) setup(dlg);
        if (dlg.DoModal() == ui::kIdOk) {
            if (dlg.retry) continue;
            InsertFiles(dlg.acceptedFiles);
        } else if (dlg.folderRequested) {
            dlg.AddFolderFiles(this);
            InsertFiles(dlg.acceptedFiles);
        }
        break;
    }
    UpdateButtons();
}

void SourceListPage::InsertFiles(const std::vector<std::string>& files) {
    // Takes the user's present selection into edit_ before Insert changes the items; Show then
    // writes the new state back.
    ReadSelection();
    const std::string base = BasePath();
    std::vector<std::string> rel;
    for (const std::string& f : files)
        rel.push_back(CFileUtil::GetRelativePath(base, f));
    edit_.Insert(rel);
    Show();
    RebuildSources();
}

void SourceListPage::OnUp() {
    ReadSelection();
    edit_.Up();
    Show();
    UpdateButtons();
}

void SourceListPage::OnDown() {
    ReadSelection();
    edit_.Down();
    Show();
    UpdateButtons();
}

void SourceListPage::OnRemove() {
    ReadSelection();
    const bool left = edit_.Remove();
    Show();
    // With Remove reporting false, the focus goes to the Add button, as it does after Remove all.
    if (!left) Item(kIdcSrcAdd)->setFocus(Qt::OtherFocusReason);
    UpdateButtons();
}

void SourceListPage::OnRemoveAll() {
    edit_.RemoveAll();
    Show();
    UpdateButtons();
    Item(kIdcSrcAdd)->setFocus(Qt::OtherFocusReason);
}

} // namespace q3v::ide
