// The debugger settings dialog: which of the series' debuggers (or a program of the user's
// own) the current project starts, with which options, which target it downloads with which
// resets, and for the other chip family which further load modules of the group go with it.
// It works on the values its caller read from the workspace; OK stores the changes through
// DebuggerSettingsStore and saves the project.
#pragma once

#include "ide/build/debugger_settings.h"
#include "ide/editor/editor_host.h"
#include "ide/util/windows/qlw_dialog.h"
#include "ide/util/messages.h"

#include <functional>

class CCheckListBoxEx;

namespace q3v::ide::build {

inline constexpr int kDebuggerSettingDlgId = 682;
inline constexpr int kIdcDebugger = 1027;
inline constexpr int kIdcDebuggerPath = 1387;
inline constexpr int kIdcDebuggerOptions = 1004;
inline constexpr int kIdcOptionsLabel = 1408;
inline constexpr int kIdcDebugTarget = 1006;
inline constexpr int kIdcSymReset = 1010;
inline constexpr int kIdcCpuReset = 1009;
inline constexpr int kIdcMultiLoad = 1001;
inline constexpr int kIdcLoadList = 1392;
inline constexpr int kIdcLoadListLabel = 1412;
inline constexpr unsigned kDebuggerSettingHelp = 5430;

inline constexpr int kDetailDebuggerNotFound = 2314;
inline constexpr int kMsgNextDebuggerStartI3701 = 2215;
// Adds the dialog's texts to the string table (once; the dialog does it when made).
void RegisterDebuggerSettingStrings();
inline constexpr int kDetailNextDebuggerStart = 4020;

extern const ui::DialogTemplate kDebuggerSettingTemplate;

class CDebuggerSettingDlg : public CQlwDialog {
    Q_OBJECT
  public:
    CDebuggerSettingDlg(DebuggerSettingValues values, DebuggerSettingsStore& store,
                        MessageSink& messages, QWidget* parent = nullptr);

    // Whether a debugger runs now (I3701 when the program changes meanwhile).
    std::function<bool()> debuggerRunning;
    // The tool bars' Debug button shows the new program.
    std::function<void(const std::string& path)> updateDebugButton;

    // The records the list shows (the series' and a user-chosen one).
    const std::vector<DebuggerRecord>& Records() const { return records_; }
    CCheckListBoxEx* LoadList() const { return loadList_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    void OnSelchangeDebugger();
    void OnMultiLoad();

    DebuggerSettingValues kept_;
    std::vector<DebuggerRecord> records_;
    DebuggerSettingsStore& store_;
    MessageSink& messages_;
    CCheckListBoxEx* loadList_ = nullptr;
};

} // namespace q3v::ide::build
