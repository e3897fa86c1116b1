// The compiler sheet's Debug, Output and Extend pages.
#pragma once

#include "plugins/compiler/windows/cc_sheet.h"

namespace q3v::ccq3v0p {

class CCPageDebug : public CCPageBase {
    Q_OBJECT

public:
    explicit CCPageDebug(CProparty_Hq& sheet);
    void UpdatePage(int reload) override;
    PageState ComputeState() const override;
};

class CCPageOutput : public CCPageBase {
    Q_OBJECT

public:
    explicit CCPageOutput(CProparty_Hq& sheet);
    void UpdatePage(int reload) override;
    PageState ComputeState() const override;
    int group() const { return group_; }

protected:
    bool OnInitDialog() override;

private:
    // Button 670: the assembler options of the assembler source output.
    void EditAsmOptions();

    int group_ = 0;
};

class CCPageExtend : public CCPageBase {
    Q_OBJECT

public:
    explicit CCPageExtend(CProparty_Hq& sheet);
    void UpdatePage(int reload) override;
    PageState ComputeState() const override;
};

} // namespace q3v::ccq3v0p
