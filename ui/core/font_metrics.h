// Font measurements the layout code needs (dialog units, list extents, column widths), so
// that geometry is computed the same way on Qt fonts and on fixed fake metrics in tests.
#pragma once

#include "ui/core/export.h"

#include <string_view>

namespace q3v::ui {

class Q3V_UICORE_API FontMetrics {
public:
    virtual ~FontMetrics();
    // Average width of a character, in pixels.
    virtual int AverageCharWidth() const = 0;
    // Height of a line (ascent + descent), in pixels.
    virtual int Height() const = 0;
    // Advance width of a UTF-8 text, in pixels.
    virtual int TextWidth(std::string_view utf8) const = 0;
};

// Fixed metrics for tests: every character is `char_width` wide, except characters outside
// ASCII, which are `wide_width` wide (0: the same as `char_width`).
class Q3V_UICORE_API FixedFontMetrics : public FontMetrics {
public:
    FixedFontMetrics(int char_width, int height, int wide_width = 0);
    int AverageCharWidth() const override { return char_width_; }
    int Height() const override { return height_; }
    int TextWidth(std::string_view utf8) const override;

private:
    int char_width_;
    int height_;
    int wide_width_;
};

} // namespace q3v::ui
