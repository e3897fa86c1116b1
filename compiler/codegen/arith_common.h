// What the bitwise, shift, multiply and divide generators share beyond the arithmetic helpers:
// constant operands, the char-arithmetic mode, instruction sequences as data, the loop counter.
#pragma once

#include "compiler/codegen/arith.h"
#include "compiler/codegen/operand.h"
#include "compiler/codegen/shared/steps.h"
#include "compiler/core/pass_records.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace q3v::cg::arith {

using core::kOpAnd;
using core::kOpDiv;
using core::kOpMod;
using core::kOpMul;
using core::kOpOr;
using core::kOpShl;
using core::kOpShr;
using core::kOpXor;

inline bool is_const(const ENode* n) {
    return is_icon(n->w[0]);
}
inline std::uint32_t value(ENode* n) {
    return n_sym(n);
}
// The node becomes the constant (registers it held are released).
void make_const(ENode* n, std::uint32_t v);
// The other operand is the result: the right one moves into the left node.
void take_right(ENode* left, ENode* right);
// Code-word bit 0x08: char arithmetic without int promotion.
bool char_arith();
// 2 to the power k for k in [lo, hi], else 0.
std::uint32_t power_of_two(std::uint32_t v, std::uint32_t lo, std::uint32_t hi);

void emit(std::span<const Step> steps, bool keep_all = false);
inline void emit(std::initializer_list<Step> steps, bool keep_all = false) {
    emit(std::span<const Step>(steps.begin(), steps.size()), keep_all);
}

// Loop counter: the first free byte register of C, B, X, E, D, L, H, claimed for the loop
// (L or H marks HL used); none free: push bc and C, popped again by `counter_release`.
struct Counter {
    std::uint32_t reg = 0;
    bool pushed = false;
    ENode owner;
};
std::uint32_t getcountreg();
void counter_claim(Counter& c);
void counter_release(Counter& c);
// The body repeated by the counter: dbnz r,$$-bytes for C and B, else a label before the
// body and dec r; bnz. Every loop instruction carries no short form.
void counter_loop(std::uint32_t reg, std::uint32_t body_bytes, std::span<const Step> body);

// A type-kind error of a generator: the text printed as an internal check (message 101).
void type_error(const char* format, std::uint32_t a, std::uint32_t b, std::uint32_t c = 0);

// A constant count or factor for the shift generators.
ENode count_node(std::uint32_t n);

} // namespace q3v::cg::arith
