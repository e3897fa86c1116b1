// The wire piece of the process grid: straight, corner, split and crossing shapes.
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CLinePart : public CPanelPart {
public:
    explicit CLinePart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetPropertyText() const override;
    int Simulate(int time) override;
    int DrawSignals(int row, CPanelBitmap& bitmap) override;
    void UpdateCaption() override {}

private:
    int shape_ = -1;
};

} // namespace q3v::panel
