// The settings dialogs of the designer without windows: the target CPU dialog (239), the
// UART dialog (293), the network dialog (294), the folders dialog (319), the two forms of the
// flash programmer settings (230 when the board names its writer, 276 otherwise) and the rows
// of the port list (228). Each model holds its controls' state and its OK rule; a window
// (windows/settings_dlg_wnd.h) shows a model, and tests and scripts drive it by control id.
#pragma once

#include "panel/app/board_info.h"
#include "panel/app/document.h"
#include "panel/model/dialog_model.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace q3v::panel::app {

class CZtQ3VApp;
class CZtQ3VSettings;

enum SettingsDialogId : int {
    kDlgUsedPorts = 228,
    kDlgWriterPort = 230,
    kDlgTarget = 239,
    kDlgWriterProgram = 276,
    kDlgUart = 293,
    kDlgNetwork = 294,
    kDlgFolders = 319,
};

// A text of one or more digits, optionally followed by a point and any digits ("12." is
// one; ".5", "", "1e3" are not).
bool IsDecimalNumber(const std::string& text);
// The frequency field's OK rule: a decimal number within [low, high] (compared as
// floating-point numbers) whose first three digits after a point, filled up with zeros, are
// a multiple of 50.
bool IsFrequencyAccepted(const std::string& text, const std::string& low, const std::string& high);

class CTargetDlg : public CPropertyDialogModel {
  public:
    enum Control : int {
        kTargetList = 1130,
        kSystemClockList = 1131,
        kDeviceList = 1132,
        kFrequency = 1135,
        kCpuClock = 1136,
        kPeripheralClock = 1137,
    };
    // Works on the application's settings record, board record and program folder; the
    // frame presets the four members below from the board record before Open.
    explicit CTargetDlg(CZtQ3VApp& app);

    int m_nSelectedClock = 0;
    std::string m_strDevice;
    int m_nDeviceIndex = -1;
    std::string m_strFrequency;
    std::string m_strCpuClock;
    std::string m_strPeripheralClock;
    CBoardInfo m_board; // the shown board's record
    // Set on OK when the board description could not be written.
    bool m_bWriteBackFailed = false;

  protected:
    void OnInitDialog() override;
    void OnChanged(int id) override;
    bool OnOK() override;

  private:
    void FillSystemClocks(bool leaveOutClock3, bool allNamedClocks);
    void FillCpuClocks();
    void FillPeripheralClocks();
    void FillDevices();
    void ShowClockFrequency();
    void OnSelChangeTarget();
    void OnSelChangeDevice();
    void OnSelChangeCpuClock();
    void OnChangeFrequency();
    int CpuPosition() const;

    CZtQ3VApp& m_app;
};

class CUartDlg : public CPropertyDialogModel {
  public:
    enum Control : int {
        kSpeed = 1102,
        kDataBits = 1103,
        kParity = 1104,
        kStopBits = 1105,
        kStartBit = 1106,
    };
    CUartDlg(bool japanese, std::string title, CUartInfo& channel, bool restricted);

    std::string m_strTitle;
    CUartInfo& m_channel;
    bool m_bRestricted;

    // The list of a setting (index into CUartInfo's settings).
    static int ListOf(int setting);

  protected:
    void OnInitDialog() override;
    void UpdateOkButton() override;
    bool OnOK() override;
};

class CNetworkDlg : public CPropertyDialogModel {
  public:
    enum Control : int { kAddress = 1074, kAddressLabel = 1075, kMask = 1076, kMaskLabel = 1077 };
    // Reads and writes the application's settings record itself.
    explicit CNetworkDlg(CZtQ3VApp& app);
    CBoardInfo m_board;

  protected:
    void OnInitDialog() override;
    void UpdateOkButton() override;
    bool OnOK() override;

  private:
    CZtQ3VApp& m_app;
};

// "a.b.c.d" of a 32-bit address (first byte highest) and back; nullopt for a text that is
// not four numbers 0-255 joined by points.
std::string FormatIpAddress(uint32_t address);
std::optional<uint32_t> ParseIpAddress(const std::string& text);

class CFoldersDlg : public CPropertyDialogModel {
  public:
    enum Control : int { kProject = 1125, kLocation = 1127, kBrowseProject = 1128, kBrowseLocation = 1129 };
    explicit CFoldersDlg(bool japanese);
    std::string m_strLocation;
    std::string m_strProject;

  protected:
    void OnInitDialog() override;
    void OnChanged(int id) override;
    bool OnOK() override { return true; }
};

// The system folder browser titled "Select Folder." opened at `start`: the chosen folder, or
// "" when the user cancels.
std::string BrowseForFolder(const std::string& start, bool japanese);

class CWriterPortDlg : public CPropertyDialogModel {
  public:
    enum Control : int { kComPort = 1045, kWaitCount = 1046 };
    // Reads and writes `WriteCOM` and `WriteWait` of the settings record itself.
    CWriterPortDlg(bool japanese, CZtQ3VSettings& settings);

  protected:
    void OnInitDialog() override;
    void OnChanged(int id) override;
    bool OnOK() override;

  private:
    CZtQ3VSettings& m_settings;
};

class CWriterProgramDlg : public CPropertyDialogModel {
  public:
    enum Control : int { kProgram = 1089, kBrowse = 1090, kOptions = 1091 };
    using ChooseFile = std::function<std::optional<std::string>(const FileChoice&)>;
    CWriterProgramDlg(bool japanese, ChooseFile choose);
    std::string m_strWriter;
    std::string m_strOptions;
    // What the "..." button asks for: any file of the program's folder.
    FileChoice BrowseChoice() const;

  protected:
    void OnInitDialog() override;
    void OnChanged(int id) override;
    bool OnOK() override;

  private:
    ChooseFile m_choose;
};

// One row of the port list: the port, the panels using it and their places.
struct UsedPortRow {
    std::string key; // the port key the row is found by
    std::string port;
    std::string panels;
    std::string location;
    bool operator==(const UsedPortRow&) const = default;
};
// The rows of the port list of `board` for the design `panels`.
std::vector<UsedPortRow> UsedPortRows(const CBoardInfo& board, const CPanelBoard& panels, bool japanese);
// The port list's column titles and widths in pixels.
struct UsedPortColumn {
    std::string title;
    int width;
};
std::vector<UsedPortColumn> UsedPortColumns(bool japanese);

} // namespace q3v::panel::app
