// Logic IC panels ("IC74HC<chip>", "LOGIC74"): one section of a 74HC or 4000 series chip
// over several rows, inputs on the left, outputs on the right; simulated.
#pragma once

#include "panel/model/panel_part.h"

#include <cstdint>

namespace q3v::panel {

class CLogicIcPart : public CPanelPart {
public:
    explicit CLogicIcPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetLeftLabel(int row) const override;
    std::string GetRightLabel(int row) const override;
    int Simulate(int time) override;

    // The chip number: token 0 after its sixth character.
    std::string Chip() const;
    // Names of the chips the panel evaluates.
    static std::vector<std::string> KnownChips();

    // Simulation state (public for the chip table).
    uint8_t shift_register = 0;
    int clock_state = -1;
    int stored_bit = 0;

    uint8_t In(int row) const { return Signal('L', row) == 1 ? 1 : 0; }
    void Out(int row, bool value) { SetSignal('R', row, value ? 1 : 0); }
    bool OutAt(int row) const { return Signal('R', row) == 1; }
};

} // namespace q3v::panel
