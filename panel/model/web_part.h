// WEB panels: the input panel of the INPUT column ("WEBIN", a number of bits from the
// board's web interface) and the output panel of the OUTPUT column ("WEBOUT", no settings).
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CWebInputPart : public CPanelPart {
public:
    explicit CWebInputPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetRightLabel(int row) const override;
    std::string GetLeftLabel(int row) const override;
    std::string GetPortName() const override;
    int EditProperties() override;
    void UpdateCaption() override;

private:
    void derive();
    int bits_ = 0;
};

class CWebOutputPart : public CPanelPart {
public:
    explicit CWebOutputPart(const std::string& text);
    std::string GetPortName() const override;
    void UpdateCaption() override;
};

} // namespace q3v::panel
