// UART panels: the receive panel of the INPUT column ("UARTI0", "UARTI6"; older "UARI0",
// "UARI"), the send panel of the OUTPUT column ("UARTO0", "UARTO6"; older "UARO0", "UARO")
// and the bit panel of the process grid ("UART0", "UART"). The line settings they carry
// are always those of the board's UART records.
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CUartInputPart : public CPanelPart {
public:
    explicit CUartInputPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    int GetKind() const override;
    std::string GetRightLabel(int row) const override;
    std::string GetLeftLabel(int row) const override;
    std::string GetPortName() const override;
    int EditProperties() override;
    void UpdateCaption() override;

private:
    void derive();
    int bits_ = 0;
};

class CUartOutputPart : public CPanelPart {
public:
    explicit CUartOutputPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetPortName() const override;
    int EditProperties() override;
    void UpdateCaption() override;
};

class CUartBitPart : public CPanelPart {
public:
    explicit CUartBitPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetRightLabel(int row) const override;
    int EditProperties() override;
    void UpdateCaption() override;
};

} // namespace q3v::panel
