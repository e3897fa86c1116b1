// Stepping motor panels: "SMOT" in the process grid fans its upper input out to four phase
// rows; "SMOTOR" (older "SMOTO") in the OUTPUT column names the four phase pins.
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CStepMotorPart : public CPanelPart {
public:
    explicit CStepMotorPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    int BuildImages(ImageList& images) override;
    int EditProperties() override;
    void UpdateCaption() override;
    int Simulate(int time) override;
};

class CStepMotorOutputPart : public CPanelPart {
public:
    explicit CStepMotorOutputPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetLeftLabel(int row) const override;
    std::string GetPortName() const override;
    int EditProperties() override;
    void UpdateCaption() override;

private:
    void use_pins();
};

} // namespace q3v::panel
