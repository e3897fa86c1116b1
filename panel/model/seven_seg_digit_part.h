// Seven-segment digit panels ("7S_", "7S4_" kinds): one bit, digit or segment set of the
// board's seven-segment display; the kind follows the display panel on the board.
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CSevenSegDigitPart : public CPanelPart {
public:
    explicit CSevenSegDigitPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    int GetKind() const override { return segment_type; }
    void SetKind(int kind) override;
    std::string GetRightLabel(int row) const override;
    std::string GetLeftLabel(int row) const override;
    int BuildImages(ImageList& images) override;
    int EditProperties() override;
    void UpdateCaption() override;
};

// The lit segments of a digit panel's setting ("H3", "Lab", "2p"): strokes on the 32 x 32
// picture, the left digit for an "H" column, else the right one.
void AddSegmentStrokes(PanelImage& image, const std::string& setting);

} // namespace q3v::panel
