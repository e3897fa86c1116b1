/*
 * Measures text by adding a fixed width per UTF-8 character, without decoding it.
 */
#include "ui/core/font_metrics.h"

namespace q3v::ui {

FontMetrics::~FontMetrics() = default;

FixedFontMetrics::FixedFontMetrics(int char_width, int height, int wide_width)
    : char_width_(char_width), height_(height),
      wide_width_(wide_width ? wide_width : char_width) {}

// With widths 8 and 16, "aé" is three bytes but measures 8 + 16 = 24: the continuation byte adds
// nothing.
int FixedFontMetrics::TextWidth(std::string_view utf8) const {
    int width = 0;
    for (unsigned char c : utf8) {
        if (c < 0x80) width += char_width_;
        else if ((c & 0xC0) != 0x80) width += wide_width_; // a lead byte starts a character
    }
    return width;
}

} // namespace q3v::ui
