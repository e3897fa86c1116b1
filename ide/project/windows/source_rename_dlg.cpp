/*
 * Shows and edits the rename plan held in a CSrcRenameModel. CSrcRenameDlg copies the model's rows
 * into its list and reads the selection back before acting on it. One selected row, or none, leads
 * to the single-file dialog, two or more to the multi-file one; both get a filled form before
 * DoModal, have the model check it in OnOK, and leave it to the list dialog to apply it to the
 * model. Apply runs from OnApply alone, which also ends the list dialog with kIdOk. Window and
 * column sizes go back to the caller's SrcRenameSizes when the dialog ends.
 */
#include "ide/project/windows/source_rename_dlg.h"

#include "ide/document/quillo_doc.h"
#include "ide/tools/windows/comment_symbol_dlg.h"
#include "ide/util/windows/qlw_radio_button.h"
#include "ide/util/windows/qlw_size_grip.h"
#include "ui/core/folder_chooser.h"
#include "ui/qt/report_list.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTimer>

#include <unistd.h>

namespace q3v::ide {

namespace {

constexpr int kLabelEditChars = 261;
constexpr int kExtensionChars = 256;

std::string CurrentFolder() {
    char cwd[4096];
    return ::getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string();
}

// An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is lifted
// for the moment and then put back.
void Uncheck(ui::Dialog& dlg, int id) {
    auto* b = dlg.ItemAs<QAbstractButton>(id);
    if (!b) return;
    QButtonGroup* g = b->group();
    if (g) g->setExclusive(false);
    b->setChecked(false);
    if (g) g->setExclusive(true);
}

void FocusItem(ui::Dialog& dlg, int id) {
    if (QWidget* w = dlg.Item(id)) w->setFocus();
}

// A folder field takes the chosen folder and the focus, with the caret at its end.
void PutFolder(ui::Dialog& dlg, const std::string& folder) {
    dlg.SetItemText(kIdcSrcFolder, folder);
    if (auto* e = dlg.ItemAs<QLineEdit>(kIdcSrcFolder)) {
        e->setFocus();
        e->end(false);
    }
}

} // namespace

// The list of the rename dialog: rows whose state changes tell the dialog its last row, a
// double click, and label editing of the first column whose result the dialog checks after
// the edit field has closed.
class CSrcRenameList : public ui::ReportList {
public:
    explicit CSrcRenameList(CSrcRenameDlg& dlg) : dlg_(dlg) {
        setItemDelegate(new LabelDelegate(*this));
        // A double click is not among the triggers because it opens the rename dialog; F2 or a
        // click on an already selected row starts the label edit.
        setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    }

    // Row and text are copied into the callback, since the editor is gone when it runs. The list
    // is the timer's context object, so the callback is dropped if the list is destroyed first.
    // The cell keeps its old text unless the dialog accepts the new one, and the list regains the
    // focus either way.
    void Edited(int row, const std::string& text) {
        // Checked once the edit field is gone: the messages move the focus.
        QTimer::singleShot(0, this, [this, row, text] {
            if (dlg_.EndLabelEdit(row, &text)) SetItemText(row, 0, text);
            setFocus();
        });
    }

protected:
    void ItemChanged(const ui::ListNotify& n) override {
        // Rows that merely lose selection or focus are ignored, so lastItem stays on the last row
        // the user went to; RenameOne works on that row.
        if (n.item >= 0 && (n.selected || n.focused)) dlg_.m_model.lastItem = n.item;
    }
    void DoubleClicked(const ui::ListNotify&) override { dlg_.OnDblClk(); }

private:
    class LabelDelegate : public QStyledItemDelegate {
    public:
        explicit LabelDelegate(CSrcRenameList& list) : QStyledItemDelegate(&list), list_(list) {}
        QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
            // ShowRows makes the whole row editable, as a tree item's flags cover all its columns;
            // this test keeps the title column from opening an editor.
            if (index.column() != 0) return nullptr;
            auto* e = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
            if (e) e->setMaxLength(kLabelEditChars);
            return e;
        }
        // Does not write to the item model: the text goes to Edited, so a refused name never
        // appears in the list.
        void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
            if (auto* e = qobject_cast<QLineEdit*>(editor))
                list_.Edited(index.row(), e->text().toStdString());
        }

    private:
        CSrcRenameList& list_;
    };

    CSrcRenameDlg& dlg_;
};

// --- what both forms share ---

CSrcRenameFormDlg::CSrcRenameFormDlg(const ui::DialogTemplate& tmpl, CSrcRenameModel& model,
                                     QWidget* parent)
    : CQlwDialog(tmpl, parent), model_(model) {
    OnNotify(kIdcSrcBrowse, ui::kBnClicked, [this] { OnBrowse(); });
    OnNotify(kIdcSrcSymbolSet, ui::kBnClicked, [this] { OnSymbolSetting(false); });
    // Choosing the user-defined kind opens the symbol dialog at once, as the button beside it
    // does.
    OnNotify(kIdcSrcKindUser, ui::kBnClicked, [this] { OnSymbolSetting(true); });
}

bool CSrcRenameFormDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    userRadio_ = new CQlwRadioButton;
    userRadio_->set_first_owner(this);
    // The radio is replaced only now because the base class call comes first; until then
    // userRadio_ is null, which OnSymbolSetting allows for.
    SubclassItem(kIdcSrcKindUser, userRadio_);
    ShowItem(kIdcSrcKeepStructure, false);
    if (model_.ReadOnly()) EnableItem(1, false);
    CenterWindow();
    return true;
}

void CSrcRenameFormDlg::ExchangeCommon(ui::DataExchange& dx, std::string& folder, int& radio,
                                       std::string& symbol) {
    ui::DdxText(dx, kIdcSrcFolder, folder);
    ui::DdxRadio(dx, kIdcSrcKindFirst, radio);
    ui::DdxText(dx, kIdcSrcUserSymbol, symbol);
}

void CSrcRenameFormDlg::FocusFor(SrcFocus focus) {
    switch (focus) {
    case SrcFocus::name:
    // Both forms use kIdcSrcName for their first edit field, one for the name and one for the
    // extension, so the two cases share an action.
    case SrcFocus::extension: FocusEditSelectAll(kIdcSrcName); break;
    case SrcFocus::folder: FocusItem(*this, kIdcSrcFolder); break;
    default: break;
    }
}

void CSrcRenameFormDlg::OnBrowse() {
    std::string start = ItemText(kIdcSrcFolder);
    // An empty field starts the chooser in the process's current folder. An empty answer leaves
    // field and focus as they were.
    if (start.empty()) start = CurrentFolder();
    const std::string chosen = ui::ChooseFolder({start, windowTitle().toStdString(), "ﾌｫﾙﾀﾞ(&F) :"});
    if (!chosen.empty()) PutFolder(*this, chosen);
}

// Checks the user-defined kind, asks for its symbol, and on cancel restores the earlier choice.
// `before` is the id of that choice, 0 for none. If 1018 was checked and the user clicks 1021, a
// cancel checks 1018 again and focuses it; with nothing checked before, 1021 is unchecked and the
// focus goes to button 1. The set button does not alter the radios, so there the current state can
// be read directly.
void CSrcRenameFormDlg::OnSymbolSetting(bool fromRadio) {
    // A click on the radio has checked it already: the radio noted which one was checked
    // when it took the focus.
    int before = 0;
    if (fromRadio) before = userRadio_ ? userRadio_->checked_id() : 0;
    else before = GetCheckedRadioButton(kIdcSrcKindFirst, kIdcSrcKindUser);
    // The noted id counts for one click only; clearing it keeps a later click from restoring an
    // outdated choice.
    if (userRadio_) userRadio_->set_checked_id(0);
    CheckRadioButton(kIdcSrcKindFirst, kIdcSrcKindUser, kIdcSrcKindUser);
    std::string symbol = ItemText(kIdcSrcUserSymbol);
    if (tools::RunCommentSymbolDlg(this, symbol)) {
        SetItemText(kIdcSrcUserSymbol, symbol);
        FocusItem(*this, kIdcSrcKindUser);
    } else if (before) {
        CheckRadioButton(kIdcSrcKindFirst, kIdcSrcKindUser, before);
        FocusItem(*this, before);
    } else {
        Uncheck(*this, kIdcSrcKindUser);
        FocusItem(*this, 1);
    }
}

// --- one file ---

CSrcFileRenameDlg::CSrcFileRenameDlg(CSrcRenameModel& model, QWidget* parent)
    : CSrcRenameFormDlg(kSrcFileRenameTemplate, model, parent) {
    set_help_context(kHelpSrcFileRename);
    OnNotify(kIdcSrcName, ui::kEnChange, [this] {
        EnableItem(1, !ItemText(kIdcSrcName).empty() && !model_.ReadOnly());
    });
}

// Applies the rule of the edit's change handler to text set by code as well: button 1 needs a name
// and a document that is not read-only. Before initialization is complete the button is left to
// OnInitDialog.
bool CSrcFileRenameDlg::SetItemText(int id, const std::string& utf8) {
    const bool done = CSrcRenameFormDlg::SetItemText(id, utf8);
    if (id == kIdcSrcName && initialized())
        EnableItem(1, !ItemText(kIdcSrcName).empty() && !model_.ReadOnly());
    return done;
}

bool CSrcFileRenameDlg::OnInitDialog() {
    CSrcRenameFormDlg::OnInitDialog();
    FocusEditSelectAll(kIdcSrcName);
    // Reads the form, not the field, so the caller must have filled m_form before DoModal.
    EnableItem(1, !m_form.newName.empty() && !model_.ReadOnly());
    return false;
}

void CSrcFileRenameDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxText(dx, kIdcSrcCurrentName, m_form.currentName);
    ui::DdxText(dx, kIdcSrcTitle, m_form.title);
    ui::DdxText(dx, kIdcSrcName, m_form.newName);
    ExchangeCommon(dx, m_form.folder, m_form.radio, m_form.userSymbol);
}

// Closes only when the model's check says so; otherwise the dialog stays open with the focus on
// the field the check names.
void CSrcFileRenameDlg::OnOK() {
    if (!UpdateData(true)) return;
    const SrcCheckResult r = model_.CheckOneFile(m_form);
    if (r.close) {
        EndDialog(ui::kIdOk);
        return;
    }
    // The name is put back before FocusFor, so that the select-all covers the restored text.
    if (r.resetName) SetItemText(kIdcSrcName, m_form.currentName);
    FocusFor(r.focus);
}

// --- several files ---

CMultiSrcRenameDlg::CMultiSrcRenameDlg(CSrcRenameModel& model, QWidget* parent)
    : CSrcRenameFormDlg(kMultiSrcRenameTemplate, model, parent) {
    set_help_context(kHelpMultiSrcRename);
}

bool CMultiSrcRenameDlg::OnInitDialog() {
    CSrcRenameFormDlg::OnInitDialog();
    if (auto* e = ItemAs<QLineEdit>(kIdcSrcName)) e->setMaxLength(kExtensionChars);
    FocusEditSelectAll(kIdcSrcName);
    return false;
}

void CMultiSrcRenameDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxText(dx, kIdcSrcName, m_form.extension);
    ExchangeCommon(dx, m_form.folder, m_form.radio, m_form.userSymbol);
}

// Has no name to restore: a failed check only moves the focus.
void CMultiSrcRenameDlg::OnOK() {
    if (!UpdateData(true)) return;
    const SrcCheckResult r = model_.CheckMultiFile(m_form);
    if (r.close) EndDialog(ui::kIdOk);
    else FocusFor(r.focus);
}

// --- the list of source files ---

CSrcRenameDlg::CSrcRenameDlg(CQuilloDoc& doc, SrcRenameViewState view, SrcRenamePrompts& prompts,
                             SrcRenameSizes& sizes, QWidget* parent)
    : CQlwDialog(kSrcRenameTemplate, parent), m_model(doc, view, prompts), sizes_(sizes) {
    set_help_context(kHelpSrcRename);
    OnNotify(kIdcSrcSelectAll, ui::kBnClicked, [this] { OnSelectAll(); });
    OnNotify(kIdcSrcApply, ui::kBnClicked, [this] { OnApply(); });
    OnNotify(kIdcSrcNoSplit, ui::kBnClicked, [this] { OnNoSplit(); });
}

CSrcRenameDlg::~CSrcRenameDlg() = default;

// Gives null until OnInitDialog has put a CSrcRenameList in place of the template's control, hence
// the callers' null tests.
CSrcRenameList* CSrcRenameDlg::List() const {
    return dynamic_cast<CSrcRenameList*>(Item(kIdcSrcList));
}

bool CSrcRenameDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    grip_ = new CQlwSizeGrip;
    grip_->SubclassDlgItem(kIdcSrcSizeGrip, this);
    SubclassItem(kIdcSrcList, new CSrcRenameList(*this));
    FillList();
    m_model.RememberOldPaths();
    if (m_model.ReadOnly()) EnableItem(kIdcSrcApply, false);
    // The template size is taken as minimum and as layout baseline before the stored size is
    // applied, and sized_ is set first, so the resize below moves the controls too. If the minimum
    // is 560 x 400 and the stored size 700 x 300, the window becomes 700 x 400.
    minimum_ = size();
    setMinimumSize(minimum_);
    laidOut_ = size();
    sized_ = true;
    if (sizes_.cx > 0) resize(std::max(sizes_.cx, minimum_.width()), std::max(sizes_.cy, minimum_.height()));
    if (m_model.noSplit == 1) CheckButton(kIdcSrcNoSplit, 1);
    CenterWindow();
    return true;
}

void CSrcRenameDlg::FillList() {
    m_model.FillList();
    ShowRows();
}

void CSrcRenameDlg::ShowRows() {
    CSrcRenameList* list = List();
    if (!list) return;
    // The widths the user dragged are saved before the columns are deleted; without this each
    // refill would undo them.
    if (list->ColumnCount() == 2) {
        sizes_.nameColumn = list->ColumnWidthAt(0);
        sizes_.titleColumn = list->ColumnWidthAt(1);
    }
    const QSignalBlocker block(list);
    list->clear();
    while (list->ColumnCount() > 0) list->DeleteColumn(0);
    list->InsertColumn(0, "ｿｰｽ･ﾌｧｲﾙ名", sizes_.nameColumn);
    list->InsertColumn(1, "ﾀｲﾄﾙ内容", sizes_.titleColumn);
    for (size_t i = 0; i < m_model.rows.size(); ++i) {
        const SrcRenameRow& r = m_model.rows[i];
        list->InsertItem(int(i), r.path);
        list->SetItemText(int(i), 1, r.title);
        if (QTreeWidgetItem* item = list->topLevelItem(int(i)))
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        list->SetSelected(int(i), r.selected);
    }
    const bool any = m_model.HasEntries();
    EnableItem(1, any);
    EnableItem(kIdcSrcSelectAll, any);
    // Rechecks ReadOnly, because enabling the button by the row count alone would undo what
    // OnInitDialog set.
    EnableItem(kIdcSrcApply, any && !m_model.ReadOnly());
    CheckButton(kIdcSrcDeleteOld, m_model.deleteOld);
}

void CSrcRenameDlg::ReadSelection() {
    CSrcRenameList* list = List();
    if (!list) return;
    // Row i of the list is rows[i] of the model; ShowRows keeps that order, and both directions of
    // copying rely on it.
    for (size_t i = 0; i < m_model.rows.size(); ++i) m_model.rows[i].selected = list->IsSelected(int(i));
}

void CSrcRenameDlg::SelectRow(int row) {
    for (size_t i = 0; i < m_model.rows.size(); ++i) m_model.rows[i].selected = int(i) == row;
    if (CSrcRenameList* list = List()) {
        for (int i = 0; i < list->ItemCount(); ++i) list->SetSelected(i, i == row);
        list->SetFocused(row, true);
        list->setFocus();
    }
}

void CSrcRenameDlg::OnNoSplit() {
    const bool checked = IsButtonChecked(kIdcSrcNoSplit) != 0;
    // The click has already changed the box, so when the model refuses, it is checked again and
    // the rows are left as they are.
    if (!m_model.SetNoSplit(checked)) {
        CheckButton(kIdcSrcNoSplit, 1);
        return;
    }
    ShowRows();
}

void CSrcRenameDlg::OnSelectAll() {
    if (CSrcRenameList* list = List()) {
        list->selectAll();
        list->setFocus();
    }
    ReadSelection();
}

// Enter and button 1 start a rename and do not close the dialog, so the base class's OnOK is not
// called.
void CSrcRenameDlg::OnOK() { OnRename(); }

void CSrcRenameDlg::OnRename() {
    ReadSelection();
    if (m_model.SelectedCount() >= 2) {
        RenameSelected();
    } else if (m_model.HasEntries()) {
        // Run from the event loop, so this handler returns before the next dialog opens. Having no
        // row selected also leads here, and RenameOne then falls back on lastItem.
        QTimer::singleShot(0, this, [self = QPointer<CSrcRenameDlg>(this)] {
            if (self) self->OnDblClk();
        });
    }
}

void CSrcRenameDlg::OnDblClk() {
    ReadSelection();
    if (m_model.SelectedCount() >= 2) RenameSelected();
    else RenameOne();
}

void CSrcRenameDlg::RenameOne() {
    if (!m_model.HasEntries()) return;
    // Read once, so that the form, the change and the final selection concern the same row even if
    // lastItem moves while the list is refilled.
    const int row = m_model.lastItem;
    CSrcFileRenameDlg dlg(m_model, this);
    dlg.m_form = m_model.OneFileFormFor(row);
    if (dlg.DoModal() == ui::kIdOk) {
        m_model.ApplyOneFile(row, dlg.m_form);
        ShowRows();
    }
    // Also done after a cancel: the row is selected again and the list has the focus.
    SelectRow(row);
}

void CSrcRenameDlg::RenameSelected() {
    if (!m_model.HasEntries()) return;
    CMultiSrcRenameDlg dlg(m_model, this);
    dlg.m_form = m_model.MultiFileForm();
    if (dlg.DoModal() != ui::kIdOk) return;
    m_model.ApplyMultiFile(dlg.m_form);
    ShowRows();
    // With the group renamed, the focus moves to the button that applies the plan.
    FocusItem(*this, kIdcSrcApply);
}

bool CSrcRenameDlg::EndLabelEdit(int row, const std::string* text) {
    return m_model.EndLabelEdit(row, text);
}

void CSrcRenameDlg::OnApply() {
    UpdateData(true);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Both check boxes must reach the model before Apply, which takes no arguments. The wait
    // cursor is a stacked override and needs its matching restore.
    m_model.deleteOld = IsButtonChecked(kIdcSrcDeleteOld) != 0 ? 1 : 0;
    m_model.noSplit = IsButtonChecked(kIdcSrcNoSplit) != 0 ? 1 : 0;
    m_model.Apply();
    QGuiApplication::restoreOverrideCursor();
    EndDialog(ui::kIdOk);
}

void CSrcRenameDlg::resizeEvent(QResizeEvent* event) {
    CQlwDialog::resizeEvent(event);
    // Events before OnInitDialog has recorded laidOut_ have no baseline to measure from and are
    // passed over.
    if (!sized_) return;
    const QSize grown = TakeDialogGrowth(laidOut_, event->size());
    if (grown.isNull()) return;
    // The ids are grouped by their place in the template: the grip, the buttons at the right, the
    // check boxes at the bottom and the list. Controls added to the template need an entry here to
    // take part.
    FollowDialogGrowth(*this, grip_,
                       {kIdcSrcSizeGrip, {1, 2, 9, kIdcSrcSelectAll, kIdcSrcApply},
                        {kIdcSrcNoSplit, kIdcSrcDeleteOld}, {kIdcSrcList}},
                       grown.width(), grown.height());
}

// Writes through sizes_, a reference to the caller's object, which must therefore outlive the
// dialog.
void CSrcRenameDlg::KeepSizes() {
    if (CSrcRenameList* list = List(); list && list->ColumnCount() == 2) {
        sizes_.nameColumn = std::max(0, list->ColumnWidthAt(0));
        sizes_.titleColumn = std::max(0, list->ColumnWidthAt(1));
    }
    sizes_.cx = std::max(0, width());
    sizes_.cy = std::max(0, height());
}

void CSrcRenameDlg::done(int result) {
    // Comes before the base class call, while the list and window still have their final sizes,
    // and applies to OK and cancel alike.
    KeepSizes();
    CQlwDialog::done(result);
}

} // namespace q3v::ide
