/*
 * Runs the dialogs that register external tools, edit one tool and choose what to dump. The
 * registration dialog edits a model copied from the caller's tools: each action first takes over
 * the list's selection, changes the model, then rebuilds the rows, details and buttons from it.
 * Add and Edit open the entry dialog, which checks its fields on OK and hands back a finished
 * entry. The caller's vector is written on OK alone, so Cancel drops every change. The last
 * browsed folder is shared by all entry dialogs of one run.
 */
#include "ide/build/windows/tool_dialogs.h"

#include "platform/paths.h"
#include "ui/core/prompt.h"
#include "ui/qt/file_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace q3v::ide::build {

namespace {

// Sizes the text table below and the loop over the label ids, which run from kIdcExToolDetail to
// kIdcExToolDetail + 5.
constexpr int kDetailFields = 6;

// The detail fields in the order of kIdcExToolDetail + n.
std::string DetailText(const ExToolEntry& e, int n) {
    // The menu text comes last here, at n = 5, unlike its place in the entry dialog. n is not
    // checked and must lie in 0 to 5.
    const std::string* texts[kDetailFields] = {&e.command,     &e.parameters, &e.workFolder,
                                               &e.toolTipText, &e.statusText, &e.menuText};
    return *texts[n];
}

// The folder the last browse chose during this run.
std::string& BrowseFolder() {
    // Being static, it outlives each dialog: a second entry dialog starts browsing where the first
    // one ended. It is empty until the first browse.
    static std::string folder;
    return folder;
}

} // namespace

// --- the registration dialog ---

void CExToolListCtrl::OnItemChanged(const ui::ListNotify& n) {
    dialog_.OnRowChanged(n.item);
}

// tools_ refers to the caller's vector, which must outlive the dialog. The list does not exist
// until OnInitDialog, so methods that can run earlier test list_ for null.
CExToolDlg::CExToolDlg(std::vector<ExToolEntry>& tools, QWidget* parent)
    : CQlwDialog(kExToolTemplate, parent), tools_(tools), model_(tools) {
    OnNotify(kIdcExToolAdd, ui::kBnClicked, [this] { OnAdd(); });
    OnNotify(kIdcExToolEdit, ui::kBnClicked, [this] { OnEdit(); });
    OnNotify(kIdcExToolRemove, ui::kBnClicked, [this] { OnRemove(); });
    OnNotify(kIdcExToolRemoveAll, ui::kBnClicked, [this] { OnRemoveAll(); });
    OnNotify(kIdcExToolUp, ui::kBnClicked, [this] { OnMove(false); });
    OnNotify(kIdcExToolDown, ui::kBnClicked, [this] { OnMove(true); });
}

bool CExToolDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    set_help_context(kExToolHelp);
    list_ = new CExToolListCtrl(*this);
    list_->SubclassDlgItem(kIdcExToolList, this);
    // Each tool's icon once; the copies keep its index.
    std::vector<ExToolEntry> rows = model_.Rows();
    // The index is stored in the entry itself, so it travels with the tool when rows move. The
    // model has to be rebuilt with these indices before Refill, which passes them to the rows.
    for (ExToolEntry& e : rows)
        e.imageIndex = list_->AddFileIcon(e.command);
    model_ = ExToolDlgModel(std::move(rows));
    Refill();
    list_->setFocus();
    UpdateButtons();
    SetupColumn();
    // By the MFC convention, false says that the dialog has set the focus itself, here on the
    // list.
    return false;
}

void CExToolDlg::Refill() {
    // Clearing and inserting can report row changes while the list has no selection. Without the
    // flag OnRowChanged would store that as the model's selection and lose the row to select again
    // below.
    refilling_ = true;
    list_->clear();
    for (const ExToolEntry& e : model_.Rows())
        list_->InsertRow(-1, {e.menuText}, e.imageIndex, 0);
    refilling_ = false;
    if (model_.Selected() >= 0) list_->SelectItem(model_.Selected());
    // Called directly because selecting a row from code need not notify the dialog.
    ShowDetails(model_.Selected() >= 0 ? &model_.Rows()[model_.Selected()] : nullptr);
}

void CExToolDlg::SyncSelection() {
    if (list_) model_.Select(list_->GetSelectedItem());
}

void CExToolDlg::OnRowChanged(int row) {
    if (refilling_ || !list_) return;
    const int selected = list_->GetSelectedItem();
    model_.Select(selected);
    // When a row loses its selection and no other has it, the row that changed is shown: a change
    // of row 2 with nothing selected shows row 2, though the model's selection is then -1.
    const int shown = selected >= 0 ? selected : row;
    ShowDetails(shown >= 0 && shown < static_cast<int>(model_.Rows().size()) ? &model_.Rows()[shown]
                                                                             : nullptr);
    UpdateButtons();
}

// Null empties all six labels.
void CExToolDlg::ShowDetails(const ExToolEntry* entry) {
    for (int n = 0; n < kDetailFields; ++n) {
        auto* field = ItemAs<QLabel>(kIdcExToolDetail + n);
        if (!field) continue;
        const std::string text = entry ? DetailText(*entry, n) : std::string();
        // Fitting comes before the doubling, so the width is measured on the text as read and a
        // cut cannot split a doubled pair. "A&B" is measured as three characters and set as
        // "A&&B".
        const std::string fitted =
            FitTextToWidth(text, field->width(), [this](const std::string& s) {
                // Without a list there is no font to measure with, so each byte counts as one unit
                // of width.
                return list_ ? list_->StringWidth(s) : static_cast<int>(s.size());
            });
        field->setText(QString::fromStdString(DoubleAmpersands(fitted)));
    }
}

void CExToolDlg::UpdateButtons() {
    const ExToolDlgModel::Buttons b = model_.ButtonState();
    EnableItem(kIdcExToolAdd, b.add);
    EnableItem(kIdcExToolEdit, b.edit);
    EnableItem(kIdcExToolRemove, b.remove);
    EnableItem(kIdcExToolRemoveAll, b.removeAll);
    EnableItem(kIdcExToolUp, b.up);
    EnableItem(kIdcExToolDown, b.down);
}

// The column's width comes from the model's rows, so it is built anew after a change to the texts.
void CExToolDlg::SetupColumn() {
    list_->DeleteAllColumns();
    list_->InsertColumns({{"command", -1, model_.ColumnChars()}});
}

void CExToolDlg::OnAdd() {
    SyncSelection();
    CExToolEntryDlg entry(ExToolEntry{}, model_.Rows(), this);
    if (entry.DoModal() == ui::kIdOk) {
        ExToolEntry e = entry.Entry();
        e.imageIndex = list_->AddFileIcon(e.command);
        // The model inserts at the selected row, not at the end: with b selected in a b c, a new
        // tool gives a, new, b, c.
        model_.Add(std::move(e));
        Refill();
        list_->setFocus();
    }
    UpdateButtons();
    SetupColumn();
}

void CExToolDlg::OnEdit() {
    SyncSelection();
    const int row = model_.Selected();
    if (row < 0) return;
    CExToolEntryDlg entry(model_.Rows()[row], model_.Rows(), this);
    if (entry.DoModal() == ui::kIdOk) {
        ExToolEntry e = entry.Entry();
        // The edited tool keeps its icon slot and the picture in it is exchanged. A new slot is
        // taken only if that fails.
        e.imageIndex = model_.Rows()[row].imageIndex;
        if (!list_->ReplaceFileIcon(e.imageIndex, e.command))
            e.imageIndex = list_->AddFileIcon(e.command);
        model_.Replace(row, std::move(e));
        Refill();
    }
    UpdateButtons();
    SetupColumn();
}

void CExToolDlg::OnRemove() {
    SyncSelection();
    if (model_.Selected() < 0) return;
    // The model also picks the next selection. Removing the last row selects the one before it.
    model_.Remove();
    Refill();
    if (model_.Rows().empty()) {
        ShowDetails(nullptr);
        if (QWidget* add = Item(kIdcExToolAdd)) add->setFocus();
    }
    list_->setFocus();
    UpdateButtons();
    SetupColumn();
}

void CExToolDlg::OnRemoveAll() {
    model_.RemoveAll();
    Refill();
    ShowDetails(nullptr);
    // Must come before the focus change: Add can be disabled while the list is full, and Qt gives
    // no focus to a disabled widget.
    UpdateButtons();
    if (QWidget* add = Item(kIdcExToolAdd)) add->setFocus();
    SetupColumn();
}

// Moves wrap round: up from the first row goes to the bottom, down from the last row to the top.
void CExToolDlg::OnMove(bool down) {
    SyncSelection();
    if (down)
        model_.MoveDown();
    else
        model_.MoveUp();
    Refill();
    list_->setFocus();
    UpdateButtons();
}

void CExToolDlg::OnOK() {
    // The one place that writes the caller's vector.
    tools_ = model_.Rows();
    EndDialog(ui::kIdOk);
}

// --- the entry dialog ---

CExToolEntryDlg::CExToolEntryDlg(ExToolEntry entry, std::vector<ExToolEntry> rows, QWidget* parent)
    : CQlwDialog(kExToolEntryTemplate, parent), entry_(std::move(entry)), rows_(std::move(rows)) {
    // Typing in these three edits re-evaluates the OK button. Text set from code does not notify,
    // so OnInitDialog and OnBrowse call UpdateOk themselves.
    for (int id : {kIdcExToolCommand, kIdcExToolWorkFolder, kIdcExToolMenuText})
        OnNotify(id, ui::kEnChange, [this] { UpdateOk(); });
    OnNotify(kIdcExToolBrowse, ui::kBnClicked, [this] { OnBrowse(); });
}

bool CExToolEntryDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    set_help_context(kExToolEntryHelp);
    // These limits count characters. The display texts are also cut by bytes in Fields: with a
    // limit of 32, 20 kanji pass here but take 40 bytes in CP932, so 16 remain.
    const std::pair<int, size_t> limits[] = {
        {kIdcExToolCommand, kExToolPathMax},    {kIdcExToolParameters, kExToolPathMax},
        {kIdcExToolWorkFolder, kExToolPathMax}, {kIdcExToolMenuText, kExToolTextMax},
        {kIdcExToolToolTip, kExToolTextMax},    {kIdcExToolStatus, kExToolTextMax}};
    for (auto [id, max] : limits)
        if (auto* edit = ItemAs<QLineEdit>(id)) edit->setMaxLength(static_cast<int>(max));
    Show(entry_);
    UpdateOk();
    // Lets the check tell the tool's own menu text, which is also in rows_, from one that repeats
    // another tool's.
    openedMenuText_ = entry_.menuText;
    return true;
}

void CExToolEntryDlg::Show(const ExToolEntry& e) {
    SetItemText(kIdcExToolCommand, e.command);
    SetItemText(kIdcExToolParameters, e.parameters);
    SetItemText(kIdcExToolWorkFolder, e.workFolder);
    SetItemText(kIdcExToolMenuText, e.menuText);
    SetItemText(kIdcExToolToolTip, e.toolTipText);
    SetItemText(kIdcExToolStatus, e.statusText);
}

ExToolEntry CExToolEntryDlg::Fields() const {
    // Starting from entry_ keeps what has no field here, such as the icon index.
    ExToolEntry e = entry_;
    e.command = ItemText(kIdcExToolCommand);
    e.parameters = ItemText(kIdcExToolParameters);
    e.workFolder = ItemText(kIdcExToolWorkFolder);
    // The three display texts count bytes of their CP932 form.
    e.menuText = CutToCp932Bytes(ItemText(kIdcExToolMenuText), kExToolTextMax);
    e.toolTipText = CutToCp932Bytes(ItemText(kIdcExToolToolTip), kExToolTextMax);
    e.statusText = CutToCp932Bytes(ItemText(kIdcExToolStatus), kExToolTextMax);
    return e;
}

void CExToolEntryDlg::UpdateOk() {
    EnableItem(ui::kIdOk, ExToolEntryComplete(Fields()));
}

void CExToolEntryDlg::OnBrowse() {
    if (BrowseFolder().empty()) BrowseFolder() = platform::program_dir();
    ui::FileDialog dlg(true, "", BrowseFolder(), ui::kOfnFileMustExist | ui::kOfnHideReadOnly,
                       "実行可能ﾌｧｲﾙ(*.exe;*.com;*.bat)|*.exe;*.com;*.bat|すべて表示(*.*)|*.*||",
                       this);
    dlg.setWindowTitle(QString::fromUtf8("外部ﾂｰﾙの参照"));
    if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty()) return;
    // Starts from the current fields, so what the browse does not fill in, such as typed
    // parameters, survives.
    ExToolEntry e = Fields();
    ApplyBrowsedTool(e, dlg.Paths().front());
    Show(e);
    // Kept even if the entry dialog is cancelled afterwards.
    BrowseFolder() = e.workFolder;
    UpdateOk();
}

void CExToolEntryDlg::OnOK() {
    const ExToolEntry e = Fields();
    const ExToolEntryCheck check = CheckExToolEntry(e, openedMenuText_, rows_);
    if (check.message != 0) {
        std::vector<std::string> args;
        // A refusal that names neither the command nor the work folder concerns the menu text, and
        // its message takes no argument.
        int focus = kIdcExToolMenuText;
        if (check.focus == ExToolField::command)
            args = {e.command}, focus = kIdcExToolCommand;
        else if (check.focus == ExToolField::workFolder)
            args = {e.workFolder}, focus = kIdcExToolWorkFolder;
        ui::Prompt(check.message, args, ui::kMbOk | ui::kMbIconExclamation);
        if (QWidget* field = Item(focus)) field->setFocus();
        // Leaves the dialog open with the typed texts, and entry_ unchanged.
        return;
    }
    entry_ = e;
    EndDialog(ui::kIdOk);
}

// --- the dump dialog ---

CDumpToolDlg::CDumpToolDlg(QWidget* parent) : CQlwDialog(kDumpToolTemplate, parent) {}

// Call before the dialog is created, since OnInitDialog copies the paths into the fields. An empty
// path means there is no such file and disables its button.
void CDumpToolDlg::SetFiles(const std::string& loadModule, const std::string& object) {
    loadModule_ = loadModule;
    object_ = object;
}

bool CDumpToolDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    set_help_context(kDumpToolHelp);
    SetItemText(kIdcDumpLoadModulePath, loadModule_);
    SetItemText(kIdcDumpObjectPath, object_);
    EnableItem(kIdcDumpLoadModule, !loadModule_.empty());
    EnableItem(kIdcDumpObject, !object_.empty());
    // The load module is checked even when its button is disabled, so OK without another choice
    // gives mode 1.
    CheckRadioButton(kIdcDumpLoadModule, kIdcDumpObject, kIdcDumpLoadModule);
    return true;
}

void CDumpToolDlg::OnOK() {
    mode_ = IsButtonChecked(kIdcDumpLoadModule) ? 1 : 0;
    EndDialog(ui::kIdOk);
}

} // namespace q3v::ide::build
