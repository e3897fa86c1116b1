// The instruction record of $30 and the function-information record of $31, read and
// written field by field (little-endian, no padding), and their record-file access.
#pragma once

#include <cstdint>

namespace q3v::cg {

inline constexpr std::uint32_t kOpRecSize = 18;
inline constexpr std::uint32_t kInfoRecSize = 17;
// Both records occupy five 4-byte words: neighbours lie 5 positions apart.
inline constexpr std::uint32_t kRecWords = 5;

struct OpRec {
    std::uint8_t op = 0;
    std::uint8_t mode = 0;
    std::uint32_t op1 = 0;
    std::uint32_t op2 = 0;
    std::uint32_t op3 = 0;
    std::uint32_t flags = 0;
    bool operator==(const OpRec&) const = default;
};

struct InfoRec {
    std::uint8_t kind = 0;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    std::uint32_t d = 0;
    bool operator==(const InfoRec&) const = default;
};

void encode(const OpRec& r, std::uint8_t out[kOpRecSize]);
OpRec decode_op(const std::uint8_t in[kOpRecSize]);
void encode(const InfoRec& r, std::uint8_t out[kInfoRecSize]);
InfoRec decode_info(const std::uint8_t in[kInfoRecSize]);

// Record-file access by slot (see compiler/core/record_file.h).
std::uint32_t append_op(int slot, const OpRec& r);
OpRec get_op(int slot, std::uint32_t pos);
void put_op(int slot, std::uint32_t pos, const OpRec& r);
std::uint32_t append_info(int slot, const InfoRec& r);
InfoRec get_info(int slot, std::uint32_t pos);

// A record that every reader skips: opcode 0.
inline bool is_deleted(const OpRec& r) {
    return r.op == 0;
}

} // namespace q3v::cg
