/*
 * Shows the build settings as a sheet of three pages: the stop options and two command lists. Each
 * page loads its controls from the caller's values when it is initialised and writes back only in
 * OnOK, so edits stay in the controls until then. The command pages share one class, in which each
 * change to the list ends by selecting a row where there is one and working out the buttons again.
 * The sheet also carries the last active page from one modal run to the next.
 */
#include "ide/build/windows/build_dialogs.h"

#include "ide/util/windows/qlw_bitmap_list_box.h"
#include "ide/util/windows/sheet_buttons.h"
#include "ui/core/services.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace q3v::ide::build {

// --- the build page ---

CBuildPage::CBuildPage(BuildStopSettings& settings)
    : ui::PropertyPage(kBuildPageTemplate), settings_(settings) {}

bool CBuildPage::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    CheckButton(kIdcOpenLogFile, settings_.openLogFile != 0);
    CheckButton(kIdcBatchBuildErrStop, settings_.batchBuildErrStop != 0);
    CheckButton(kIdcBuildErrStop, settings_.buildErrStop != 0);
    CheckButton(kIdcDispMessageStopBuild, settings_.dispMessageStopBuild != 0);
    return true;
}

// Stores plain 0 or 1, so another nonzero value loaded earlier comes back as 1.
void CBuildPage::OnOK() {
    settings_.openLogFile = IsButtonChecked(kIdcOpenLogFile) ? 1 : 0;
    settings_.batchBuildErrStop = IsButtonChecked(kIdcBatchBuildErrStop) ? 1 : 0;
    settings_.buildErrStop = IsButtonChecked(kIdcBuildErrStop) ? 1 : 0;
    settings_.dispMessageStopBuild = IsButtonChecked(kIdcDispMessageStopBuild) ? 1 : 0;
}

// --- the command pages ---

CCommandListPage::CCommandListPage(const ui::DialogTemplate& tmpl, std::vector<std::string>& commands,
                                   const CommandTextDialogs& dialogs)
    : ui::PropertyPage(tmpl), commands_(commands), dialogs_(dialogs) {
    OnNotify(kIdcAdd, ui::kBnClicked, [this] { OnAdd(); });
    OnNotify(kIdcEdit, ui::kBnClicked, [this] { OnEdit(); });
    OnNotify(kIdcDelete, ui::kBnClicked, [this] { OnDelete(); });
    OnNotify(kIdcUp, ui::kBnClicked, [this] { Move(-1); });
    OnNotify(kIdcDown, ui::kBnClicked, [this] { Move(1); });
    OnNotify(kIdcCommandList, ui::kLbnSelChange, [this] { UpdateButtons(); });
    // A double-click takes the same path as the Edit button, including its check for a selected
    // row.
    OnNotify(kIdcCommandList, ui::kLbnDblClk, [this] { OnEdit(); });
}

bool CCommandListPage::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    // The list is null until this point, and Selected, UpdateButtons and OnOK test for that on a
    // page that was not opened.
    list_ = new CQlwBitmapListBox(this, true);
    SubclassItem(kIdcCommandList, list_);
    for (const std::string& c : commands_)
        list_->AddString(QString::fromStdString(c));
    if (list_->count() > 0)
        SelectRow(0);
    UpdateButtons();
    return true;
}

// A row counts only if it is both current and selected, since a list can keep a current row after
// its selection is cleared.
int CCommandListPage::Selected() const {
    if (!list_) return -1;
    const int row = list_->currentRow();
    return row >= 0 && list_->item(row)->isSelected() ? row : -1;
}

// Sets both states that Selected() asks for; a row out of range has no item and is not selected.
void CCommandListPage::SelectRow(int row) {
    list_->setCurrentRow(row);
    if (QListWidgetItem* item = list_->item(row))
        item->setSelected(true);
}

void CCommandListPage::UpdateButtons() {
    const int sel = Selected();
    const int count = list_ ? list_->count() : 0;
    EnableItem(kIdcUp, sel > 0);
    // With three rows, row 1 can go down (1 < 2) but row 2 cannot. An empty list gives -1 and
    // disables it too.
    EnableItem(kIdcDown, sel >= 0 && sel < count - 1);
    EnableItem(kIdcAdd, count < kMaxBuildCommands);
    EnableItem(kIdcEdit, sel >= 0);
    EnableItem(kIdcDelete, sel >= 0);
}

void CCommandListPage::OnAdd() {
    // The limit is checked here as well, because the command can arrive without the button being
    // enabled.
    if (list_->count() >= kMaxBuildCommands || !dialogs_.add) return;
    std::string text;
    if (!dialogs_.add(text) || text.empty()) return;
    const int sel = Selected();
    // Goes in below the selected row, or at the end without one: row 4 gives 5.
    const int at = sel >= 0 ? sel + 1 : list_->count();
    list_->InsertString(at, QString::fromStdString(text));
    // Deselects the old row so that only the new one is left selected.
    list_->clearSelection();
    SelectRow(at);
    UpdateButtons();
    // UpdateButtons has just disabled Add, so the focus moves to Delete, which the new selection
    // keeps enabled.
    if (list_->count() >= kMaxBuildCommands)
        Item(kIdcDelete)->setFocus();
}

void CCommandListPage::OnEdit() {
    const int sel = Selected();
    if (sel < 0 || !dialogs_.edit) return;
    const std::string old = list_->item(sel)->text().toStdString();
    std::string text = old;
    if (!dialogs_.edit(text) || text.empty() || text == old) return;
    list_->item(sel)->setText(QString::fromStdString(text));
    // The text was set on the item directly, not through the list's own insert calls, so the width
    // is brought up to date here.
    list_->UpdateHorizontalExtent();
    SelectRow(sel);
    UpdateButtons();
}

void CCommandListPage::OnDelete() {
    const int sel = Selected();
    if (sel < 0) return;
    list_->DeleteString(sel);
    // Deleting row 2 selects row 1; deleting row 0 gives max(0, -1) = 0, the new first row.
    if (list_->count() > 0)
        SelectRow(std::max(0, sel - 1));
    UpdateButtons();
    // Delete is disabled on an empty list, so the focus goes to Add.
    if (list_->count() == 0)
        Item(kIdcAdd)->setFocus();
}

// Taking the row out first makes the target index right in both directions: moving "a" down in a,
// b, c leaves b, c, and inserting at 1 gives b, a, c.
void CCommandListPage::Move(int by) {
    const int sel = Selected();
    const int to = sel + by;
    if (sel < 0 || to < 0 || to >= list_->count()) return;
    // Copied before DeleteString takes the item out of the list.
    const QString text = list_->item(sel)->text();
    list_->DeleteString(sel);
    list_->InsertString(to, text);
    list_->clearSelection();
    SelectRow(to);
    UpdateButtons();
}

void CCommandListPage::OnOK() {
    // Without this check a page that was not opened would clear its stored commands.
    if (!list_) return;
    commands_.clear();
    // A list loaded with more than the limit is cut to its first kMaxBuildCommands rows; empty
    // rows among them are dropped.
    for (int i = 0; i < std::min(list_->count(), kMaxBuildCommands); ++i) {
        std::string text = list_->item(i)->text().toStdString();
        if (!text.empty())
            commands_.push_back(std::move(text));
    }
}

// --- the sheet ---

CBuildSettingSheet::CBuildSettingSheet(BuildSettingValues& values, const CommandTextDialogs& dialogs,
                                       int& remembered, QWidget* parent)
    : ui::PropertySheet(kBuildSettingSheetId, "ﾋﾞﾙﾄﾞ設定", parent), build_(values.stop),
      before_(values.before, dialogs), after_(values.after, dialogs), remembered_(remembered) {
    // The order of these calls fixes the page numbers 0, 1 and 2, which the remembered page refers
    // to.
    AddPage(&build_);
    AddPage(&before_);
    AddPage(&after_);
    util::ArrangeOkCancelHelp(*this, [] { ui::ShowHelp(kBuildSettingHelp); });
}

CBuildSettingSheet::~CBuildSettingSheet() = default;

void CBuildSettingSheet::keyPressEvent(QKeyEvent* event) {
    // Only F1 without modifiers is taken here; other keys go on to the base class.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ui::ShowHelp(kBuildSettingHelp);
        return;
    }
    ui::PropertySheet::keyPressEvent(event);
}

int CBuildSettingSheet::DoModal() {
    // A remembered number that no longer fits is pulled into range: with three pages 7 becomes 2
    // and -1 becomes 0.
    SetStartPage(std::clamp(remembered_, 0, GetPageCount() - 1));
    const int result = ui::PropertySheet::DoModal();
    // Stored whatever the result, so Cancel remembers the page too; a negative index is stored as
    // 0.
    remembered_ = std::max(0, GetActiveIndex());
    return result;
}

} // namespace q3v::ide::build
