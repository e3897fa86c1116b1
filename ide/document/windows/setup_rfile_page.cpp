/*
 * Edits two histories through one list box, with shown choosing the history in front. Entries(),
 * Line(), Fix() and Selection() return references to that history's members, so the handlers need
 * no branch of their own. Moves and deletions change the vector first, then refill the list,
 * select again and update the buttons. List indices are used directly as vector indices, which
 * holds only once empty entries are dropped from the vector.
 */
#include "ide/document/windows/setup_rfile_page.h"

#include "ide/document/windows/setup_page_support.h"

#include <QApplication>
#include <QComboBox>

#include <algorithm>

namespace q3v::ide {

namespace {

using Page = CQuilloSetUpRFile;

// The fix box and count show the history in front; the fixed counts are corrected on the
// way in and have no key.
const ui::Field<Page> kFields[] = {
    ui::RadioField(kIdcFileHistory, &Page::shown),
    ui::KeptField(&Page::RecentFile, "RecentFile"),
    ui::KeptField(&Page::RecentWorkspace, "RecentWorkspace"),
};

} // namespace

std::span<const ui::Field<CQuilloSetUpRFile>> CQuilloSetUpRFile::Fields() {
    return kFields;
}

// Both radio buttons end in OnHistorySwitch(), which learns from the controls which one was
// chosen.
CQuilloSetUpRFile::CQuilloSetUpRFile() : ui::PropertyPage(kSetupRFilePageTemplate) {
    OnNotify(kIdcFileHistory, ui::kBnClicked, [this] { OnFileHistory(); });
    OnNotify(kIdcWorkspaceHistory, ui::kBnClicked, [this] { OnWorkspaceHistory(); });
    OnNotify(kIdcHistoryUp, ui::kBnClicked, [this] { OnUp(); });
    OnNotify(kIdcHistoryDown, ui::kBnClicked, [this] { OnDown(); });
    OnNotify(kIdcHistoryDelete, ui::kBnClicked, [this] { OnDelete(); });
    OnNotify(kIdcFixHistory, ui::kBnClicked, [this] { OnFixHistory(); });
    OnNotify(kIdcFixCount, ui::kCbnSelChange, [this] { OnFixCountChange(); });
    OnNotify(kIdcHistoryList, ui::kLbnSelChange, [this] { OnListSelChange(); });
}

bool CQuilloSetUpRFile::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    list_.SubclassDlgItem(kIdcHistoryList, this);
    // The page opens on the file history whatever shown held. It is set before FillList() and
    // ShowFixState(), since both pick their data through it, and the radio button is then set to
    // match.
    shown = 0;
    FillList();
    CheckRadioButton(kIdcFileHistory, kIdcWorkspaceHistory, kIdcFileHistory);
    ShowFixState();
    list_.viewport()->update();
    if (list_.count() > 0) SelectOnly(0);
    UpdateButtons();
    return true;
}

void CQuilloSetUpRFile::DoDataExchange(ui::DataExchange& dx) {
    ExchangePageFields(dx, *this);
}

void CQuilloSetUpRFile::FillList() {
    list_.Fill(Entries());
}

void CQuilloSetUpRFile::ShowFixState() {
    // Only the displayed value is clamped; the member keeps what it held. A line of 1 with the
    // flag on selects index 1 and pins two entries, and a line of 7 is shown as 4 and pins five.
    const int line = std::clamp(Line(), 0, 4);
    if (auto* box = ItemAs<QComboBox>(kIdcFixCount)) box->setCurrentIndex(line);
    CheckButton(kIdcFixHistory, Fix() ? 1 : 0);
    EnableItem(kIdcFixCount, Fix() != 0);
    list_.SetPinned(Fix() ? static_cast<unsigned>(line + 1) : 0u);
}

// An index without an item leaves nothing selected, because item() returns null for it.
void CQuilloSetUpRFile::SelectOnly(int index) {
    list_.clearSelection();
    if (QListWidgetItem* item = list_.item(index)) {
        item->setSelected(true);
        list_.setCurrentItem(item, QItemSelectionModel::Select);
    }
}

void CQuilloSetUpRFile::OnHistorySwitch() {
    // Must be read before UpdateData(true), which overwrites shown with the radio button's state.
    const int before = shown;
    UpdateData(true);
    if (shown == before) return;
    // The selection of the history that was shown is kept for its return.
    const std::vector<int> selected = list_.SelectedIndices();
    // shown already names the new history here, so Selection() would give the wrong slots; before
    // still names the one being left.
    HistorySelection& kept = before ? workspaceSelection : fileSelection;
    kept.fill(-1);
    // Only the first ten indices fit. A selection of 2 and 5 is kept as 2, 5 and then -1, which
    // ends the loop that restores it.
    for (size_t i = 0; i < selected.size() && i < kept.size(); ++i)
        kept[i] = selected[i];
    FillList();
    ShowFixState();
    list_.clearSelection();
    for (int index : Selection()) {
        if (index < 0) break;
        if (QListWidgetItem* item = list_.item(index)) item->setSelected(true);
    }
    UpdateButtons();
}

void CQuilloSetUpRFile::OnFixHistory() {
    Fix() = IsButtonChecked(kIdcFixHistory) ? 1 : 0;
    ShowFixState();
}

void CQuilloSetUpRFile::OnFixCountChange() {
    // An index of -1 means the box has no choice, and the old line then stays.
    if (auto* box = ItemAs<QComboBox>(kIdcFixCount); box && box->currentIndex() >= 0)
        Line() = box->currentIndex();
    list_.SetPinned(static_cast<unsigned>(Line() + 1));
}

void CQuilloSetUpRFile::OnDelete() {
    std::vector<int> selected = list_.SelectedIndices();
    if (selected.empty()) return;
    // One deletion removes at most ten entries; the rest of a longer selection stays in the list.
    if (selected.size() > 10) selected.resize(10);
    // The list shows the non-empty entries only: item i is the i-th of those.
    std::vector<std::string>& entries = Entries();
    // With "a", "" and "b" stored, list item 1 is "b" but vector index 1 is the empty entry, until
    // this makes the two agree.
    std::erase_if(entries, [](const std::string& e) { return e.empty(); });
    // Erasing from the back keeps the remaining indices valid: with 1 and 3 selected, 3 goes first
    // and 1 still names the same entry. This relies on SelectedIndices() being in ascending order.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        if (*it < static_cast<int>(entries.size())) entries.erase(entries.begin() + *it);
    FillList();
    // The selection lands where the first deleted entry stood, or on the new last one. Deleting
    // item 3 of four leaves three, so item 2 is selected.
    if (list_.count() > 0) SelectOnly(std::min(selected.front(), list_.count() - 1));
    UpdateButtons();
}

void CQuilloSetUpRFile::Move(int step) {
    const std::vector<int> selected = list_.SelectedIndices();
    if (selected.size() != 1) return;
    std::vector<std::string>& entries = Entries();
    std::erase_if(entries, [](const std::string& e) { return e.empty(); });
    const int n = static_cast<int>(entries.size());
    const int from = selected.front();
    if (from >= n) return;
    // Past either end the entry comes round to the other.
    const int to = from + step < 0 ? n - 1 : from + step >= n ? 0 : from + step;
    // The entry is taken out before it is inserted, so the target index counts in the shortened
    // vector. Moving A up in A, B, C gives a target of 2, which is the end of B, C, and the result
    // is B, C, A.
    std::string moved = std::move(entries[static_cast<size_t>(from)]);
    entries.erase(entries.begin() + from);
    entries.insert(entries.begin() + to, std::move(moved));
    FillList();
    SelectOnly(to);
    UpdateButtons();
}

void CQuilloSetUpRFile::OnUp() {
    Move(-1);
}

void CQuilloSetUpRFile::OnDown() {
    Move(+1);
}

void CQuilloSetUpRFile::UpdateButtons() {
    const size_t n = list_.SelectedIndices().size();
    EnableItem(kIdcHistoryDelete, n >= 1);
    // Move() acts on exactly one selected entry, while OnDelete() takes several.
    EnableItem(kIdcHistoryUp, n == 1);
    EnableItem(kIdcHistoryDown, n == 1);
    // A button that held the focus and was disabled hands it to the list.
    QWidget* focus = QApplication::focusWidget();
    // A page that is not visible must not take the focus, for instance while it is being set up.
    if (isVisible() && (!focus || !focus->isEnabled())) list_.setFocus();
}

} // namespace q3v::ide
