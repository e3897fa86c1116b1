/*
 * Runs the manager window, which shows the devices of a source, KAVDEV.INI or a folder, next to
 * the registered ones. Each visible list has a hidden list box of entries; OnRowChanged copies the
 * row selection into it, and SelectedEntries reads the devices to work on from there. Once
 * confirmed, the operations of the window change the registration and end in AfterChange, which
 * lists both sides again, the registered one first because the listing of KAVDEV.INI is given it.
 * syncing_ keeps the selection handler quiet while the code itself changes a list. With a series
 * filter the work is done in OnInitDialog and the window ends there.
 */
#include "install/devfilereg/installer_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyle>

#include "install/devfilereg/change_dir_dlg.h"
#include "install/devfilereg/ide_link.h"
#include "install/devfilereg/install_wizard.h"
#include "install/devfilereg/installer_messages.h"
#include "install/devfilereg/installer_strings.h"
#include "install/devfilereg/res/installer_templates.h"
#include "install/devreg/registration_names.h"
#include "platform/env.h"
#include "platform/paths.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/services.h"
#include "ui/qt/drop_target.h"

namespace q3v::install {

namespace {

// RebuildSourceChoice puts this first, so index 0 means KAVDEV.INI and the folders start at 1.
constexpr const char* kKavdevEntry = "KAVDEV.INI";

// Control and tip: 1000 401, 1014 402, 1001 403, 1012 404, 1002 405, 1018 406, 1 407,
// 1051 408, 1047 409, 1060 410, 1067 411.
constexpr std::pair<int, int> kTips[] = {
    {kIdcSourceSelect, 401}, {kIdcMove, 402},      {kIdcRegister, 403}, {kIdcUnregister, 404},
    {kIdcInstall, 405},      {kIdcDeleteFile, 406}, {1, 407},           {kIdcRegistryList, 408},
    {kIdcChangeDir, 409},    {kIdcHelp, 410},       {kIdcAbout, 411},
};

// An unset and an empty HOME both give "/".
std::string home_folder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

} // namespace

CInstallerDlg::CInstallerDlg(const InstallerSession& session, QWidget* parent)
    : ui::Dialog(ManagerTemplate(session.language), parent), session_(session) {
    OnNotify(kIdcSourceSelect, ui::kCbnSelChange, [this] { SelectSource(); });
    OnNotify(kIdcBrowse, ui::kBnClicked, [this] { OnBrowse(); });
    OnNotify(kIdcMove, ui::kBnClicked, [this] { OnMove(); });
    OnNotify(kIdcRegister, ui::kBnClicked, [this] { OnRegister(); });
    OnNotify(kIdcUnregister, ui::kBnClicked, [this] { OnUnregister(); });
    OnNotify(kIdcInstall, ui::kBnClicked, [this] { OnInstall(); });
    OnNotify(kIdcChangeDir, ui::kBnClicked, [this] { OnChangeDirectory(); });
    OnNotify(kIdcHelp, ui::kBnClicked, [] { ui::ShowHelpTopic("index.html"); });
    OnNotify(kIdcAbout, ui::kBnClicked, [this] { OnAbout(); });
    source_list_ = new DeviceList;
    registry_list_ = new DeviceList;
    // Puts the two lists in the place of the template's controls, before the handlers are set and
    // before anything is filled in.
    SubclassItem(kIdcSourceList, source_list_);
    SubclassItem(kIdcRegistryList, registry_list_);
    source_list_->on_change = [this](const ui::ListNotify& n) { OnRowChanged(true, n); };
    registry_list_->on_change = [this](const ui::ListNotify& n) { OnRowChanged(false, n); };
    // A double click does what the button of the current source does: register for a folder, move
    // for KAVDEV.INI.
    source_list_->on_double_click = [this] { FolderIsSource() ? OnRegister() : OnMove(); };
    registry_list_->on_double_click = [this] { OnUnregister(); };
    // Files dropped on the window or on either list are registered.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(source_list_),
                       static_cast<QWidget*>(registry_list_)})
        new ui::DropTarget(w, [this](const std::vector<std::string>& paths) { DropFiles(paths); });
    // Set on the application because a key press goes to the child widget with the focus, not to
    // the window itself.
    qApp->installEventFilter(this);
}

CInstallerDlg::~CInstallerDlg() { qApp->removeEventFilter(this); }

// m_nSource is the index in the source choice. UpdateData(true) reads both controls into the
// members, and UpdateData(false) writes them back.
void CInstallerDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxCheck(dx, kIdcDeleteFile, m_bDeleteFiles);
    ui::DdxCbIndex(dx, kIdcSourceSelect, m_nSource);
}

bool CInstallerDlg::eventFilter(QObject* watched, QEvent* event) {
    // Enter never closes the window, wherever the focus is in it.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sees the events of the whole application, so the window is compared: a dialog
        // opened over this one keeps its Enter key. Return and the Enter of the keypad are
        // different keys in Qt, and true swallows both.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && widget &&
            widget->window() == this)
            return true;
    }
    return ui::Dialog::eventFilter(watched, event);
}

bool CInstallerDlg::OnInitDialog() {
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveFDIcon));
    EnableItem(kIdcChangeDir, false);
    previous_source_ = 0;
    // Has to come before the next line, which passes registered_ on.
    ListRegistered();
    ListSource(ListIniDevices(session_.ctx, session_.options.series_filter, registered_));
    // All devices of the source start out selected. The selection reaches the hidden list through
    // OnRowChanged, and that is where TakeOver looks for its entries.
    for (int r = 0; r < source_list_->ItemCount(); ++r)
        source_list_->SetSelected(r, true);
    UpdateSourceButtons();
    EnableItem(kIdcRegister, false);
    root_dir_ = GetRootDir(session_.ctx.root);
    // Checked before the take-over further down, so without tools no device is moved either.
    if (root_dir_.empty()) {
        EnableItem(kIdcInstall, false);
        ShowMessage(kMsgNoTools, ui::kMbOk | ui::kMbIconStop, "",
                    "\n\n(" + RootDirPlace(session_.ctx.root) + ")");
        EndDialog(ui::kIdCancel);
        return false;
    }
    for (const auto& [id, tip] : kTips)
        if (QWidget* w = Item(id))
            w->setToolTip(QString::fromStdString(Text(tip)));
    // A series filter means a run without the window: the listing above was already limited by it,
    // and false after EndDialog leaves the window closed.
    if (!session_.options.series_filter.empty()) {
        TakeOver();
        EndDialog(ui::kIdOk);
        return false;
    }
    return ui::Dialog::OnInitDialog();
}

// Without the question the move and the notice to the environment happen at once, even for an
// empty selection. With it, an empty selection or a No changes nothing.
void CInstallerDlg::TakeOver() {
    std::vector<std::string> entries = SelectedEntries(kIdcSourceHidden);
    if (!session_.options.ask_before_take_over) {
        MigrateIniDevices(session_.ctx, entries);
        NotifyIde();
        return;
    }
    // The empty case is tested first, so the question does not appear when there is nothing to
    // take over.
    if (entries.empty() ||
        ShowMessage(kMsgAskTakeOver, ui::kMbYesNo | ui::kMbIconQuestion) != ui::kIdYes)
        return;
    MigrateIniDevices(session_.ctx, entries);
    NotifyIde();
    ShowMessage(kMsgTakeOverDone, ui::kMbOk | ui::kMbIconInformation);
}

// ---- lists ----

void CInstallerDlg::FillList(DeviceList* list, int hidden_id, const DeviceListing& listing,
                             const char* last_column) {
    // The old value is put back at the end instead of false, so a fill inside a section that is
    // already quiet does not end the quiet early.
    const bool was = syncing_;
    syncing_ = true;
    list->clear();
    // The columns are built anew because the title of the last one depends on the list; deleting
    // column 0 moves the others up until none is left.
    while (list->ColumnCount() > 0)
        list->DeleteColumn(0);
    list->InsertColumn(0, "Device Name", 130);
    list->InsertColumn(1, "Version", 60);
    list->InsertColumn(2, "Series", 50);
    list->InsertColumn(3, last_column, 200);
    for (size_t r = 0; r < listing.rows.size(); ++r) {
        const DeviceRow& row = listing.rows[r];
        // r is stored with the item, and OnRowChanged uses it to find the row in the listing. The
        // texts go to the position that InsertItem answers.
        int at = list->InsertItem(static_cast<int>(r), row.device_name, -1, static_cast<std::intptr_t>(r));
        list->SetItemText(at, 1, row.version);
        list->SetItemText(at, 2, row.series);
        list->SetItemText(at, 3, row.location);
    }
    if (auto* hidden = ItemAs<QListWidget>(hidden_id)) {
        hidden->clear();
        for (const std::string& e : listing.hidden)
            hidden->addItem(QString::fromStdString(e));
    }
    syncing_ = was;
}

void CInstallerDlg::RebuildSourceChoice() {
    auto* box = ItemAs<QComboBox>(kIdcSourceSelect);
    if (!box)
        return;
    // Taken before clear() loses it; -1, which means that nothing is chosen, becomes 0.
    const int current = std::max(0, box->currentIndex());
    box->clear();
    box->addItem(kKavdevEntry);
    for (const std::string& f : folders_)
        box->addItem(QString::fromStdString(f));
    // The index is held inside the new list: index 3 with two entries left becomes 1. The list has
    // at least the KAVDEV.INI entry, so the result is not negative.
    box->setCurrentIndex(std::min(current, box->count() - 1));
}

void CInstallerDlg::ListRegistered() {
    // Only the first listing starts without folders; later ones keep those the user has browsed
    // to.
    if (first_listing_) {
        folders_.clear();
        first_listing_ = false;
        RebuildSourceChoice();
        if (auto* box = ItemAs<QComboBox>(kIdcSourceSelect))
            box->setCurrentIndex(0);
    }
    registered_ = ListRegisteredDevices(session_.ctx, folders_);
    FillList(registry_list_, kIdcRegistryHidden, registered_, "Directory");
    RebuildSourceChoice();
    EnableItem(kIdcChangeDir, registry_list_->ItemCount() > 0);
    // The list was just filled anew and has no selected row, so there is nothing to unregister
    // yet.
    EnableItem(kIdcUnregister, false);
    EnableItem(kIdcDeleteFile, false);
}

void CInstallerDlg::ListSource(const DeviceListing& listing) {
    source_ = listing;
    FillList(source_list_, kIdcSourceHidden, source_, "File Name");
    // A file of the folder that is not offered says why in the list's tip.
    std::string tip;
    // Text 412 heads the tip, then comes a line for each file, with 413 for a read-only one and
    // 414 for the other reason. With nothing left out the tip is empty, which clears the one from
    // the folder before.
    if (!listing.left_out.empty()) {
        tip = Text(412);
        for (const LeftOutFile& f : listing.left_out)
            tip += "\n" + f.name + ": " + Text(f.reason == LeftOutReason::read_only ? 413 : 414);
    }
    source_list_->setToolTip(QString::fromStdString(tip));
    // Set on the viewport too, because that is the widget under the mouse inside the list.
    source_list_->viewport()->setToolTip(QString::fromStdString(tip));
}

// Reads the hidden list, not the visible one, and answers in its order. A missing control gives an
// empty list.
std::vector<std::string> CInstallerDlg::SelectedEntries(int hidden_id) const {
    std::vector<std::string> out;
    if (auto* hidden = ItemAs<QListWidget>(hidden_id))
        for (int i = 0; i < hidden->count(); ++i)
            if (hidden->item(i)->isSelected())
                out.push_back(hidden->item(i)->text().toStdString());
    return out;
}

// The positions match those of the combo box, so m_nSource can be used as an index into the
// answer.
std::vector<std::string> CInstallerDlg::SourceChoice() const {
    std::vector<std::string> out;
    if (auto* box = ItemAs<QComboBox>(kIdcSourceSelect))
        for (int i = 0; i < box->count(); ++i)
            out.push_back(box->itemText(i).toStdString());
    return out;
}

// ---- selection ----

void CInstallerDlg::SelectEntry(int hidden_id, const std::string& entry, bool on) {
    auto* hidden = ItemAs<QListWidget>(hidden_id);
    if (!hidden)
        return;
    // An entry is found by its full text, and one that is not there is passed over.
    for (int i = 0; i < hidden->count(); ++i)
        if (hidden->item(i)->text().toStdString() == entry) {
            hidden->item(i)->setSelected(on);
            return;
        }
}

// The visible and the hidden selection are cleared together, as the buttons go by the first and
// the operations by the second.
void CInstallerDlg::ClearSelection(DeviceList* list, int hidden_id) {
    list->clearSelection();
    if (auto* hidden = ItemAs<QListWidget>(hidden_id))
        hidden->clearSelection();
}

// Touches only the button that fits the current source. The callers switch Register off themselves
// afterwards.
void CInstallerDlg::UpdateSourceButtons() {
    EnableItem(FolderIsSource() ? kIdcRegister : kIdcMove,
               !source_list_->selectedItems().isEmpty());
}

// Serves both lists and keeps the selection on one side at a time: a row selected in one list
// clears the other, in its visible and its hidden part.
void CInstallerDlg::OnRowChanged(bool source_side, const ui::ListNotify& n) {
    if (syncing_ || n.item < 0)
        return;
    // Clearing the other list below would otherwise call this handler again for that side.
    syncing_ = true;
    DeviceList* mine = source_side ? source_list_ : registry_list_;
    DeviceList* other = source_side ? registry_list_ : source_list_;
    const int hidden = source_side ? kIdcSourceHidden : kIdcRegistryHidden;
    const int other_hidden = source_side ? kIdcRegistryHidden : kIdcSourceHidden;
    const DeviceListing& listing = source_side ? source_ : registered_;
    const auto row = static_cast<size_t>(mine->ItemData(n.item));
    const bool any = !mine->selectedItems().isEmpty();
    if (source_side)
        EnableItem(FolderIsSource() ? kIdcRegister : kIdcMove, any);
    else {
        EnableItem(kIdcUnregister, any);
        EnableItem(kIdcDeleteFile, any);
    }
    if (auto* h = ItemAs<QListWidget>(other_hidden))
        h->clearSelection();
    // The row number comes from the item data, so it is checked against the listing before it is
    // used.
    if (row < listing.rows.size()) {
        if (n.selected) {
            ClearSelection(other, other_hidden);
            SelectEntry(hidden, listing.rows[row].entry, true);
        } else {
            SelectEntry(hidden, listing.rows[row].entry, false);
        }
    }
    // Selecting a source row has just cleared the registry list, so Unregister and the delete box
    // go off; in the other direction Move and Register do.
    if (other->selectedItems().isEmpty()) {
        if (source_side) {
            EnableItem(kIdcUnregister, false);
            EnableItem(kIdcDeleteFile, false);
        } else {
            EnableItem(kIdcMove, false);
            EnableItem(kIdcRegister, false);
        }
    }
    syncing_ = false;
}

// ---- operations ----

void CInstallerDlg::SelectSource() {
    // Both go off first, because the new listing starts without a selected row and either kind of
    // source may follow.
    EnableItem(kIdcMove, false);
    EnableItem(kIdcRegister, false);
    UpdateData(true);
    const std::vector<std::string> choice = SourceChoice();
    // Index 0, no choice (-1) and an index past the end all give KAVDEV.INI. With three entries, 1
    // and 2 are folders to scan.
    if (m_nSource <= 0 || static_cast<size_t>(m_nSource) >= choice.size())
        ListSource(ListIniDevices(session_.ctx, "*", registered_));
    else
        ListSource(ScanDeviceFolder(session_.ctx, choice[static_cast<size_t>(m_nSource)]));
    UpdateData(false);
    // Remembered for OnBrowse, which returns here when the folder dialog is cancelled.
    previous_source_ = m_nSource;
}

void CInstallerDlg::OnBrowse() {
    auto* box = ItemAs<QComboBox>(kIdcSourceSelect);
    if (!box)
        return;
    // The dialog opens at the current entry once the choice has more than two entries, and before
    // that at the home folder.
    const std::string start =
        box->count() > 2 ? box->currentText().toStdString() : home_folder();
    std::string chosen = ui::ChooseFolder({start, Text(kStrBrowseSource), ""});
    // Cancelled: the source that was last listed is chosen and listed again.
    if (chosen.empty()) {
        box->setCurrentIndex(previous_source_);
        SelectSource();
        return;
    }
    // A folder that is already in the choice is selected again instead of being added twice.
    int at = box->findText(QString::fromStdString(chosen), Qt::MatchExactly);
    if (at < 0) {
        // Kept in folders_ as well, because RebuildSourceChoice clears the box and fills it from
        // there.
        folders_.push_back(chosen);
        box->addItem(QString::fromStdString(chosen));
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
    SelectSource();
}

void CInstallerDlg::AfterChange(bool reselect_source) {
    NotifyIde();
    // Read before ListRegistered, which builds the source choice again.
    const int keep = ItemAs<QComboBox>(kIdcSourceSelect)->currentIndex();
    ListRegistered();
    // KAVDEV.INI is listed first in any case; with reselect_source the source chosen before then
    // replaces it.
    ListSource(ListIniDevices(session_.ctx, "*", registered_));
    if (reselect_source) {
        ItemAs<QComboBox>(kIdcSourceSelect)->setCurrentIndex(keep);
        SelectSource();
    }
}

void CInstallerDlg::OnMove() {
    if (ShowMessage(kMsgShiftToRegistry, ui::kMbOkCancel | ui::kMbIconQuestion) != ui::kIdOk)
        return;
    MigrateIniDevices(session_.ctx, SelectedEntries(kIdcSourceHidden));
    // No source is chosen again here, because Move works on the devices of KAVDEV.INI, which
    // AfterChange lists by itself.
    AfterChange(false);
    UpdateSourceButtons();
    EnableItem(kIdcRegister, false);
}

void CInstallerDlg::OnRegister() {
    if (ShowMessage(kMsgRegisterSelected, ui::kMbOkCancel | ui::kMbIconQuestion) != ui::kIdOk)
        return;
    const std::vector<std::string> choice = SourceChoice();
    UpdateData(true);
    const std::string folder =
        m_nSource > 0 && static_cast<size_t>(m_nSource) < choice.size() ? choice[static_cast<size_t>(m_nSource)] : "";
    // Declared outside the loop, so all files of one run share the same two variables.
    int answer = kAskEachFile, ask = 1;
    for (const std::string& name : SelectedEntries(kIdcSourceHidden))
        if (!RegisterDeviceFile(session_.ctx, folder, name, answer, ask))
            break;
    EnableItem(kIdcMove, false);
    // Also runs when the loop stopped early, since the files before that point may already be
    // registered.
    AfterChange(true);
}

void CInstallerDlg::OnUnregister() {
    // The delete box is read before the question, as it decides both the message and whether files
    // are deleted.
    UpdateData(true);
    const int message = m_bDeleteFiles ? kMsgReleaseAndDelete : kMsgRelease;
    if (ShowMessage(message, ui::kMbOkCancel | ui::kMbIconQuestion) != ui::kIdOk)
        return;
    UnregisterDevices(session_.ctx, SelectedEntries(kIdcRegistryHidden), m_bDeleteFiles != 0);
    EnableItem(kIdcMove, false);
    EnableItem(kIdcRegister, false);
    AfterChange(true);
    // The box is cleared in the window and in the member, so deleting has to be asked for again at
    // the next release.
    CheckButton(kIdcDeleteFile, 0);
    m_bDeleteFiles = 0;
}

void CInstallerDlg::DropFiles(const std::vector<std::string>& paths) {
    if (ShowMessage(kMsgRegisterSelected, ui::kMbOkCancel | ui::kMbIconQuestion) != ui::kIdOk)
        return;
    int answer = kAskEachFile, ask = 1;
    for (const std::string& path : paths) {
        auto parts = platform::split_path(path);
        std::string folder(parts.folder);
        // A closing slash is dropped, "/dev/files/" to "/dev/files", to match the form without
        // one; the size test keeps "/" itself from becoming empty.
        if (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        // A false answer ends the run, and the paths after it are not tried.
        if (!RegisterDeviceFile(session_.ctx, folder, std::string(parts.name), answer, ask))
            break;
    }
    EnableItem(kIdcMove, false);
    AfterChange(true);
}

void CInstallerDlg::OnInstall() {
    WizardContext context;
    context.language = session_.language;
    context.places = WizardPlaces(session_.ctx.root);
    // The empty preset makes this an interactive run that starts on page 1.
    CInstall wizard(root_dir_, "dummy", "", nullptr, 0, context);
    wizard.Run();
    EnableItem(kIdcMove, false);
    // Done whatever the result of the wizard, because an installation that failed or was
    // interrupted may have changed something as well.
    AfterChange(true);
}

void CInstallerDlg::OnChangeDirectory() {
    CChangeDirDlg dlg(session_.ctx.root, session_.language, this);
    if (dlg.DoModal() != ui::kIdOk)
        return;
    // The series and the folder are read from the dialog object, which still exists after it was
    // closed with OK.
    ChangeRegisteredDirectory(session_.ctx, dlg.m_series, dlg.m_directory);
    AfterChange(true);
}

void CInstallerDlg::OnAbout() {
    CAboutDlg dlg(this);
    dlg.DoModal();
}

} // namespace q3v::install
