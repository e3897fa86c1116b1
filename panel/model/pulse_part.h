// Pulse and PWM output panels of the OUTPUT column: one pin driven with the duty cycle that
// the active row selects ("PULS" with 3 or 5 fixed steps, "PWM"/"PWMO" with a frequency
// and a list of duty values).
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CPulseOutputPart : public CPanelPart {
public:
    explicit CPulseOutputPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetLeftLabel(int row) const override;
    std::string GetRightLabel(int row) const override;
    std::string GetPortName() const override;
    int EditProperties() override;
    void UpdateCaption() override;

private:
    void derive();
};

class CPwmOutputPart : public CPanelPart {
public:
    explicit CPwmOutputPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetLeftLabel(int row) const override;
    std::string GetRightLabel(int row) const override;
    std::string GetPortName() const override;
    int EditProperties() override;
    void UpdateCaption() override;

private:
    bool is_pwmo() const;
    int first_duty() const { return is_pwmo() ? 3 : 2; }
    void derive();
};

} // namespace q3v::panel
