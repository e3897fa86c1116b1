// The compiler sheet's Others and Startup Routine pages.
#pragma once

#include "plugins/compiler/windows/cc_sheet.h"

namespace q3v::ccq3v0p {

// Messages, warning level, command file, temporary folder, parameter and function-information
// files, further options; Reset and the option data files.
class CCPageOthers : public CCPageBase {
    Q_OBJECT

  public:
    explicit CCPageOthers(CProparty_Hq& sheet);
    void UpdatePage(int reload) override;
    PageState ComputeState() const override;

  protected:
    bool OnInitDialog() override;

  private:
    void ResetOptions();
    void ReadOptionFile();
    void SaveOptionFile();
};

// The start-up object and the standard libraries of the link.
class CCPageStartupRoutine : public CCPageBase {
    Q_OBJECT

  public:
    explicit CCPageStartupRoutine(CProparty_Hq& sheet);
    void UpdatePage(int reload) override;
    PageState ComputeState() const override;
};

} // namespace q3v::ccq3v0p
