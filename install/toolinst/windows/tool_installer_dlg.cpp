/*
 * Runs the installer dialog: it reads the control file into the shared control_, lets the user
 * choose products, a device-file package and a destination, and hands the choice to the install
 * run. The m_ members mirror the controls, so a handler reads the controls first, changes members,
 * then writes them back. Selection changes end in UpdateSelection, which works out the space
 * required; destination changes end in UpdateDriveSpace, which finds the space free. Both results
 * meet in UpdateInstallButton. check_table_ keeps the last consistent set of check marks, against
 * which the marks on screen are compared.
 */
#include "install/toolinst/windows/tool_installer_dlg.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>

#include "install/toolinst/disk_space.h"
#include "install/toolinst/selection.h"
#include "install/toolinst/tool_root.h"
#include "install/toolinst/startup.h"
#include "install/toolinst/windows/about_dlg.h"
#include "install/toolinst/windows/device_search_dlg.h"
#include "install/toolinst/windows/res/toolinst_templates.h"
#include "ui/core/folder_chooser.h"
#include "ui/qt/font_setup.h"

namespace q3v::toolinst {

namespace {

// The dialog is minimised while the setup programs run and shown again for each message.
class DialogRunWindow : public RunWindow {
  public:
    // Borrows the dialog; OnInstall keeps this object on its stack, so the dialog outlives it.
    explicit DialogRunWindow(QWidget* dialog) : dialog_(dialog) {}
    void Minimise() override { dialog_->showMinimized(); }
    void Restore() override { dialog_->showNormal(); }

  private:
    QWidget* dialog_;
};

// The explanation box shows line breaks; the texts hold CR LF.
QString BoxText(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

} // namespace

// The template is picked while the base is constructed, before OnInitDialog reads the control
// file, so the start-up values that choose it must already be in `control`. The reference is kept,
// so `control` has to outlive the dialog.
CToolInstallerDlg::CToolInstallerDlg(InstallerControl& control, QWidget* parent)
    : ui::Dialog(MainTemplate(DialogTemplate(control)), parent), control_(control) {
    products_ = new ProductList;
    products_->setProperty("q3vKind", static_cast<int>(ui::ControlKind::ReportList));
    SubclassItem(kIdcProducts, products_);
    // Check changes and row changes share one handler. It ends in UpdateSelection(2) even when the
    // row shown is the same, so a check mark changed on the current row is still propagated.
    products_->on_item_changed = [this] { ShowProductExplanation(); };
    products_->on_focus = [this] { ShowProductExplanation(); };
    OnNotify(kIdcPackages, ui::kCbnSelChange, [this] { ShowDevicePackage(PackageSelection()); });
    OnNotify(kIdcPackages, ui::kCbnSetFocus, [this] { ShowDevicePackage(PackageSelection()); });
    OnNotify(kIdcDeviceCheck, ui::kBnClicked, [this] { OnDeviceCheck(); });
    OnNotify(kIdcToolsCheck, ui::kBnClicked, [this] { OnToolsCheck(); });
    // The destination is the first control DoDataExchange writes. Acting on that notification
    // would read the old contents of the later controls over members not yet written.
    OnNotify(kIdcDestination, ui::kEnChange, [this] {
        if (writing_)
            return;
        ReadControls();
        UpdateDriveSpace(m_destination);
    });
    OnNotify(kIdcBrowse, ui::kBnClicked, [this] { OnBrowse(); });
    OnNotify(kIdcSearch, ui::kBnClicked, [this] { OnSearch(); });
    OnNotify(kIdcInstall, ui::kBnClicked, [this] { OnInstall(); });
}

CToolInstallerDlg::~CToolInstallerDlg() = default;

bool CToolInstallerDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // The windows here have no system menu: its About item is the dialog's context menu.
    if (const std::string about = Text(kStrAboutMenu); !about.empty()) {
        auto* action = new QAction(QString::fromStdString(about), this);
        connect(action, &QAction::triggered, this, [this] { OnAbout(); });
        addAction(action);
        setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    // The tools-only variant's "&Tool Install:" is a label without a control of its own: its
    // key leads to the product list.
    for (QLabel* label : findChildren<QLabel*>())
        if (!label->buddy() && label->text().contains('&'))
            label->setBuddy(products_);
    if (control_.language == kJapanese) {
        QFont font(ui::SubstituteFontFamily(QString::fromUtf8("ＭＳ ゴシック")));
        font.setPixelSize(12);
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
        products_->setFont(font);
        if (QWidget* box = Item(kIdcExplain))
            box->setFont(font);
    }
    // The key tells what the explanation box belongs to: row + 1 for a product, 10000 + index for
    // a package, one less than each base for no selection. -1 fits neither scheme, so the next
    // item shown is written in any case.
    shown_item_key_ = -1;
    const int read = ReadInstallIni(control_);
    if (auto* combo = ItemAs<QComboBox>(kIdcPackages)) {
        for (const DeviceFilePackage& p : control_.packages)
            combo->addItem(QString::fromStdString(ComboText(p)));
        // Qt makes the first item added to an empty combo box current; this undoes it.
        combo->setCurrentIndex(-1);
        if (control_.preselect_first_package && !control_.packages.empty()) {
            combo->setCurrentIndex(0);
            ShowDevicePackage(0);
        }
    }
    // A failed read does not end the dialog: the packages and products read so far are still
    // listed.
    if (read == -1)
        ShowMessage(kMsgReadIniError, ui::kMbOk | ui::kMbIconStop);
    FillProductList();
    return true;
}

void CToolInstallerDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxText(dx, kIdcDestination, m_destination);
    ui::DdxText(dx, kIdcAvailable, m_free_text);
    ui::DdxText(dx, kIdcRequired, m_required_text);
    ui::DdxText(dx, kIdcDrive, m_drive);
    // Without the device-file group there are no check boxes to exchange, and m_tools_check keeps
    // the value FillProductList gave it.
    if (control_.device_group) {
        ui::DdxCheck(dx, kIdcDeviceCheck, m_device_check);
        ui::DdxCheck(dx, kIdcToolsCheck, m_tools_check);
    }
    // The explanation box is read-only: the member is what it shows.
    if (!dx.save())
        if (auto* box = ItemAs<QPlainTextEdit>(kIdcExplain); box && box->toPlainText() != BoxText(m_explain))
            box->setPlainText(BoxText(m_explain));
}

void CToolInstallerDlg::WriteControls() {
    writing_ = true;
    UpdateData(false);
    writing_ = false;
}

int CToolInstallerDlg::PackageSelection() const {
    const auto* combo = ItemAs<QComboBox>(kIdcPackages);
    return combo ? combo->currentIndex() : -1;
}

// The marks as they are on screen now, one 1 or 0 per row; check_table_ may still hold the state
// before the last click.
std::vector<int> CToolInstallerDlg::RowChecks() const {
    std::vector<int> rows(size_t(products_->ItemCount()));
    for (int r = 0; r < products_->ItemCount(); ++r)
        rows[size_t(r)] = products_->IsChecked(r) ? 1 : 0;
    return rows;
}

void CToolInstallerDlg::FillProductList() {
    products_->InsertColumn(0, Text(kStrProductColumn), ProductColumnWidth(control_.product_column_size));
    products_->InsertColumn(1, Text(kStrSizeColumn), 80);
    products_->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    products_->setHeaderHidden(false);
    check_table_.assign(size_t(control_.product_count), 0);
    for (int i = 0; i < control_.product_count; ++i) {
        const ProductEntry& p = control_.products[size_t(i)];
        products_->InsertItem(i, ProductRowText(control_, i));
        products_->SetItemText(i, 1, SizeCellText(p));
        products_->topLevelItem(i)->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        products_->SetChecked(i, p.selected == "1");
        // The table starts equal to the rows, so the first UpdateSelection finds no difference to
        // carry along the links.
        check_table_[size_t(i)] = p.selected == "1" ? 1 : 0;
    }

    const ToolRoot root = GetToolRootFolder(control_.tool_root);
    m_destination = root.folder;
    control_.tools_not_registered = root.missing;
    UpdateDriveSpace(m_destination);

    const bool any_package = !control_.packages.empty();
    const bool any_product = control_.product_count > 0;
    if (control_.device_group) {
        m_device_check = any_package ? 1 : 0;
        for (int id : {kIdcDeviceCheck, kIdcPackages, kIdcSearch})
            EnableItem(id, any_package);
    }
    m_tools_check = any_product ? 1 : 0;
    EnableItem(kIdcToolsCheck, any_product);
    EnableItem(kIdcProducts, any_product);
    // Packages count here only in the variant that can install them.
    if (!any_product && (!control_.device_group || !any_package))
        m_explain = Text(kStrNothingToInstall);
    // UpdateSelection begins by reading the controls; without this write the check marks just set
    // in the members would be lost.
    WriteControls();
    UpdateSelection(3);
}

// Only bit 2 is tested. The device-file share is added from device_file_kb_ on each call, and
// without bit 2 tools_kb_ keeps its last value.
void CToolInstallerDlg::UpdateSelection(int what) {
    ReadControls();
    if (what & 2) {
        // Takes the old table and the rows on screen and returns the consistent state. If row 0 of
        // a checked four-product chain is cleared, the result clears rows 1 to 3 too, and just
        // those rows are rewritten below.
        const std::vector<int> work = PropagateChecks(control_, check_table_, RowChecks());
        for (size_t r = 0; r < work.size() && r < check_table_.size(); ++r) {
            check_table_[r] = work[r];
            if (products_->IsChecked(int(r)) != (work[r] == 1))
                products_->SetChecked(int(r), work[r] == 1);
        }
        tools_kb_ = ToolsSizeKB(control_, check_table_);
    }
    // With both groups checked, 1,235,520 KB of tools and 2,048 KB of device files give 1,237,568
    // KB.
    required_kb_ = RequiredKB(control_.device_group, m_device_check == 1, device_file_kb_,
                              m_tools_check == 1, tools_kb_);
    m_required_text = FormatKB(required_kb_);
    UpdateInstallButton();
    WriteControls();
}

// Writes all members back without reading first, so a caller must have brought them up to date.
void CToolInstallerDlg::UpdateDriveSpace(const std::string& path) {
    const DriveSpace space = GetDriveSpace(path);
    free_kb_ = space.free_kb;
    m_free_text = FormatKB(free_kb_);
    m_drive = space.drive;
    UpdateInstallButton();
    WriteControls();
}

void CToolInstallerDlg::UpdateInstallButton() {
    EnableItem(kIdcInstall, InstallEnabled(required_kb_, free_kb_));
}

void CToolInstallerDlg::ShowDevicePackage(int k) {
    if (k + 10000 != shown_item_key_) {
        // Picks up what the user typed or checked, so that the write below does not put older
        // values back.
        ReadControls();
        shown_item_key_ = k + 10000;
        if (k < 0 || size_t(k) >= control_.packages.size()) {
            m_explain.clear();
            device_file_kb_ = 0;
        } else {
            m_explain = DevicePackageText(control_, k);
            device_file_kb_ = kDeviceFileSizeKB;
        }
        WriteControls();
    }
    UpdateSelection(1);
}

void CToolInstallerDlg::ShowProductExplanation() {
    const int c = products_->FirstSelected();
    if (c + 1 != shown_item_key_) {
        ReadControls();
        // The key moves on even when the product has no explanation; the previous text then stays
        // in the box.
        shown_item_key_ = c + 1;
        if (c < 0) {
            m_explain.clear();
        } else if (std::string text = ProductExplanationText(control_, c); !text.empty()) {
            m_explain = text;
        }
        WriteControls();
    }
    UpdateSelection(2);
}

// device_file_kb_ is left alone, so checking the group again counts the chosen package without a
// new selection.
void CToolInstallerDlg::OnDeviceCheck() {
    ReadControls();
    m_explain.clear();
    shown_item_key_ = -1;
    EnableItem(kIdcPackages, m_device_check == 1);
    EnableItem(kIdcSearch, m_device_check == 1);
    // Written before the selection is worked out, which reads the controls again.
    WriteControls();
    UpdateSelection(1);
}

void CToolInstallerDlg::OnToolsCheck() {
    ReadControls();
    m_explain.clear();
    shown_item_key_ = -1;
    WriteControls();
    if (m_tools_check == 0) {
        // Takes the highlight off the list before it is disabled. The products' check marks stay
        // and count again once the group is checked.
        if (const int row = products_->FirstSelected(); row >= 0) {
            products_->SetSelected(row, false);
            products_->SetFocused(row, false);
        }
    }
    EnableItem(kIdcProducts, m_tools_check == 1);
    UpdateSelection(2);
}

void CToolInstallerDlg::OnBrowse() {
    ReadControls();
    const std::string chosen = ui::ChooseFolder({m_destination, Text(kStrDestinationTitle), ""});
    if (!chosen.empty()) {
        m_destination = chosen;
        UpdateDriveSpace(m_destination);
    }
    WriteControls();
}

void CToolInstallerDlg::OnSearch() {
    CDeviceSearchDlg search(control_.devices, control_.language, this);
    if (search.DoModal() != ui::kIdOk)
        return;
    const int k = FindDevicePackage(control_, search.m_device);
    if (k < 0)
        return;
    // Called before the combo box changes, so that a notification from the new index or the focus
    // finds the key already set and leaves the text alone.
    ShowDevicePackage(k);
    if (auto* combo = ItemAs<QComboBox>(kIdcPackages)) {
        combo->setCurrentIndex(k);
        combo->setFocus();
    }
    WriteControls();
}

void CToolInstallerDlg::OnInstall() {
    ReadControls();
    RunSelection selection;
    selection.tools_check = m_tools_check == 1;
    selection.checked = RowChecks();
    selection.device_check = control_.device_group && m_device_check == 1;
    selection.device_package = PackageSelection();
    selection.destination = m_destination;
    // Both sizes are the ones last shown; the file system is not asked again here.
    selection.free_kb = free_kb_;
    selection.required_kb = required_kb_;
    DialogRunWindow window(this);
    // The qualifier is needed: a plain OnInstall would name this member function.
    last_run_ = toolinst::OnInstall(control_, selection, window);
}

void CToolInstallerDlg::OnAbout() {
    CAboutDlg about(this);
    about.DoModal();
}

} // namespace q3v::toolinst
