// The project settings sheet: the information page (711: title, series, device) and the
// source page (712: the source list) of the current project, CProjectSettingSheet; and its
// wizard form, CProjectSettingWizSheet, for a project file that is not yet part of the
// workspace (a project file without version, rebuilt).
//
// Another series does not touch the real project until OK: leaving the information page
// writes a temporary project file "TmpPrjNNN.prj" (made exclusively) beside the project and
// builds a temporary project entry on it, whose plug-ins the source page then uses; both go
// with the sheet. OK writes the title, replaces the source list in memory and saves the
// project once; the caller applies a changed series or device (ApplyDeviceChange).
#pragma once

#include "ide/project/windows/project_dialog_model.h"
#include "ide/project/windows/source_list_page.h"
#include "ide/project/workspace_host.h"
#include "ui/qt/property_sheet.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CIniText;

namespace q3v::ide {

class CWorkSpace;
struct CPrjEntry;
class CProjectSettingSheet;

// What the sheet asks of the application.
struct SettingsSheetHooks {
    // A debugger window is connected (series and device then cannot change).
    std::function<bool()> debuggerConnected = IsDebuggerConnected;
    // The application's flag that devices were registered meanwhile: answered and cleared.
    std::function<bool()> takeDevicesRegistered;
    // Button 1023: the device-file installer.
    std::function<void()> runInstaller;
    // After OK replaced the sources: argument hints, targets and the debugger's source path
    // brought up to date with the new names.
    std::function<void(const std::vector<std::string>& sources)> sourcesReplaced;
};

// The page index the sheet opens on: the page that was active when it last closed.
int& SettingsSheetLastPage();

class CPrjSettingInfoPage : public ui::PropertyPage {
    Q_OBJECT

public:
    CPrjSettingInfoPage();

    bool OnSetActive() override;
    bool OnKillActive() override;
    void OnOK() override;
    int OnWizardNext() override;

    void RefreshDevices();
    void UpdateOkButton();
    // The combo boxes' series or device differ from the entry's (ignoring case): the
    // device-changed flag is set and the texts are stored.
    bool CheckDeviceChange(const CPrjEntry* entry);
    // The title into the project file (the conversion); an empty title becomes the file
    // name without extension.
    bool WriteTitle();
    bool WriteInfoToProject(CIniText& text, CPrjEntry* entry);
    bool NeedsTempEntry() const;
    // A script's choice of a series or device is the user's.
    bool Select(int id, int index) override;

    int deviceChanged = 0;
    const std::string& device() const { return device_; }
    const std::string& seriesName() const { return seriesName_; }
    const std::string& title() const { return title_; }
    const std::string& projectFile() const { return prjPath_; }
    bool forCurrentProject() const { return forCurrent_; }

protected:
    bool OnInitDialog() override;

private:
    CProjectSettingSheet* Sheet() const;
    void OnSelChangeSeries();
    void OnSelChangeDevice();
    void FillDevices(const std::string& series);
    std::string SeriesText() const;
    std::string DeviceText() const;
    void StoreFromControls();

    std::vector<SeriesRecord> seriesTable_;
    std::string device_, seriesName_;             // read when the page was last left or at OK
    std::string trackedDevice_, trackedSeries_;   // followed while the page is active
    std::string title_;
    std::string prjPath_;
    bool forCurrent_ = false;
};

class CPrjSettingSrcPage2 : public SourceListPage {
    Q_OBJECT

public:
    CPrjSettingSrcPage2();

    bool OnSetActive() override;
    bool OnKillActive() override;
    int OnWizardBack() override;
    bool OnWizardFinish() override;
    void OnOK() override;

    void OnAdd();

    int sourcesChanged = 0;

  protected:
    bool OnInitDialog() override;
    std::string BasePath() const override;
    void SourcesRebuilt() override;

  private:
    CProjectSettingSheet* Sheet() const;
};

class CProjectSettingSheet : public ui::PropertySheet {
    Q_OBJECT

public:
    // `entry`: the current project's entry (none for the conversion); `host`: the
    // workspace's host, which the temporary entry is built on.
    CProjectSettingSheet(CWorkSpace& ws, WorkspaceHost* host, int initialPage, CPrjEntry* entry,
                         QWidget* parent = nullptr, SettingsSheetHooks hooks = {});
    ~CProjectSettingSheet() override;

    // Set by the caller before the sheet runs (the conversion).
    std::string prjPath;
    std::string group;
    std::string seriesName;
    std::string device;

    bool HasPrjEntry() const { return tempEntry_ != nullptr; }
    CPrjEntry* GetPrjEntry() const;
    CPrjEntry* GetCallerEntry() const { return entry_; }
    bool IsSeriesChanged(const std::string& displayName) const;
    void DeleteTempEntry();
    void ReleaseEntryTools();
    bool CreateTempProjectEntry();
    void SetupTempEntryTools();
    void CollectTempTargets();
    std::vector<std::string> GetTargets() const { return targets_; }
    std::vector<std::string> GetPageSourceFiles() const { return srcPage_.sourceFiles; }
    std::string GetTitle() const { return infoPage_.title(); }
    bool WriteTitle() { return infoPage_.WriteTitle(); }
    void EnableOk(bool enable);
    // After OK: a changed series or device becomes the current project's and the project
    // is saved with its main sections (flags 12). True when something was applied.
    bool ApplyDeviceChange();

    const std::string& temp_path() const { return tempPath_; }
    bool made_temp_entry() const { return madeTempEntry_; }
    CPrjSettingInfoPage& info_page() { return infoPage_; }
    CPrjSettingSrcPage2& source_page() { return srcPage_; }
    CWorkSpace& workspace() const { return ws_; }
    WorkspaceHost* host() const { return host_; }
    const SettingsSheetHooks& hooks() const { return hooks_; }
    std::vector<std::string>& source_files() { return sourceFiles_; }

protected:
    void done(int result) override;
    bool event(QEvent* event) override;

private:
    CWorkSpace& ws_;
    WorkspaceHost* host_;
    CPrjEntry* entry_;
    SettingsSheetHooks hooks_;
    CPrjSettingInfoPage infoPage_;
    CPrjSettingSrcPage2 srcPage_;
    std::unique_ptr<CPrjEntry> tempEntry_;
    std::string tempPath_;
    std::vector<std::string> sourceFiles_;
    std::vector<std::string> targets_;
    bool madeTempEntry_ = false;
};

class CProjectSettingWizSheet : public CProjectSettingSheet {
    Q_OBJECT

public:
    CProjectSettingWizSheet(CWorkSpace& ws, WorkspaceHost* host, int initialPage,
                            QWidget* parent = nullptr, SettingsSheetHooks hooks = {});
    void SetNextButton(bool enable);
};

// The wizard form run for a project file without version: prefilled with what was found in
// the file; after Finish `settings` holds the user's title, series, device, sources and
// targets. False when it was cancelled.
bool RunProjectSettingsWizard(CWorkSpace& ws, WorkspaceHost* host, const std::string& group,
                              const std::string& prjPath, ProjectSettings& settings,
                              QWidget* parent = nullptr, SettingsSheetHooks hooks = {});

} // namespace q3v::ide
