// The INPUT column's switch panel (DGIN, with the old tags KEY, SW and DGI) and analog
// compare panel (ANI: thresholds, ranges or bits of an analog pin, one row each).
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CSwitchPart : public CPanelPart {
public:
    explicit CSwitchPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetLeftLabel(int row) const override;
    std::string GetPortName() const override;
    void UpdateCaption() override;
    int EditProperties() override;

private:
    void use_main_port();
};

class CAnalogInputPart : public CPanelPart {
public:
    enum Kind { kNone = 0, kCompare = 1, kRangeCompare = 2, kBit = 3 };
    explicit CAnalogInputPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    int GetKind() const override;
    std::string GetRightLabel(int row) const override;
    std::string GetLeftLabel(int row) const override;
    std::string GetPortName() const override;
    void UpdateCaption() override;
    int EditProperties() override;

private:
    // Rows, port use, caption, layout and the field check after a list was taken over.
    void apply_settings();
    int row_count() const;
};

} // namespace q3v::panel
