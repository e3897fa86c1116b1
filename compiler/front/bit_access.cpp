// Bit access: "x.3" on a short-direct-area variable or an SFR becomes a bit node (348).
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/front_state.h"
#include "compiler/front/parser.h"
#include "compiler/front/records.h"
#include "compiler/front/types.h"

namespace q3v::front {
namespace {

using namespace core;

constexpr std::uint32_t kStorageSdata = 0x20;
constexpr std::uint32_t kStorageSfr = 0xC0;
constexpr std::uint32_t kNoBit = 0xFFFFFFFF;

// The bit number of ".N", ".NN", "N" or "NN"; kNoBit for any other text.
std::uint32_t bit_number(const char* text) {
    if (*text == '.') ++text;
    std::uint32_t n = 0, digits = 0;
    for (; *text != '\0'; ++text, ++digits) {
        if (*text < '0' || *text > '9' || digits == 2) return kNoBit;
        n = n * 10 + static_cast<std::uint32_t>(*text - '0');
    }
    return digits == 0 ? kNoBit : n;
}

// Whether the bit exists in a variable of that kind: 0-7 in every integer, 8-15 from short
// up, 16-31 in long only. A byte SFR has bits 0-7 alone.
bool bit_fits(std::uint32_t bit, std::uint32_t kind) {
    if (bit < 8) return true;
    if (bit < 16) return kind >= kTyShort && kind <= kTyUlong;
    return bit < 32 && (kind == kTyLong || kind == kTyUlong);
}

} // namespace

std::uint32_t bit_make(std::uint32_t expr, const char* text, Pos pos) {
    std::uint32_t file = pos->w;
    int line = static_cast<int>(pos->v);
    EnodeRec e = enode_load(expr);
    // An error node, or an operand that no maker typed, was reported where it arose.
    if (e.op() == kOpError || e.type() == 0) return expr;
    if (e.op() != kOpIdent || e.value() == 0) {
        error(523, file, line);
        return expr;
    }
    SymRec s = sym_load(e.value());
    s.set_bitref(1);
    sym_store(e.value(), s);
    bool sfr = (s.storage() & kStorageSfr) != 0;
    if (!sfr && !(s.storage() & kStorageSdata)) {
        error(523, file, line);
        return expr;
    }
    std::uint32_t kind = kindOf(s.type());
    if (sfr ? kind != kTyUchar : !(kind >= kTyChar && kind <= kTyUlong)) error(523, file, line);
    std::uint32_t bit = bit_number(text);
    if (bit == kNoBit || !bit_fits(bit, kind)) {
        error(523, file, line);
        bit = 0;
    }
    return put_node({kOpBit, pos->v, file, expr, 0, newType(kTyBit), bit});
}

} // namespace q3v::front
