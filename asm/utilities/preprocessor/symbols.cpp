/*
 * Holds the fixed words of the language and the lookups over them. The constructor copies the word
 * list into the map, and later entries go into that same map, so one search covers them all and an
 * entry put under a fixed word's name replaces that word. Searches and insertions build their key
 * the same way, cutting the name to its significant length and folding it to upper case, so
 * "elseif" and "ElseIf" reach the same entry.
 */
#include "asm/utilities/preprocessor/symbols.h"

#include <cctype>

namespace q3v::stq3v0 {

namespace {

// One row of the word list. The name has to be written in upper case and within the significant
// length, because the constructor stores it as it stands while find() folds what it is asked for.
// A row with a lower-case letter would never be found.
struct Word {
    const char* name;
    // Not unique: PROCESSOR and PC share one code as aliases, but TITLE and TAB also share one, so
    // the code alone does not always tell which word was written.
    uint16_t code;
    Kind kind;
};

using K = Kind;
// Every fixed word of the language, in one place.
const Word kWords[] = {
    // Statements.
    {"IF", code::IF, K::keyword},
    {"IF_BIT", code::IF_BIT, K::keyword},
    {"ELSEIF", code::ELSEIF, K::keyword},
    {"ELSEIF_BIT", code::ELSEIF_BIT, K::keyword},
    {"ELSE", code::ELSE, K::keyword},
    {"ENDIF", code::ENDIF, K::keyword},
    {"SWITCH", code::SWITCH, K::keyword},
    {"CASE", code::CASE, K::keyword},
    {"DEFAULT", code::DEFAULT, K::keyword},
    {"ENDS", code::ENDS, K::keyword},
    {"WHILE", code::WHILE, K::keyword},
    {"WHILE_BIT", code::WHILE_BIT, K::keyword},
    {"ENDW", code::ENDW, K::keyword},
    {"FOR", code::FOR, K::keyword},
    {"NEXT", code::NEXT, K::keyword},
    {"REPEAT", code::REPEAT, K::keyword},
    {"UNTIL_BIT", code::UNTIL_BIT, K::keyword},
    {"UNTIL", code::UNTIL, K::keyword},
    {"GOTO", code::GOTO, K::keyword},
    {"BREAK", code::BREAK, K::keyword},
    {"CONTINUE", code::CONTINUE, K::keyword},
    {"FOREVER", code::forever, K::keyword},
    // Directives.
    {"DEFINE", code::dir_define, K::keyword},
    {"INCLUDE", code::dir_include, K::keyword},
    {"IFDEF", code::dir_ifdef, K::keyword},
    {"DEFCALLT", code::dir_defcallt, K::keyword},
    {"ENDCALLT", code::dir_endcallt, K::keyword},
    // Constants.
    {"1", code::one, K::word},
    {"0", code::zero, K::word},
    // Controls.
    {"PROCESSOR", code::ctl_processor, K::keyword},
    {"PC", code::ctl_processor, K::keyword},
    {"KANJICODE", code::ctl_kanji, K::keyword},
    {"DEBUG", code::ctl_header, K::keyword},
    {"DG", code::ctl_header, K::keyword},
    {"NODEBUG", code::ctl_header, K::keyword},
    {"NODG", code::ctl_header, K::keyword},
    {"DEBUGA", code::ctl_header, K::keyword},
    {"NODEBUGA", code::ctl_header, K::keyword},
    {"XREF", code::ctl_header, K::keyword},
    {"XR", code::ctl_header, K::keyword},
    {"NOXREF", code::ctl_header, K::keyword},
    {"NOXR", code::ctl_header, K::keyword},
    {"TITLE", code::ctl_header, K::keyword},
    {"TT", code::ctl_header, K::keyword},
    {"CAP", code::ctl_header, K::keyword},
    {"NOCAP", code::ctl_header, K::keyword},
    {"SYMLIST", code::ctl_header, K::keyword},
    {"NOSYMLIST", code::ctl_header, K::keyword},
    {"FORMFEED", code::ctl_header, K::keyword},
    {"NOFORMFEED", code::ctl_header, K::keyword},
    {"LENGTH", code::ctl_header, K::keyword},
    {"WIDTH", code::ctl_header, K::keyword},
    {"TAB", code::ctl_header, K::keyword},
    {"EJECT", code::ctl_other, K::keyword},
    {"EJ", code::ctl_other, K::keyword},
    {"LIST", code::ctl_other, K::keyword},
    {"LI", code::ctl_other, K::keyword},
    {"NOLIST", code::ctl_other, K::keyword},
    {"NOLI", code::ctl_other, K::keyword},
    {"GEN", code::ctl_other, K::keyword},
    {"NOGEN", code::ctl_other, K::keyword},
    {"COND", code::ctl_other, K::keyword},
    {"NOCOND", code::ctl_other, K::keyword},
    {"SUBTITLE", code::ctl_other, K::keyword},
    {"ST", code::ctl_other, K::keyword},
    {"SET", code::ctl_other, K::keyword},
    {"RESET", code::ctl_other, K::keyword},
    {"IC", code::ctl_other, K::keyword},
    // Other words.
    {"CALL", code::call, K::keyword},
    {"DGS", code::debug_ctl, K::keyword},
    {"DGL", code::debug_ctl, K::keyword},
    {"TOL_INF", code::tol_inf, K::keyword},
    {"SJIS", code::sjis, K::keyword},
    {"EUC", code::euc, K::keyword},
    {"NONE", code::none, K::keyword},
    {"MOD", code::expr_op, K::reserved},
    {"NOT", code::expr_op, K::reserved},
    {"AND", code::expr_op, K::reserved},
    {"OR", code::expr_op, K::reserved},
    {"XOR", code::expr_op, K::reserved},
    {"EQ", code::expr_op, K::reserved},
    {"NE", code::expr_op, K::reserved},
    {"GT", code::expr_op, K::reserved},
    {"GE", code::expr_op, K::reserved},
    {"LT", code::expr_op, K::reserved},
    {"LE", code::expr_op, K::reserved},
    {"SHL", code::expr_op, K::reserved},
    {"SHR", code::expr_op, K::reserved},
    {"HIGH", code::expr_op, K::reserved},
    {"LOW", code::expr_op, K::reserved},
    {"DATAPOS", code::expr_op, K::reserved},
    {"BITPOS", code::expr_op, K::reserved},
    {"MASK", code::expr_op, K::reserved},
    {"BANKNUM", code::expr_op, K::reserved},
    // Registers.
    {"CY", code::cy, K::reg},
    {"X", code::reg_x, K::reg},
    {"A", code::reg_a, K::reg},
    {"C", code::reg_c, K::reg},
    {"B", code::reg_b, K::reg},
    {"E", code::reg_byte, K::reg},
    {"D", code::reg_byte, K::reg},
    {"L", code::reg_byte, K::reg},
    {"H", code::reg_byte, K::reg},
    {"R0", code::reg_byte, K::reg},
    {"R1", code::reg_r1, K::reg},
    {"R2", code::reg_byte, K::reg},
    {"R3", code::reg_byte, K::reg},
    {"R4", code::reg_byte, K::reg},
    {"R5", code::reg_byte, K::reg},
    {"R6", code::reg_byte, K::reg},
    {"R7", code::reg_byte, K::reg},
    {"PSW", code::psw, K::reg},
    {"AX", code::reg_ax, K::reg},
    {"BC", code::reg_pair, K::reg},
    {"DE", 0x8801, K::reg},
    {"HL", 0x8802, K::reg},
    {"RP0", code::reg_rp0, K::reg},
    {"RP1", code::reg_pair, K::reg},
    {"RP2", code::reg_pair, K::reg},
    {"RP3", code::reg_pair, K::reg},
    {"SP", code::sp, K::reg},
};

// Length in bytes, applied before folding. Two names that agree in their first 256 bytes are one
// symbol, and a shorter name is used whole. find() and put() must use the same limit, or a long
// name could be stored and not found again.
constexpr size_t kSignificant = 256;

} // namespace

std::string upper(std::string_view s) {
    std::string r(s);
    // The cast to unsigned char matters for bytes of 0x80 and above: where char is signed they are
    // negative, and std::toupper is undefined for negative values other than EOF.
    for (char& c : r)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// Starts the table with the fixed words only; both counters stay at zero, as they count other
// entries. If two rows had the same name, the later one would win.
SymbolTable::SymbolTable() {
    for (const Word& w : kWords) {
        Symbol s;
        s.code = w.code;
        s.kind = w.kind;
        map_[w.name] = s;
    }
}

// Returns null for an unknown name. The pointer refers to the entry inside the map and stays valid
// when more names are added, since an unordered_map does not move its elements when it rehashes.
const Symbol* SymbolTable::find(std::string_view name) const {
    auto it = map_.find(upper(name.substr(0, kSignificant)));
    return it == map_.end() ? nullptr : &it->second;
}

// Same search, but the caller may change the entry in place. The key is not part of Symbol, so
// such a change cannot break later lookups.
Symbol* SymbolTable::find(std::string_view name) {
    auto it = map_.find(upper(name.substr(0, kSignificant)));
    return it == map_.end() ? nullptr : &it->second;
}

// Replaces the entry as a whole: code, kind, value and text of an earlier symbol are all lost,
// nothing is merged. The result refers to the stored copy, not to `s`. The `defines` and `sfrs`
// counters are not touched here, so whoever adds such a symbol must count it.
Symbol& SymbolTable::put(std::string_view name, const Symbol& s) {
    return map_[upper(name.substr(0, kSignificant))] = s;
}

} // namespace q3v::stq3v0
