// Jumper-in ("JPI") and jumper-out ("JPO") panels: a numbered connection across the grid.
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

// The bitmap id alone decides, so this holds for either rotation of the same jumper.
inline bool IsJumperIn(int bitmap) { return bitmap == 10033 || bitmap == 10034; }
inline bool IsJumperOut(int bitmap) { return bitmap == 10035 || bitmap == 10036; }

// Token 2 and bitmap_id both hold the direction and have to change together.
class CJumperPart : public CPanelPart {
public:
    explicit CJumperPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetRightLabel(int row) const override;
    int Rotate() override;
    int BuildImages(ImageList& images) override;
    int DrawSignals(int row, CPanelBitmap& bitmap) override;
    int EditProperties() override;
    int Simulate(int time) override;

private:
    void layout_from_bitmap();
    // Call after any change to jumper_number or layout; lists under three tokens keep the old
    // count.
    void required_from_state();
};

} // namespace q3v::panel
