// The flip-flop panel of every kind: set/reset, data and toggle in the old one-output form
// (RSFF, D_FF, T_FF: the top connector is reset or clock) and in the two-output form with
// Q, -Q and a power-on value (RSFF2, DFF2, TFF2, JKFF). Token 0 selects the kind.
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CFlipFlopPart : public CPanelPart {
public:
    explicit CFlipFlopPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    int BuildImages(ImageList& images) override;
    void UpdateCaption() override;
    int EditProperties() override;
    int Simulate(int time) override;
    int power_on() const { return power_on_; }

private:
    void configure_type();
    void set_required();
    void set_outputs(int q);
    void power_on_outputs();
    void run_set_reset(bool set, bool reset, bool two_outputs);
    void run_data(int clock, bool two_outputs);
    void run_toggle(int t, bool reset, bool two_outputs);
    void run_jk();

    int power_on_ = -1;
    int phase_ = 0;      // 0 waiting for a clock edge, 1 edge seen, 2 edge handled
    int latched_d_ = 0;  // D or J
    int latched_k_ = 0;
    int repeat_ = 0;     // consecutive set (+) or reset (-) calls; the last T input for toggles
    int toggle_ = 0;
};

} // namespace q3v::panel
