// Constant tables of the search's text matching: case folding and the folding of
// full-width characters to their half-width forms.
#pragma once

#include <cstdint>

namespace q3v::ide {

// 256-byte tables: identity (case matched) and folding (a-z become A-Z).
const uint8_t* CaseTable(bool fold);

// Width folding of one double-byte code: kind 0 none, 1 symbols, letters, digits and
// katakana, 2 hiragana; the half-width form has one or two bytes.
struct WidthFold {
    uint8_t kind = 0;
    uint8_t length = 0;
    uint8_t half[2] = {0, 0};
};
inline constexpr uint16_t kWidthFoldFirst = 0x8140;
inline constexpr uint16_t kWidthFoldLast = 0x8396;
// The entry of a code; codes outside the table fold to nothing (kind 0).
const WidthFold& GetWidthFold(uint16_t code);

} // namespace q3v::ide
