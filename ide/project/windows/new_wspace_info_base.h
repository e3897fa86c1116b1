// CNewWSpaceInfoBase: the base of the wizard's two first steps (the information step of a
// new workspace, the project step of a new project). It owns the series and device lists read
// from the device registration (combo boxes 1027 and 1028), the step kind computed from the
// selection, the checks of typed file and folder names, and the backup and restore of the
// files a creation replaces, with the page's own two restore-failure messages.
#pragma once

#include "ide/project/new_wspace.h"
#include "ide/project/windows/project_dialog_model.h"
#include "ui/qt/property_sheet.h"

#include <string>
#include <string_view>
#include <vector>

class QComboBox;

namespace q3v::ide {

class CNewWSpaceSheet;

// Controls both first steps carry.
inline constexpr int kIdcWizSeries = 1027;
inline constexpr int kIdcWizDevice = 1028;
inline constexpr int kIdcWizInstall = 1023;
inline constexpr int kIdcWizBrowse = 1378;

class CNewWSpaceInfoBase : public ui::PropertyPage {
    Q_OBJECT

  public:
    // `deleteFailed`, `renameFailed`: the messages RestoreBackup shows.
    CNewWSpaceInfoBase(const ui::DialogTemplate& tmpl, int deleteFailed, int renameFailed);
    ~CNewWSpaceInfoBase() override;

    // The series records of the device registration, in registration order.
    std::vector<SeriesRecord> LoadSeriesRecords() const;
    // Lists the devices of a device key; an empty key empties the list.
    void FillDeviceList(QComboBox* combo, const std::string& deviceKey) const;
    // Fills both combo boxes, selects the first series and its first device.
    void InitSeriesDevice();
    // The record of a display name (exact); the empty record when there is none.
    const SeriesRecord& FindSeriesRecord(const std::string& displayName) const;
    // The texts of the two selections (an empty series gives an empty device); false only
    // when a combo box is missing.
    bool GetSelectedSeriesDevice(std::string& series, std::string& device) const;
    // The series selection changed: its devices, the first one selected, the step kind.
    void SeriesChanged();
    // Selects the stored series and device again.
    void RestoreSeriesDevice();
    // After a device registration: the device list read again, the device kept.
    virtual void RefreshDevices();
    void RunDeviceInstaller();
    // Computes the step kind and greys the step labels for it.
    void UpdateStepKind();
    int stepKind() const { return stepKind_; }
    static bool IsLibrarySeries(const SeriesRecord& record);
    static bool IsM4J2Series(const SeriesRecord& record);

    // The checks of typed names (messages shown, false on failure).
    bool CheckFileName(std::string& name, std::string_view extension) const;
    bool CheckFolder(const std::string& folder) const;
    // The folder chooser for edit `editId`, starting in its folder or `defaultFolder`.
    void BrowseFolderInto(int editId, const std::string& defaultFolder);

    bool BackupExistingFile(const std::string& folder, const std::string& file,
                            wizard::BackupRecord& record) const;
    bool RestoreBackup(wizard::BackupRecord& record) const;
    void RemoveBackupTempFile(const wizard::BackupRecord& record) const;

    // Shows a message: 6 (yes) when it ends with its first answer, else 7.
    int ShowStepMessage(int id, std::vector<std::string> args) const;
    int ShowStepMessageArg(int id, const std::string& a) const { return ShowStepMessage(id, {a}); }
    int ShowStepMessageArgs(int id, const std::string& a, const std::string& b) const {
        return ShowStepMessage(id, {a, b});
    }

    // A script's choice of a series is the user's.
    bool Select(int id, int index) override;

    const std::string& selectedSeries() const { return selectedSeries_; }
    const std::string& selectedDevice() const { return selectedDevice_; }
    const std::vector<SeriesRecord>& seriesRecords() const { return records_; }
    CNewWSpaceSheet* Sheet() const;

  protected:
    bool OnInitDialog() override;
    // The selected series display name and device (stored when the step is left with Next).
    std::string selectedSeries_;
    std::string selectedDevice_;
    std::vector<SeriesRecord> records_;
    int stepKind_ = wizard::kKindQ3V;
    int deleteFailed_;
    int renameFailed_;

  private:
    SeriesRecord empty_;
};

} // namespace q3v::ide
