// The INPUT column's switch panel (DGIN, with the old tags KEY, SW and DGI) and analog
// compare panel (ANI: thresholds, ranges or bits of an analog pin, one row each).
#pragma once

#include "panel/model/pin_level_part.h"

namespace q3v::panel {

class CSwitchPart : public CPinLevelPart {
public:
    explicit CSwitchPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetLeftLabel(int row) const override;

private:
    void AddDialogMembers(std::map<std::string, std::string>& members) const override;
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
