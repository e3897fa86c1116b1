// The preset counter (CNT: counts rising edges of its left input and raises the row of each
// set value while the count equals it) and the binary counter (BCNT: four bits counting in
// BCD or HEX range from two clock inputs, reset from the top).
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CCounterPart : public CPanelPart {
public:
    enum Kind { kNone = 0, kHold = 1, kCyclic = 2 };
    explicit CCounterPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    int GetKind() const override;
    void UpdateCaption() override;
    int EditProperties() override;
    int Simulate(int time) override;

private:
    void update_labels();
    int count_ = 0, last_input_ = 0;
};

class CBinaryCounterPart : public CPanelPart {
public:
    explicit CBinaryCounterPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    int EditProperties() override;
    int BuildImages(ImageList& images) override;
    int Simulate(int time) override;

private:
    void apply_settings();
    void count_step();
    int count_ = 0, last_c0_ = 0, last_c1_ = 0, last_reset_ = 0, changes_ = 0;
};

} // namespace q3v::panel
