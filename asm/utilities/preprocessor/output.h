// Generated instructions (the template table and the output list of a statement) and the
// column layout of every line the preprocessor writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::stq3v0 {

// Template indexes.
namespace tpl {
inline constexpr int label = 1, mov = 2, mov1 = 3, xch = 4, addc = 5, subc = 6, and_ = 7;
inline constexpr int and1 = 8, or_ = 9, or1 = 10, xor_ = 11, xor1 = 12, set1 = 13, clr1 = 14;
inline constexpr int br_label = 15, br_name = 16, movw = 17, xchw = 18, add = 19, addw = 20;
inline constexpr int sub = 21, subw = 22, cmp = 23, cmpw = 24, mulu = 25, divuw = 26, inc = 27;
inline constexpr int incw = 28, dec = 29, decw = 30, ror = 31, rol = 32, callt = 33, bc = 34;
inline constexpr int bnc = 35, bz = 36, bnz = 37, bt = 38, bf = 39, bz_text = 40, bz2 = 41;
inline constexpr int and_shr = 42, and_shl = 43;
} // namespace tpl

struct Template {
    const char* mnemonic; // nullptr for the label line
    const char* format;
};
const Template& template_of(int index);

struct OutEntry {
    int tmpl = 0;
    bool source = false; // the source line follows as a comment
    std::string op1, op2;
};
using OutList = std::vector<OutEntry>;

// The operand text of an entry.
std::string operand_text(const OutEntry& e);

struct Layout {
    int c1 = 2, c2 = 3, c3 = 4;

    // A generated line; with e.source the source line follows as a comment.
    std::string generated(const OutEntry& e, std::string_view source) const;
    // c3 tabs, ";" and the source line.
    std::string comment_only(std::string_view source) const;
    // An ordinary line rewritten in columns. `code` is the line up to its comment.
    std::string relayout(std::string_view code, std::string_view source) const;
};

inline constexpr size_t kMaxOutLine = 2046;

// Cuts a line that carries the source to at most kMaxOutLine bytes, never inside a two-byte
// character of the kanji code (0 none, 1 EUC, 2 shift-JIS).
std::string cut_line(std::string line, int kanji);

} // namespace q3v::stq3v0
