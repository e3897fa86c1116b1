// CInstall: the installation wizard of a device-file product, a property sheet in wizard
// mode with five pages: the install-information file, the parts, the common device-file
// folder, the summary, and the installation with its outcome. Its modes follow the preset
// file: none (interactive), "$" + path (preset: page 1 skips itself), a bare path
// (unattended: only page 2 for a product of several parts, then the installation, and the
// wizard closes by itself after a success).
#pragma once

#include <string>

#include "install/devreg/product_entries.h"
#include "install/devreg/setup_info.h"
#include "install/devreg/versioned_copy.h"
#include "ui/qt/property_sheet.h"

namespace q3v::install {

class CInstall;

// What the wizard needs of its run.
struct WizardContext {
    int language = 0;
    EntryPlaces places; // the registration's root, the Windows and system folders
};

// The places the installation writes to for a registration root.
EntryPlaces WizardPlaces(platform::RootKey root);

enum class InstallOutcome { none, success, error, interrupted };

class CPageSrc : public ui::PropertyPage {
  public:
    CPageSrc(CInstall& sheet, int language);
    std::string m_path;
    bool OnSetActive() override;
    bool OnKillActive() override;
    // The leave check on a path: the file is a setup description; sets the source folder.
    bool CheckAndTake(const std::string& path);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    void OnChangePath();
    void OnBrowse();
    CInstall& install_;
    std::string taken_; // the file read when the page was last left
};

class CPageKind : public ui::PropertyPage {
  public:
    CPageKind(CInstall& sheet, int language);
    bool OnSetActive() override;
    bool OnKillActive() override;

  private:
    void OnKindClicked(int part);
    void SetKind(int id, bool radio);
    CInstall& install_;
};

class CPageDest : public ui::PropertyPage {
  public:
    CPageDest(CInstall& sheet, int language);
    std::string m_folder;
    bool OnSetActive() override;
    bool OnKillActive() override;

  protected:
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    void UpdateButtons();
    CInstall& install_;
};

class CPageStart : public ui::PropertyPage {
  public:
    CPageStart(CInstall& sheet, int language);
    std::string m_summary;
    bool OnSetActive() override;

  private:
    void OnSetFocusSummary();
    CInstall& install_;
};

class CPageFinish : public ui::PropertyPage {
  public:
    CPageFinish(CInstall& sheet, int language);
    bool OnSetActive() override;

  private:
    InstallOutcome Install();
    CInstall& install_;
};

class CInstall : public ui::PropertySheet {
  public:
    CInstall(const std::string& device_root, const std::string& caption,
             const std::string& preset_file, QWidget* parent, int first_page,
             const WizardContext& context);
    ~CInstall() override;

    bool preset() const { return !preset_file.empty(); }
    bool unattended() const { return preset() && !preset_kind; }
    // Runs the sheet: kIdCancel, kIdOk (the unattended close) or kIdWizFinish.
    int Run();

    CPageSrc page_src;
    CPageKind page_kind;
    CPageDest page_dest;
    CPageStart page_start;
    CPageFinish page_finish;
    std::string source_folder;
    std::string destination_folder;
    std::string device_root;
    std::string preset_file;
    bool preset_kind = false;
    WizardContext context;
    InstallOutcome outcome = InstallOutcome::none;
};

// The one setup-description object of the process, which the wizard fills.
CSetupInfo& SetupInfo();
// The folder part of a setup file path, ending in "/"; a path without one names a file in
// the current folder.
std::string SourceFolderOf(const std::string& path);
// The summary of page 4: string 301, then each selected part and its folder.
std::string SummaryText(const CSetupInfo& info);

} // namespace q3v::install
