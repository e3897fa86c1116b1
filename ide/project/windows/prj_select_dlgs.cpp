/*
 * Runs project choosers and name prompts whose answers callers read from public fields afterwards.
 * Each constructor takes its data and registers strings; OnInitDialog fills the controls once they
 * exist, and OnOK moves the answer into the result fields before ending the dialog. The two
 * choosers store a list position with each line and look the project up by it, never by its text.
 * The title dialog reuses the group dialog's controls and EditText but replaces its acceptance
 * rules.
 */
#include "ide/project/windows/prj_select_dlgs.h"
#include "ide/project/messages.h"

#include "ide/project/windows/res/project_dialogs_res.h"
#include "ide/util/file_util.h"
#include "ide/util/windows/qlw_list_box.h"
#include "ui/core/prompt.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace q3v::ide {

using namespace prjdlg;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The item data of a chooser's line: its position in the dialog's project list.
constexpr int kChoiceRole = Qt::UserRole + 1;

} // namespace

// ---- Select active project ----

CSelActivePrjDlg::CSelActivePrjDlg(std::vector<ProjectChoice> projects, std::string currentPrjPath,
                                   QWidget* parent)
    : CQlwDialog(SelActivePrjTemplate(), parent), projects_(std::move(projects)),
      current_(std::move(currentPrjPath)) {
    RegisterProjectDialogStrings();
}

bool CSelActivePrjDlg::OnInitDialog() {
    const bool r = CQlwDialog::OnInitDialog();
    set_help_context(kHelpSelActive);
    if (auto* combo = ItemAs<QComboBox>(kIdcActiveCombo)) {
        for (size_t i = 0; i < projects_.size(); ++i) {
            combo->addItem(Q(projects_[i].Line()));
            combo->setItemData(static_cast<int>(i), static_cast<int>(i), kChoiceRole);
        }
        const int cur = FindChoiceOfProject(projects_, current_);
        // A negative result from the search falls back to the first line; with no projects at all,
        // -1 leaves the box without a selection.
        combo->setCurrentIndex(projects_.empty() ? -1 : std::max(cur, 0));
    }
    return r;
}

void CSelActivePrjDlg::OnOK() {
    // Cleared first, so a result from an earlier OK cannot remain when nothing is selected; the
    // dialog still ends with OK then.
    resultPath.clear();
    resultIndex = -1;
    if (auto* combo = ItemAs<QComboBox>(kIdcActiveCombo); combo && combo->currentIndex() >= 0) {
        const int i = combo->currentData(kChoiceRole).toInt();
        if (i >= 0 && i < static_cast<int>(projects_.size())) {
            resultPath = projects_[i].prjPath;
            resultIndex = projects_[i].index;
        }
    }
    EndDialog(ui::kIdOk);
}

// ---- Select project ----

CSelPrjDlg::CSelPrjDlg(std::vector<ProjectChoice> projects, std::string currentPrjPath, QWidget* parent)
    : CQlwDialog(SelPrjTemplate(), parent), projects_(std::move(projects)),
      current_(std::move(currentPrjPath)) {
    RegisterProjectDialogStrings();
    // The button's own id is the dialog result, which lets the caller tell this exit from OK; the
    // result fields are left as they were.
    OnNotify(kIdcOpenSources, ui::kBnClicked, [this] { EndDialog(kIdcOpenSources); });
    OnNotify(kIdcProjectList, ui::kLbnDblClk, [this] { OnOK(); });
}

bool CSelPrjDlg::OnInitDialog() {
    const bool r = CQlwDialog::OnInitDialog();
    set_help_context(kHelpSelPrj);
    list_ = new CQlwListBox;
    list_->SubclassDlgItem(kIdcProjectList, this);
    // shown_ points into projects_, so projects_ must not be changed or resized after this.
    shown_.clear();
    for (const ProjectChoice& p : projects_)
        if (groupFilter_.empty() || p.group == groupFilter_) shown_.push_back(&p);
    int select = 0;
    for (size_t i = 0; i < shown_.size(); ++i) {
        auto* item = new QListWidgetItem(Q(shown_[i]->Line()), list_);
        // This position counts in shown_, not in projects_: with a filter that passes only the
        // third project, its line stores 0.
        item->setData(kChoiceRole, static_cast<int>(i));
        if (!current_.empty() && CFileUtil::IsSamePath(shown_[i]->prjPath, current_))
            select = static_cast<int>(i);
    }
    if (!shown_.empty()) list_->setCurrentRow(select);
    list_->UpdateHorizontalExtent();
    return r;
}

void CSelPrjDlg::OnOK() {
    resultPath.clear();
    resultIndex = -1;
    if (list_) {
        const QList<QListWidgetItem*> chosen = list_->selectedItems();
        QListWidgetItem* item = !chosen.isEmpty() ? chosen.front() : list_->currentItem();
        // A current row that is not selected does not count as a choice, so the results stay
        // empty.
        if (item && item->isSelected()) {
            const int i = item->data(kChoiceRole).toInt();
            if (i >= 0 && i < static_cast<int>(shown_.size())) {
                resultPath = shown_[i]->prjPath;
                resultIndex = shown_[i]->index;
            }
        }
    }
    EndDialog(ui::kIdOk);
}

// ---- Rename project group ----

CPrjGroupRenameDlg::CPrjGroupRenameDlg(std::vector<std::string> groups, QWidget* parent)
    : CQlwDialog(RenameTemplate(), parent), groups_(std::move(groups)) {
    RegisterProjectDialogStrings();
}

bool CPrjGroupRenameDlg::OnInitDialog() {
    const bool r = CQlwDialog::OnInitDialog();
    set_help_context(kHelpGroupRename);
    SetItemText(kIdcCurrentName, currentName);
    if (auto* edit = ItemAs<QLineEdit>(kIdcNewName)) {
        edit->setMaxLength(kMaxName);
        edit->setText(Q(currentName));
        edit->setCursorPosition(0);
    }
    FocusEditSelectAll(kIdcNewName);
    return r;
}

std::string CPrjGroupRenameDlg::EditText(bool& modified) const {
    std::string text = ItemText(kIdcNewName);
    if (text.size() > static_cast<size_t>(kMaxName)) text.resize(kMaxName);
    modified = text != currentName;
    return text;
}

void CPrjGroupRenameDlg::OnOK() {
    bool modified = false;
    const std::string text = EditText(modified);
    // Reset because a refused name leaves the dialog open and OnOK may run again.
    changed = false;
    if (!modified) {
        EndDialog(ui::kIdOk);
        return;
    }
    newName = text;
    if (newName.empty()) {
        ui::Prompt(kMsgNoGroupNameE1409, {}, ui::kMbOk | ui::kMbIconExclamation);
        FocusEditSelectAll(kIdcNewName);
        return;
    }
    // The match is exact and case-sensitive, so with a group "Lib" the name "lib" is accepted as
    // new.
    if (std::find(groups_.begin(), groups_.end(), newName) == groups_.end()) {
        changed = true;
        EndDialog(ui::kIdOk);
        return;
    }
    if (newName != currentName) {
        ui::Prompt(msg::kE1410, {}, ui::kMbOk | ui::kMbIconExclamation);
        FocusEditSelectAll(kIdcNewName);
        return;
    }
    EndDialog(ui::kIdOk);
}

// ---- Change project title ----

CPrjTitleChangeDlg::CPrjTitleChangeDlg(QWidget* parent) : CPrjGroupRenameDlg({}, parent) {}

bool CPrjTitleChangeDlg::OnInitDialog() {
    const bool r = CPrjGroupRenameDlg::OnInitDialog();
    set_help_context(kHelpTitleChange);
    SetItemText(kIdcCurrentLabel, kTitleCurrentLabel);
    SetItemText(kIdcNewLabel, kTitleNewLabel);
    setWindowTitle(Q(kTitleChangeCaption));
    return r;
}

// The group dialog's OnOK is not called: an empty title is allowed here and no list of taken names
// is consulted.
void CPrjTitleChangeDlg::OnOK() {
    bool modified = false;
    const std::string text = EditText(modified);
    // An untouched field keeps the title as it is.
    newName = modified ? text : currentName;
    // An empty title becomes the project file's name as SplitPath gives it. This also runs for an
    // untouched field with an empty currentName, and then changed comes out true if the file has a
    // name.
    if (newName.empty()) {
        std::string name;
        CFileUtil::SplitPath(projectFile, nullptr, &name);
        newName = name;
    }
    changed = newName != currentName;
    EndDialog(ui::kIdOk);
}

} // namespace q3v::ide
