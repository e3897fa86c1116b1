// The one-cell logic gates of the process grid: NOT, AND, OR, XOR, ON, OFF and the NC
// terminator, each with an output to the right or downwards.
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CGatePart : public CPanelPart {
public:
    explicit CGatePart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    int Simulate(int time) override;
    int Rotate() override;
    int DrawSignals(int row, CPanelBitmap& bitmap) override;
    // Index of the variant in the gate table, -1 without one.
    int variant() const { return variant_; }

private:
    void apply(int variant);
    int variant_ = -1;
};

} // namespace q3v::panel
