// Helpers of the tracker's files: where a register number lives in the table.
#pragma once

#include <cstdint>

namespace q3v::cg::reg {

struct Where {
    enum Kind { Unknown, Pair, Byte, Long } kind;
    std::uint32_t rec; // table record of a pair, word or byte
    bool high;         // a byte: the high one
};

Where where(std::uint32_t r);
// Register numbers of a table record: the pair or word, and its bytes.
std::uint32_t pair_number(std::uint32_t rec);
std::uint32_t byte_number(std::uint32_t rec, bool high);
// The two records of a long: first and second pair (10: DE, BC; 11: AX, BC; ...).
void long_pairs(std::uint32_t r, std::uint32_t& first, std::uint32_t& second);
// Internal check of the tracker (message 104).
void check(const char* text);
// Empties the spill stack (regreset).
void spill_reset();
// Set when the last register choice found nothing: a result of 0 is then no register, not AX.
extern bool choice_failed;

} // namespace q3v::cg::reg
