// The recorder's containers: operations with their arguments, macro variables and the
// registered macros. Positions in the operation list (play position, argument links) are
// list indexes; kNoPosition is "none", and a jump to it reaches the end of the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ide::macro {

inline constexpr uint32_t kNoPosition = 0xFFFFFFFFu;
inline constexpr size_t kMaxOperations = 64;
inline constexpr size_t kMaxReadArguments = 16; // readers look at no more

struct MACROARGREC {
    uint16_t Code = 0;  // option id (15 and above) or the argument kind below 15
    uint16_t Kind = 0;  // 6, 7 text; 8, 9, 11, 12 number; 5 plain option; 0 reference
    uint32_t Value = 0;
    uint8_t Flag = 0;   // the control statement opens its block on its own line
    std::string Text;
    uint32_t Link = kNoPosition; // control statements: where execution continues
    bool operator==(const MACROARGREC&) const = default;
};

struct MACROOPREC {
    uint16_t KeywordId = 0;
    uint16_t Kind = 0;
    uint32_t Value = 0; // macro-file line number; 0 when recorded
    std::vector<MACROARGREC> Arguments;
    std::string Text;   // macro-file source text; empty when recorded
    bool operator==(const MACROOPREC&) const = default;
};

struct MACROVARREC {
    std::string Name;
    uint8_t Type = 0; // 1 text, 2 number
    int32_t Number = 0;
    std::string Text;
};

inline constexpr uint8_t kVarText = 1;
inline constexpr uint8_t kVarNumber = 2;

struct CMacroRegEntry {
    uint32_t CommandId = 0; // 30506..30537, 0 for none
    std::string Title;
    std::string File;
};

inline constexpr size_t kMaxRegisteredMacros = 32;
using MacroRegList = std::vector<CMacroRegEntry>;

} // namespace q3v::ide::macro
