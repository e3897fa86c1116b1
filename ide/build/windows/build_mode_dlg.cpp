/*
 * Lets the user pick, add and delete build modes in one dialog, with a second dialog for naming a
 * new mode. The main dialog keeps its names in the same order as the combo rows, so one index
 * serves both and each change has to be made to both. Additions and deletions are only collected
 * in lists for the caller to carry out. OK notes the selected row, from which the current mode's
 * name is looked up afterwards.
 */
#include "ide/build/windows/build_dialogs.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace q3v::ide::build {

namespace {

// Selects the named entry, or the first if the name is not there, or nothing (-1) if the list is
// empty. With "Fast" third in the list the index is 2.
void FillCombo(QComboBox* combo, const std::vector<std::string>& names, const std::string& select) {
    if (!combo) return;
    combo->clear();
    for (const std::string& n : names)
        combo->addItem(QString::fromStdString(n));
    const auto it = std::find(names.begin(), names.end(), select);
    combo->setCurrentIndex(it == names.end() ? (names.empty() ? -1 : 0)
                                             : static_cast<int>(it - names.begin()));
}

// Decides by name, whereas OnInitDialog and OnDelete decide by row; the two agree as long as the
// built-in modes hold rows 0 and 1.
bool IsBuiltinMode(const std::string& name) { return name == kDebugBuild || name == kReleaseBuild; }

} // namespace

// --- adding a mode ---

CAddBuildModeDlg::CAddBuildModeDlg(std::vector<std::string> modes, std::string base, QWidget* parent)
    : CQlwDialog(kAddBuildModeTemplate, parent), modes_(std::move(modes)), base_(std::move(base)) {}

bool CAddBuildModeDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    set_help_context(kAddBuildModeHelp);
    FillCombo(ItemAs<QComboBox>(kIdcModeCombo), modes_, base_);
    if (auto* edit = ItemAs<QLineEdit>(kIdcModeName))
        edit->setMaxLength(kMaxModeName);
    return true;
}

void CAddBuildModeDlg::OnOK() {
    // The comparison is exact, so a name in another case passes. So does an empty one, which
    // CBuildModeDlg::OnAdd then drops.
    const std::string name = ItemText(kIdcModeName);
    // A name that exists already keeps the dialog open without a word.
    if (std::find(modes_.begin(), modes_.end(), name) != modes_.end())
        return;
    m_entry = {name, ItemText(kIdcModeCombo), 0};
    EndDialog(ui::kIdOk);
}

// --- the build-mode dialog ---

CBuildModeDlg::CBuildModeDlg(std::vector<std::string> modes, std::string current, bool canChange,
                             QWidget* parent)
    : CQlwDialog(kBuildModeTemplate, parent), modes_(std::move(modes)), current_(std::move(current)),
      canChange_(canChange) {
    OnNotify(kIdcModeCombo, ui::kCbnSelChange, [this] { OnSelChange(); });
    OnNotify(kIdcAdd, ui::kBnClicked, [this] { OnAdd(); });
    OnNotify(kIdcDelete, ui::kBnClicked, [this] { OnDelete(); });
}

// Gives -1 both when the combo is absent and when nothing is selected.
int CBuildModeDlg::Selection() const {
    auto* combo = ItemAs<QComboBox>(kIdcModeCombo);
    return combo ? combo->currentIndex() : -1;
}

bool CBuildModeDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    set_help_context(kBuildModeHelp);
    FillCombo(ItemAs<QComboBox>(kIdcModeCombo), modes_, current_);
    EnableItem(kIdcDelete, Selection() >= 2);
    // Comes after the row rule so that a missing permission overrides it.
    if (!canChange_) {
        EnableItem(kIdcAdd, false);
        EnableItem(kIdcDelete, false);
    }
    return true;
}

void CBuildModeDlg::OnSelChange() {
    // Leaves Delete disabled, as OnInitDialog set it.
    if (!canChange_) return;
    EnableItem(kIdcDelete, !IsBuiltinMode(ItemText(kIdcModeCombo)));
}

void CBuildModeDlg::OnAdd() {
    const int sel = Selection();
    // The names passed on include modes added earlier in this dialog, so those cannot be added
    // twice either. The selected mode becomes the proposed base.
    CAddBuildModeDlg add(modes_, sel >= 0 ? modes_[sel] : std::string(), this);
    if (add.DoModal() != ui::kIdOk || add.m_entry.name.empty()) return;
    // Appended to the names and to the combo alike: after three modes the new one is index 3 in
    // both.
    modes_.push_back(add.m_entry.name);
    added_.push_back(add.m_entry);
    auto* combo = ItemAs<QComboBox>(kIdcModeCombo);
    combo->addItem(QString::fromStdString(add.m_entry.name));
    combo->setCurrentIndex(combo->count() - 1);
    combo->setFocus();
    EnableItem(kIdcAdd, true);
    EnableItem(kIdcDelete, true);
}

void CBuildModeDlg::OnDelete() {
    auto* combo = ItemAs<QComboBox>(kIdcModeCombo);
    const int sel = Selection();
    // Also catches -1, so the index is valid for the erase below.
    if (sel < 2) {
        combo->setFocus();
        return;
    }
    // Has to be a copy, because the entry is erased from modes_ below.
    const std::string name = modes_[sel];
    const auto added = std::find_if(added_.begin(), added_.end(),
                                    [&](const BuildModeEntry& e) { return e.name == name; });
    // A mode added in this dialog is only forgotten: the project never had it, so asking
    // the workspace to delete it would fail.
    if (added != added_.end())
        added_.erase(added);
    else
        deleted_.push_back(name);
    modes_.erase(modes_.begin() + sel);
    combo->removeItem(sel);
    // Row 0 still exists, since only rows from 2 on get this far.
    combo->setCurrentIndex(0);
    combo->setFocus();
    // Works out the Delete button for row 0.
    OnSelChange();
}

void CBuildModeDlg::OnOK() {
    // Kept in a member so that the name can be asked for once the dialog has ended.
    selected_ = Selection();
    EndDialog(ui::kIdOk);
}

// An index outside the list gives an empty name.
std::string CBuildModeDlg::GetCurrentModeName() const {
    return selected_ >= 0 && selected_ < static_cast<int>(modes_.size()) ? modes_[selected_] : std::string();
}

} // namespace q3v::ide::build
