// CNewWSpaceDbgPage (698): the wizard's debugger step. It lists the debuggers registered for
// the new project's series (values "Debugger<digits>" of the device registration), proposes
// the one last used for that series and keeps the user's choice and options across Back and
// Next as long as the series stays the same.
#pragma once

#include "ide/build/device_file_reader.h"
#include "ui/qt/property_sheet.h"

#include <string>
#include <vector>

namespace q3v::ide {

class CNewWSpaceSheet;

// Controls of the debugger step.
inline constexpr int kIdcDbgList = 1027;
inline constexpr int kIdcDbgFile = 1004;
inline constexpr int kIdcDbgOptionLabel = 1408;
inline constexpr int kIdcDbgOptions = 1005;

// The name Finish and the summary give a chosen program: the display name of the first
// record with that path (any case); else "ﾕｰｻﾞ選択ﾃﾞｨﾊﾞｯｶﾞ" for a program and "選択ﾃﾞｨﾊﾞｯｶﾞなし"
// for none; empty without records.
std::string DebuggerNameOf(const std::vector<DebuggerRecord>& records, const std::string& path);

class CNewWSpaceDbgPage : public ui::PropertyPage {
    Q_OBJECT

  public:
    CNewWSpaceDbgPage();

    bool OnSetActive() override;
    // On Next and on Back: a program that is not there keeps the user on the step (E1001).
    bool OnKillActive() override;
    void OnSelChangeDebugger();
    void OnChangeFile() { UpdateOptionEdit(); }
    // The option edit is enabled only while the file edit holds text.
    void UpdateOptionEdit();

    // What the step was left with.
    std::string GetDebuggerPath() const { return path_; }
    std::string GetDebuggerOption() const { return options_; }
    std::string GetDebuggerName() const { return name_; }
    const std::vector<DebuggerRecord>& records() const { return records_; }

  protected:
    bool OnInitDialog() override;

  private:
    CNewWSpaceSheet* Sheet() const;
    // The list read again for the series, the last used debugger selected.
    void FillDebuggerList(const std::string& seriesKey, const std::string& seriesName);

    std::vector<DebuggerRecord> records_;
    std::string path_, options_, name_;
    std::string recordedSeries_, recordedDevice_;
};

} // namespace q3v::ide
