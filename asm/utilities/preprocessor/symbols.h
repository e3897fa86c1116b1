// Symbol codes and the symbol table of the structured-assembler preprocessor: statement
// keywords, directive words, controls, registers, reserved words, SFRs of the device file and
// #DEFINE symbols, looked up by upper-cased name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace q3v::stq3v0 {

// Codes of words and token forms.
namespace code {
inline constexpr uint16_t number = 0x1000; // a number or a quoted string
inline constexpr uint16_t one = 0x1001;
inline constexpr uint16_t zero = 0x1002;
inline constexpr uint16_t hl_index = 0x1040; // [HL+B], [HL+C], [HL+expr]
inline constexpr uint16_t de_ind = 0x1041;   // [DE]
inline constexpr uint16_t hl_ind = 0x1045;   // [HL]
inline constexpr uint16_t name = 0x2400;
inline constexpr uint16_t word_name = 0x2800; // last character is the -sc suffix
inline constexpr uint16_t define = 0x4000;
inline constexpr uint16_t call = 0x6001;
inline constexpr uint16_t debug_ctl = 0x6002;
inline constexpr uint16_t tol_inf = 0x6003;
inline constexpr uint16_t expr_op = 0x6004;
inline constexpr uint16_t sjis = 0x6006, euc = 0x6007, none = 0x6008;
inline constexpr uint16_t dev_reserved = 0x6009; // reserved by the device file
inline constexpr uint16_t z_bit = 0x8101;
inline constexpr uint16_t cy = 0x8102;
inline constexpr uint16_t sfr_bit = 0x8120;
inline constexpr uint16_t reg_byte = 0x8400; // E D L H R0 R2-R7
inline constexpr uint16_t reg_x = 0x8401, reg_c = 0x8402, reg_b = 0x8403, reg_r1 = 0x8404;
inline constexpr uint16_t reg_a = 0x8410;
inline constexpr uint16_t sfr_byte_short = 0x8420, sfr_byte = 0x8440;
inline constexpr uint16_t psw = 0x8460;
inline constexpr uint16_t reg_pair = 0x8800; // BC DE HL RP1-RP3 (DE 0x8801, HL 0x8802)
inline constexpr uint16_t reg_rp0 = 0x8803;
inline constexpr uint16_t reg_ax = 0x8810;
inline constexpr uint16_t sfr_word_short = 0x8820, sfr_word = 0x8840;
inline constexpr uint16_t sp = 0x8860;
inline constexpr uint16_t ctl_header = 0x9000, ctl_processor = 0x9001, ctl_kanji = 0x9007;
inline constexpr uint16_t ctl_other = 0x9100;
inline constexpr uint16_t dir_define = 0xA000, dir_include = 0xA010, dir_ifdef = 0xA020;
inline constexpr uint16_t dir_defcallt = 0xA030, dir_endcallt = 0xA035;
// Statements.
inline constexpr uint16_t IF = 0xC000, IF_BIT = 0xC001, ELSEIF = 0xC002, ELSEIF_BIT = 0xC003;
inline constexpr uint16_t ELSE = 0xC004, ENDIF = 0xC005;
inline constexpr uint16_t SWITCH = 0xC010, CASE = 0xC012, DEFAULT = 0xC013, ENDS = 0xC015;
inline constexpr uint16_t WHILE = 0xC020, WHILE_BIT = 0xC021, ENDW = 0xC025;
inline constexpr uint16_t FOR = 0xC030, NEXT = 0xC035;
inline constexpr uint16_t REPEAT = 0xC040, UNTIL_BIT = 0xC041, UNTIL = 0xC045;
inline constexpr uint16_t GOTO = 0xC050, BREAK = 0xC051, CONTINUE = 0xC052;
// Assignment operators.
inline constexpr uint16_t inc = 0xC400, dec = 0xC401, assign = 0xC410, add = 0xC411;
inline constexpr uint16_t sub = 0xC412, and_ = 0xC413, or_ = 0xC414, xor_ = 0xC415;
inline constexpr uint16_t mul = 0xC416, div = 0xC417, shr = 0xC418, shl = 0xC419;
inline constexpr uint16_t xch = 0xC420;
// Condition words.
inline constexpr uint16_t eq = 0xC810, ne = 0xC811, lt = 0xC812, ge = 0xC813, gt = 0xC814;
inline constexpr uint16_t le = 0xC815, andand = 0xC820, oror = 0xC821, forever = 0xC830;
} // namespace code

inline bool is_statement(uint16_t c) {
    return (c & 0xFF00) == 0xC000;
}
inline bool is_assign_op(uint16_t c) {
    return (c & 0xFF00) == 0xC400;
}
inline bool is_relop(uint16_t c) {
    return c >= code::eq && c <= code::le;
}
inline bool is_register(uint16_t c) {
    return (c & 0xF000) == 0x8000;
}
inline bool is_sfr(uint16_t c) {
    return c == code::sfr_bit || c == code::sfr_byte_short || c == code::sfr_byte ||
           c == code::sfr_word_short || c == code::sfr_word;
}
inline bool is_control(uint16_t c) {
    return (c & 0xF000) == 0x9000;
}
inline bool is_directive(uint16_t c) {
    return (c & 0xF000) == 0xA000;
}

// Token kinds.
enum class Kind : uint8_t { single, word, keyword, blanks, reg, reserved };

struct Symbol {
    uint16_t code = 0;
    Kind kind = Kind::word;
    uint16_t value = 0; // access rights of an SFR
    std::string text;   // replacement text of a #DEFINE symbol
};

// SFR access-right bits.
namespace right {
inline constexpr uint16_t bit_read = 0x01, bit_write = 0x02, byte_read = 0x10;
inline constexpr uint16_t byte_write = 0x20, word_read = 0x40, word_write = 0x80;
} // namespace right

class SymbolTable {
  public:
    // The keywords, directive words, controls and registers.
    SymbolTable();
    const Symbol* find(std::string_view name) const;
    Symbol* find(std::string_view name);
    // Adds or replaces.
    Symbol& put(std::string_view name, const Symbol& s);
    size_t defines = 0; // #DEFINE and -d symbols entered
    size_t sfrs = 0;

  private:
    std::unordered_map<std::string, Symbol> map_;
};

std::string upper(std::string_view s);

} // namespace q3v::stq3v0
