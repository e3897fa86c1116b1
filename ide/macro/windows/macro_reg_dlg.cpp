/*
 * Edits the registered macros in a list dialog and writes them back on OK. OnInitDialog loads the
 * recorder's macros into model_, and the button, key and label handlers change the model first and
 * then bring the list rows into line with it. Row numbers and indexes into model_.entries are the
 * same thing throughout, so both sides must change together. While code rather than the user
 * changes the list, updating_ is set, which keeps selection notices from moving model_.current.
 * The recorder's own list is replaced only in OnOK, so Cancel drops the edits.
 */
#include "ide/macro/windows/macro_reg_dlg.h"
#include "ide/util/messages.h"

#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/macro_registry.h"
#include "ide/util/windows/qlw_size_grip.h"
#include "ui/qt/report_list.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTimer>

namespace q3v::ide::macro {

namespace {
constexpr int kColumnWidth = 120;
constexpr int kVkDelete = 46;
// These equal kMacroFileRequestAdd and kMacroFileRequestChange, the numbers by which the file
// dialog recognises a registration request and shows its title field.
constexpr int kFileRequestAdd = 1;
constexpr int kFileRequestChange = 2;
} // namespace

// The list: the row of each state change, double clicks, the Delete key, and label editing
// of the title column, checked by the dialog once the edit field has closed.
class CMacroRegDlg::List : public ui::ReportList {
public:
    // A double click is left out of the edit triggers because it opens the file dialog through
    // OnChange. Sorting stays off since a sorted view would break the match between rows and model
    // entries.
    explicit List(CMacroRegDlg& dlg) : dlg_(dlg) {
        setItemDelegate(new TitleDelegate(*this));
        setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setSortingEnabled(false);
    }

    // Waits for the next turn of the event loop, so the edit field has closed before a message box
    // can open. The text is captured by value because the editor is gone by then, and the guarded
    // pointer covers a list destroyed in between.
    void Edited(int row, const std::string& text) {
        QTimer::singleShot(0, this, [self = QPointer<List>(this), row, text] {
            if (self) self->dlg_.OnEndLabelEdit(row, &text);
        });
    }

protected:
    void ItemChanged(const ui::ListNotify& n) override {
        // The row losing the selection also sends a notice; ignoring it keeps the current entry on
        // the row being selected.
        if (n.item >= 0 && n.selected) dlg_.OnItemChanged(n.item);
    }
    void DoubleClicked(const ui::ListNotify&) override { dlg_.OnChange(); }
    void keyPressEvent(QKeyEvent* event) override {
        // During label editing the key goes on to the base class, so Delete cannot remove the
        // whole row then.
        if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
            dlg_.OnListKeyDown(kVkDelete);
            return;
        }
        ui::ReportList::keyPressEvent(event);
    }

private:
    class TitleDelegate : public QStyledItemDelegate {
    public:
        explicit TitleDelegate(List& list) : QStyledItemDelegate(&list), list_(list) {}
        QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
            // A null editor means no editing: file and shortcut cannot be typed over in the list.
            return index.column() == 0 ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
        }
        // Leaves the item model untouched and only reports the text. The row changes later, when
        // OnEndLabelEdit has asked the model and calls SetRow.
        void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
            if (auto* e = qobject_cast<QLineEdit*>(editor)) list_.Edited(index.row(), e->text().toStdString());
        }

    private:
        List& list_;
    };

    CMacroRegDlg& dlg_;
};

CMacroRegDlg::CMacroRegDlg(CMacroRecorder& recorder, MacroRegServices services, MacroRegSize& size,
                           QWidget* parent)
    : CQlwDialog(kMacroRegTemplate, parent), recorder_(recorder), services_(std::move(services)), size_(size) {
    set_help_context(kMacroRegHelpTopic);
    OnNotify(kIdcMacroUp, ui::kBnClicked, [this] { OnUp(); });
    OnNotify(kIdcMacroDown, ui::kBnClicked, [this] { OnDown(); });
    OnNotify(kIdcMacroAdd, ui::kBnClicked, [this] { OnAdd(); });
    OnNotify(kIdcMacroChange, ui::kBnClicked, [this] { OnChange(); });
    OnNotify(kIdcMacroDelete, ui::kBnClicked, [this] { OnDelete(); });
}

CMacroRegDlg::~CMacroRegDlg() = default;

// Gives null until OnInitDialog has put the List in place of the template's control, which is why
// the callers test the result.
CMacroRegDlg::List* CMacroRegDlg::ListView() const { return dynamic_cast<List*>(Item(kIdcMacroRegList)); }

bool CMacroRegDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    grip_ = new CQlwSizeGrip;
    grip_->SubclassDlgItem(kIdcMacroRegGrip, this);
    SubclassItem(kIdcMacroRegList, new List(*this));
    // The size from the template becomes the minimum and the base for growth. It must be recorded
    // before the remembered size is applied, so that the resize below moves the controls like a
    // resize by the user.
    setMinimumSize(size());
    laidOut_ = size();
    sized_ = true;
    // A width of zero means no size is remembered, and the template's size stays.
    if (size_.cx > 0) resize(size_.cx, size_.cy);
    model_.Load(recorder_.GetRegisteredMacros());
    FillList(0, 0);
    if (!model_.entries.empty()) SelectItem(0);
    UpdateButtons();
    // The caption names the folder of the registration file (the root keeps its slash).
    std::string folder = recorder_.GetMacroFolderFile("");
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    setWindowTitle(windowTitle() + " " + QString::fromStdString(folder));
    return true;
}

std::string CMacroRegDlg::GetShortcutText(uint32_t command) const {
    const std::string text = services_.shortcutText ? services_.shortcutText(command) : std::string();
    return text.empty() ? kNoShortcutText : text;
}

// Rewrites the three cells of an existing row from the model; a row outside the model is ignored.
void CMacroRegDlg::SetRow(int row) {
    List* list = ListView();
    if (!list || row < 0 || row >= int(model_.entries.size())) return;
    const CMacroRegEntry& e = model_.entries[row];
    list->SetItemText(row, 0, e.Title);
    list->SetItemText(row, 1, e.File);
    list->SetItemText(row, 2, GetShortcutText(e.CommandId));
}

// Mode 0 creates the columns and all rows, mode 1 adds or refreshes one row, and any other mode
// deletes the row at index. For mode 1 an added row is passed as the new count, a changed one as
// its own index. With 3 rows shown, index 4 inserts row 3, while index 2 just refreshes row 2.
void CMacroRegDlg::FillList(int mode, int index) {
    List* list = ListView();
    if (!list) return;
    // Restores the former value on return, so the flag is also right when calls nest.
    const QScopedValueRollback<bool> quiet(updating_, true);
    if (mode == 0) {
        list->InsertColumn(0, kMacroColumnTitle, kColumnWidth);
        list->InsertColumn(1, kMacroColumnFile, kColumnWidth);
        list->InsertColumn(2, kMacroColumnKey, kColumnWidth);
        for (size_t i = 0; i < model_.entries.size(); ++i) {
            list->InsertItem(int(i), model_.entries[i].Title);
            // Tree items are not editable by default; without this flag the edit triggers would do
            // nothing.
            if (QTreeWidgetItem* item = list->topLevelItem(int(i))) item->setFlags(item->flags() | Qt::ItemIsEditable);
            SetRow(int(i));
        }
    } else if (mode == 1) {
        if (list->ItemCount() < index) {
            list->InsertItem(index - 1, model_.entries.back().Title);
            if (QTreeWidgetItem* item = list->topLevelItem(index - 1)) item->setFlags(item->flags() | Qt::ItemIsEditable);
            SetRow(index - 1);
        } else {
            SetRow(index);
        }
    } else {
        list->DeleteItem(index);
    }
}

void CMacroRegDlg::SelectItem(int row) {
    List* list = ListView();
    if (!list || row < 0 || row >= list->ItemCount()) return;
    const QScopedValueRollback<bool> quiet(updating_, true);
    // Set by hand, because the notice from the selection below is ignored while updating_ is on.
    model_.current = row;
    list->clearSelection();
    list->SetSelected(row, true);
    list->SetFocused(row, true);
    list->EnsureVisible(row);
}

// Only Change and Delete depend on there being an entry. Up and Down stay enabled and beep when
// there is nowhere to move.
void CMacroRegDlg::UpdateButtons() {
    const bool any = !model_.entries.empty();
    EnableItem(kIdcMacroChange, any);
    EnableItem(kIdcMacroDelete, any);
}

void CMacroRegDlg::OnItemChanged(int row) {
    if (!updating_) model_.current = row;
}

void CMacroRegDlg::OnUp() { Move(-1); }

void CMacroRegDlg::OnDown() { Move(1); }

// The model moves the entry first, then both rows involved are rewritten. Moving row 2 up rewrites
// rows 2 and 1 and selects row 1. The old row is read beforehand, so the result does not depend on
// what the model does with current.
void CMacroRegDlg::Move(int by) {
    const int row = model_.current;
    if (!(by < 0 ? model_.MoveUp() : model_.MoveDown())) {
        if (services_.beep) services_.beep();
        return;
    }
    SetRow(row);
    SetRow(row + by);
    SelectItem(row + by);
}

void CMacroRegDlg::OnAdd() {
    if (!model_.CanAdd()) return;
    // The recorder carries the title and path into the file dialog and back out, so both are
    // preset before the call and read after it.
    recorder_.SetTitleText(kNewRegistrationTitle);
    recorder_.SetMacroFilePath("");
    if (recorder_.ChooseMacroFile(kFileRequestAdd) != 1) return;
    model_.Add(recorder_.GetTitleText(), recorder_.GetMacroFilePath());
    // Passes the new count, not an index, which makes mode 1 append a row.
    FillList(1, int(model_.entries.size()));
    SelectItem(int(model_.entries.size()) - 1);
    UpdateButtons();
}

// Reached from the button and from a double click in the list. Only title and file are replaced;
// the entry keeps its command id and with it the shortcut shown.
void CMacroRegDlg::OnChange() {
    if (!model_.HasCurrent()) return;
    const int row = model_.current;
    CMacroRegEntry& e = model_.entries[row];
    recorder_.SetTitleText(e.Title);
    recorder_.SetMacroFilePath(e.File);
    if (recorder_.ChooseMacroFile(kFileRequestChange) != 1) return;
    e.Title = recorder_.GetTitleText();
    e.File = recorder_.GetMacroFilePath();
    FillList(1, row);
}

void CMacroRegDlg::OnDelete() {
    if (!model_.HasCurrent()) return;
    // The list has to lose the row that was current before the deletion, as the model may settle
    // on another one.
    const int row = model_.current;
    model_.Delete();
    FillList(2, row);
    // When the last entry is gone there is nothing to select, and UpdateButtons then disables
    // Change and Delete.
    if (model_.HasCurrent()) SelectItem(model_.current);
    UpdateButtons();
}

void CMacroRegDlg::OnListKeyDown(int vk) {
    if (vk == kVkDelete) OnDelete();
}

// Null text means there is no edit to apply. Only a title that is too long gets a message; other
// refusals just restore the row.
bool CMacroRegDlg::OnEndLabelEdit(int row, const std::string* text) {
    if (!text) return false;
    const TitleEdit r = model_.EditTitle(row, *text);
    if (r == TitleEdit::tooLong && services_.showMessage) services_.showMessage(kMsgTitleTooLong);
    // A refused edit shows the old title again.
    SetRow(row);
    if (r != TitleEdit::accepted) return false;
    model_.current = row;
    return true;
}

void CMacroRegDlg::OnOK() {
    // The file first: a failed write keeps the recorder's list and the dialog as they are.
    MacroRegList before = recorder_.GetRegisteredMacros();
    // WriteRegisteredMacros takes no list, so the recorder must hold the new entries before the
    // call; the copy taken above is put back if writing fails.
    recorder_.GetRegisteredMacros() = model_.entries;
    if (!recorder_.WriteRegisteredMacros()) {
        recorder_.GetRegisteredMacros() = std::move(before);
        if (services_.showMessage) services_.showMessage(kMsgDiskWriteFailed);
        return;
    }
    // Comes after the successful write, so menus are not rebuilt for entries that were then rolled
    // back.
    if (services_.refreshMenus) services_.refreshMenus();
    CQlwDialog::OnOK();
}

// Accepting and rejecting a Qt dialog both end here, so the size is remembered after Cancel as
// well as OK. It is read before the base class closes the window.
void CMacroRegDlg::done(int result) {
    size_.cx = std::max(0, width());
    size_.cy = std::max(0, height());
    CQlwDialog::done(result);
}

void CMacroRegDlg::resizeEvent(QResizeEvent* event) {
    CQlwDialog::resizeEvent(event);
    // Resize events can arrive before OnInitDialog has recorded the laid-out size; without that
    // base there is no growth to work out.
    if (!sized_) return;
    const QSize grown = TakeDialogGrowth(laidOut_, event->size());
    // No change in either direction means there is nothing to move or stretch.
    if (grown.isNull()) return;
    FollowDialogGrowth(*this, grip_,
                       {kIdcMacroRegGrip,
                        {1, 2, 9, kIdcMacroUp, kIdcMacroDown, kIdcMacroAdd, kIdcMacroChange, kIdcMacroDelete},
                        {},
                        {kIdcMacroRegList}},
                       grown.width(), grown.height());
}

} // namespace q3v::ide::macro
