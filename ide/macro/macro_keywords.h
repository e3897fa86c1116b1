// The macro keyword table: every recorded operation, every played step and every macro-file
// statement names its keyword by id. Ids 15 to 223 sit at position id - 15; ids below 15
// are argument kinds. The table is constant data; one table serves recorder, playback,
// writer and parser.
#pragma once

#include <cstdint>
#include <string_view>

namespace q3v::ide::macro {

inline constexpr uint16_t kFirstKeywordId = 15;
inline constexpr uint16_t kLastKeywordId = 223;
inline constexpr int kKeywordRows = 209; // without the terminator

// Keyword kinds.
inline constexpr uint8_t kKindOption = 0;
inline constexpr uint8_t kKindCommand = 1;
inline constexpr uint8_t kKindText = 2;
inline constexpr uint8_t kKindKey = 3;
inline constexpr uint8_t kKindSpecial = 4;

// Flag bits.
inline constexpr uint8_t kFlagStatement = 1;
inline constexpr uint8_t kFlagNumberFunction = 2;
inline constexpr uint8_t kFlagCharFunction = 4;

struct MACROKEYWORD {
    uint16_t id;
    const char* name;
    uint8_t optionCount; // statement: option rows that follow; option: argument kind (5, 11)
    uint8_t paramCount;  // statement: template descriptors; option: exclusive group
    uint8_t kind;
    uint32_t code;       // command id (kind 1), virtual key (kind 3), 30113/30114 (kind 4)
    uint8_t flags;
};

// The 209 rows and the all-zero terminator after them.
extern const MACROKEYWORD MacroKeywordTable[kKeywordRows + 1];

// Ids that code names directly.
namespace kw {
inline constexpr uint16_t newfile = 15, qlw = 16, openfile = 17, readonly = 18, layer = 19,
                          autoselect = 20, insertfile = 25, closefile = 26, nosave = 27,
                          openworkspace = 28, closeworkspace = 29, save = 30, saveas = 31,
                          exit = 43, undo = 44, redo = 45, deletekey = 49, grouping = 58,
                          findup = 71, finddown = 80, wordfindup = 89, wordfinddown = 90,
                          replace = 91, grepfile = 101, grepedit = 116, inserttabline = 125,
                          deletingtabline = 126, addmark = 149, markjump = 150, jump = 151,
                          insert = 178, insertreturn = 179, overwrite = 180, input = 181,
                          up = 182, down = 183, left = 184, right = 185, beginsel = 188,
                          endsel = 189, backspace = 190, upfast = 191, downfast = 192,
                          insertmode = 193, overwritemode = 194, window = 196,
                          windowReadonly = 197, exec = 198, msgbox = 199, numberVar = 200,
                          textVar = 201, getchar = 202, isdbcs = 213, kwhile = 214,
                          kbreak = 215, kcontinue = 216, kif = 217, kelse = 218,
                          kelseif = 219, openBrace = 220, closeBrace = 221, date = 222,
                          time = 223;
}

// Argument kinds below 15.
inline constexpr uint16_t kArgChar = 2;      // call-site code of a typed character
inline constexpr uint16_t kArgCountCode = 3; // call-site code of a repeat count
inline constexpr uint16_t kArgOption = 5;
inline constexpr uint16_t kArgWord = 6;
inline constexpr uint16_t kArgText = 7;
inline constexpr uint16_t kArgNumber = 8;
inline constexpr uint16_t kArgCount = 9;
inline constexpr uint16_t kArgOptionNumber = 11;
inline constexpr uint16_t kArgOptionChar = 12;

// The row of an id, null outside 15..223.
const MACROKEYWORD* KeywordRow(uint32_t id);
// The keyword's name, "" outside the table.
std::string_view KeywordName(uint32_t id);
// First row with the wanted flag bits (any of `flags`, or none of them when `without`)
// whose name equals `name`; 0 when none.
uint16_t FindKeyword(std::string_view name, uint8_t flags, bool without = false);
// Statement lookup (flag bit 1).
inline uint16_t FindStatement(std::string_view name) { return FindKeyword(name, kFlagStatement); }
// The option of `statement` named `token`, among the rows after it; 0 when none.
uint16_t FindOption(uint32_t statement, std::string_view token);
// what 1: kind (0 below 15); what 2: optionCount/argKind byte, or the code itself below 15.
uint32_t GetKeywordInfo(uint32_t code, int what);

} // namespace q3v::ide::macro
