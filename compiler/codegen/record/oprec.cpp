/*
 * Converts instruction and function-information records to fixed-size byte images and back, and
 * moves those images through a record-file slot. Appending and overwriting encode into a stack
 * buffer before the write; reading fills the buffer first and decodes it afterwards. The bytes
 * carry no field tags, so each encoder and its decoder must agree on every offset.
 */
#include "compiler/codegen/record/oprec.h"

#include "compiler/core/record_file.h"

namespace q3v::cg {
namespace {

void put32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

// Each byte is widened to 32 unsigned bits before its shift, so a top byte of 0x80 or more never
// shifts into the sign bit of an int.
std::uint32_t get32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

} // namespace

void encode(const OpRec& r, std::uint8_t out[kOpRecSize]) {
    out[0] = r.op;
    out[1] = r.mode;
    put32(out + 2, r.op1);
    put32(out + 6, r.op2);
    put32(out + 10, r.op3);
    put32(out + 14, r.flags);
}

OpRec decode_op(const std::uint8_t in[kOpRecSize]) {
    return {in[0], in[1], get32(in + 2), get32(in + 6), get32(in + 10), get32(in + 14)};
}

void encode(const InfoRec& r, std::uint8_t out[kInfoRecSize]) {
    out[0] = r.kind;
    put32(out + 1, r.a);
    put32(out + 5, r.b);
    put32(out + 9, r.c);
    put32(out + 13, r.d);
}

InfoRec decode_info(const std::uint8_t in[kInfoRecSize]) {
    return {in[0], get32(in + 1), get32(in + 5), get32(in + 9), get32(in + 13)};
}

namespace {

// The record type picks the encode overload; N must be that record's image size, because it sizes
// both the buffer and the write.
template <class Rec, std::uint32_t N> std::uint32_t append_rec(int slot, const Rec& r) {
    std::uint8_t b[N];
    encode(r, b);
    return core::vwrite(slot, b, N);
}

} // namespace

std::uint32_t append_op(int slot, const OpRec& r) {
    return append_rec<OpRec, kOpRecSize>(slot, r);
}

OpRec get_op(int slot, std::uint32_t pos) {
    std::uint8_t b[kOpRecSize];
    core::vget(slot, pos, b, kOpRecSize);
    return decode_op(b);
}

void put_op(int slot, std::uint32_t pos, const OpRec& r) {
    std::uint8_t b[kOpRecSize];
    encode(r, b);
    core::vput(slot, pos, b, kOpRecSize);
}

std::uint32_t append_info(int slot, const InfoRec& r) {
    return append_rec<InfoRec, kInfoRecSize>(slot, r);
}

InfoRec get_info(int slot, std::uint32_t pos) {
    std::uint8_t b[kInfoRecSize];
    core::vget(slot, pos, b, kInfoRecSize);
    return decode_info(b);
}

} // namespace q3v::cg
