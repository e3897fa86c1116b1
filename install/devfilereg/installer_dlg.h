// CInstallerDlg: devfilereg's main window. Two report lists (the devices a source offers,
// the registered devices), each with a hidden list of entry texts in sorted order that the
// operations work through; the buttons move devices over from KAVDEV.INI, register device
// files of a folder or dropped on the window, unregister devices, move a series' folder
// and start the installation wizard. Enter never closes the window.
#pragma once

#include <string>
#include <vector>

#include "install/devfilereg/installer_options.h"
#include "install/devreg/listings.h"
#include "install/devreg/registration.h"
#include "ui/qt/dialog.h"
#include "ui/qt/report_list.h"

namespace q3v::install {

// A report list whose row changes and double clicks reach the window.
class DeviceList : public ui::ReportList {
  public:
    std::function<void(const ui::ListNotify&)> on_change;
    std::function<void()> on_double_click;

  protected:
    void ItemChanged(const ui::ListNotify& n) override {
        if (on_change)
            on_change(n);
    }
    void DoubleClicked(const ui::ListNotify& n) override {
        if (on_double_click && n.item >= 0)
            on_double_click();
    }
};

// What a run gives the window.
struct InstallerSession {
    InstallerOptions options;
    int language = 0;
    RegistrationContext ctx;
};

class CInstallerDlg : public ui::Dialog {
  public:
    explicit CInstallerDlg(const InstallerSession& session, QWidget* parent = nullptr);
    ~CInstallerDlg() override;

    // The operations of the buttons (also reached by double clicks and drops).
    void SelectSource();
    void OnBrowse();
    void OnMove();
    void OnRegister();
    void OnUnregister();
    void OnInstall();
    void OnChangeDirectory();
    void OnAbout();
    void DropFiles(const std::vector<std::string>& paths);

    DeviceList* source_list() const { return source_list_; }
    DeviceList* registry_list() const { return registry_list_; }
    // The selected entries of a hidden list, in its order.
    std::vector<std::string> SelectedEntries(int hidden_id) const;
    std::vector<std::string> SourceChoice() const;
    const std::string& root_dir() const { return root_dir_; }

    int m_nSource = 0;
    int m_bDeleteFiles = 0;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ListRegistered();
    void ListSource(const DeviceListing& listing);
    void FillList(DeviceList* list, int hidden_id, const DeviceListing& listing,
                  const char* last_column);
    void RebuildSourceChoice();
    void OnRowChanged(bool source_side, const ui::ListNotify& n);
    void SelectEntry(int hidden_id, const std::string& entry, bool on);
    void ClearSelection(DeviceList* list, int hidden_id);
    void UpdateSourceButtons();
    bool FolderIsSource() const { return m_nSource > 0; }
    void AfterChange(bool reselect_source);
    void TakeOver();

    InstallerSession session_;
    DeviceList* source_list_ = nullptr;
    DeviceList* registry_list_ = nullptr;
    DeviceListing source_;
    DeviceListing registered_;
    std::vector<std::string> folders_; // the source choice after "KAVDEV.INI"
    bool first_listing_ = true;
    int previous_source_ = 0;
    std::string root_dir_;
    bool syncing_ = false;
};

} // namespace q3v::install
