// The timer panel ("TIM", "TIM1"): an on-delay, a blinker, a one-shot and a retriggerable
// one-shot on one input and one output; simulated in 10-ms units of the board's clock.
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CTimerPart : public CPanelPart {
public:
    explicit CTimerPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetLeftLabel(int row) const override;
    std::string GetRightLabel(int row) const override;
    int EditProperties() override;
    void UpdateCaption() override;
    int Simulate(int time) override;

    int latch = 0;
    int end_time = 0;
    int start_time = 0;

private:
    // 'H', 'T', 'N', 'R' or 0 without a kind.
    char kind() const;
};

} // namespace q3v::panel
