// The compare panel (COMP): two unsigned numbers of 4 or 8 bits arrive on the left, most
// significant bit first, A above B; one of >B, =B and <B is raised on the right.
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CComparePart : public CPanelPart {
public:
    explicit CComparePart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetRightLabel(int row) const override;
    std::string GetLeftLabel(int row) const override;
    int EditProperties() override;
    int Simulate(int time) override;

private:
    void apply_layout();
};

} // namespace q3v::panel
