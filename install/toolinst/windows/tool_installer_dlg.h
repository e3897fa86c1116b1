// CToolInstallerDlg: the tool installer's one dialog. The products of the control file as a
// list with check boxes, arranged as a tree by first parents and kept consistent along the
// links; each product's explanation; the destination with its file system's free space and
// the space the selection needs; in the variant with the device-file group one device-file
// package from a drop-down list and a search by device name. Install starts the run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "install/toolinst/control_file.h"
#include "install/toolinst/install_run.h"
#include "install/toolinst/windows/product_list.h"
#include "ui/qt/dialog.h"

namespace q3v::toolinst {

class CToolInstallerDlg : public ui::Dialog {
  public:
    // `control` holds the start-up values; the dialog reads the control file into it.
    explicit CToolInstallerDlg(InstallerControl& control, QWidget* parent = nullptr);
    ~CToolInstallerDlg() override;

    void FillProductList();
    // what: 1 the device-file part, 2 the tools part, 3 both.
    void UpdateSelection(int what);
    void UpdateDriveSpace(const std::string& path);
    void ShowDevicePackage(int k);
    void ShowProductExplanation();
    void OnDeviceCheck();
    void OnToolsCheck();
    void OnBrowse();
    void OnSearch();
    void OnInstall();
    void OnAbout();

    ProductList* products() const { return products_; }
    bool has_device_group() const { return control_.device_group; }
    std::uint64_t free_kb() const { return free_kb_; }
    std::uint64_t required_kb() const { return required_kb_; }
    int shown_item_key() const { return shown_item_key_; }
    const std::vector<int>& check_table() const { return check_table_; }
    // How the last run ended (refused until one ran).
    RunEnd last_run() const { return last_run_; }

    std::string m_explain;
    std::string m_destination;
    int m_device_check = 0;
    int m_tools_check = 0;
    std::string m_free_text;
    std::string m_required_text;
    std::string m_drive;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    // Reads the controls into the members, or writes the members to the controls; the
    // notifications the writes raise are not acted on.
    void ReadControls() { UpdateData(true); }
    void WriteControls();
    void UpdateInstallButton();
    int PackageSelection() const;
    std::vector<int> RowChecks() const;

    InstallerControl& control_;
    ProductList* products_ = nullptr;
    std::vector<int> check_table_;
    std::uint64_t free_kb_ = 0;
    std::uint64_t required_kb_ = 0;
    std::uint64_t tools_kb_ = 0;
    std::uint64_t device_file_kb_ = 0;
    int shown_item_key_ = -1;
    bool writing_ = false;
    RunEnd last_run_ = RunEnd::refused;
};

} // namespace q3v::toolinst
