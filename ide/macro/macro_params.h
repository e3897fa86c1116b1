// The parameter templates: which positional parameters each statement takes. A descriptor
// holds the parameter kind in its low 7 bits and kParamOptional when it may be left out.
#pragma once

#include <cstdint>
#include <vector>

namespace q3v::ide::macro {

inline constexpr uint16_t kParamOption = 1;
inline constexpr uint16_t kParamWord = 2;
inline constexpr uint16_t kParamText = 4;
inline constexpr uint16_t kParamOptionOrText = 5;
inline constexpr uint16_t kParamNumber = 8;
inline constexpr uint16_t kParamOption2 = 32;
inline constexpr uint16_t kParamOptional = 0x80;

// Header 0x8000 + id, then the descriptors; ended by 0.
extern const uint16_t MacroParamTemplates[];

// The keyword's descriptors (paramCount of them at most); empty when it has none.
std::vector<uint16_t> GetParamTemplate(uint16_t keyword);

} // namespace q3v::ide::macro
