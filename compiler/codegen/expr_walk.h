// The expression walk: an expression tree of $12 translated bottom-up, each node left holding
// the operand state of its value; and the stores an assignment ends in.
#pragma once

#include "compiler/codegen/operand.h"

#include <cstddef>
#include <cstdint>

namespace q3v::cg {

// The node at a position of $12, loaded once per expression statement into storage that
// stays put while the register tracker points at it.
ENode* expr_node(std::uint32_t pos);
// Forgets the loaded nodes (at the start of each expression statement).
void expr_nodes_reset();
// A mark in the order the nodes were loaded; the nodes loaded after it are forgotten, so that
// they come fresh from $12 again (argument lists that are compiled more than once).
std::size_t expr_nodes_mark();
void expr_nodes_forget_since(std::size_t mark);

// Non-zero while an indirection's address is evaluated: constant steps of the pointer go into
// the operand's offset.
extern std::uint32_t evalmode;

// Translates the node in place.
void cg_exp(ENode* node);
// A bit-field operand (evaluated) read into a register as the value C gives it, widened to
// the front end's type for it (`front_type`, the node's type before the walk) or to `target`
// when that is not 0; a field that keeps its field type in a static or short-direct
// variable is left in memory for the operators' byte and bit forms.
void field_operand(ENode* e, std::uint32_t front_type, std::uint32_t target);
// An expression statement or an automatic's initialiser: the tree at a position of $12.
void cg_exp_tree(std::uint32_t pos);
// The scalar initialiser of an automatic variable, assigned at the declaration.
void localassign(std::uint32_t sym, std::uint32_t init);
// An identifier node turned into the state of its symbol.
void cg_symclass(ENode* node);

// Type kind and size of a node's type.
std::uint32_t cg_type(const ENode* node);
std::uint32_t cg_tname(const ENode* node);
std::uint32_t cg_tsize(const ENode* node);
bool iscon(const ENode* node);
bool ispora(std::uint32_t type);

// Evaluation order of a binary operator's operands (on unevaluated nodes): the operand's
// class (0 leaf, 1 member access or indirection through a computed address, 2 reads memory
// below, 3 unary, 4 other), whether memory is read anywhere below, and the operator (400,
// 414, 415) when the operand reads memory through a pointer, else 0.
std::uint32_t exprclass(ENode* e);
bool hasmemref(ENode* e);
// Whether a call is anywhere in the (unevaluated) expression.
bool hascallnode(ENode* e);
std::uint32_t memrefop(ENode* e);
// Registers cleared before the operands of `op` are evaluated.
void prepregs(std::uint32_t op, ENode* left, ENode* right);
// Whether the right operand of `node` is evaluated first.
bool rightfirst(std::uint32_t op, ENode* node, ENode* left, ENode* right);
// An indirect operand's pointer made usable, in HL where a byte is read beside a computation.
void indexprep(std::uint32_t op, ENode* operand, ENode* other, bool right);
// Whether the right side of an assignment to the identifier may be computed in the
// identifier's width (the right side is retyped, bit operators rewritten).
bool narrowassign(ENode* right, ENode* left);
// Whether two expressions name the same object (`bit`: only a short-direct symbol).
bool samelval(ENode* a, ENode* b, bool bit);
// A 32-bit operand moved into run-time argument area 142 or 143 (state 1013).
void set2larg(std::uint32_t area, ENode* node);
// A 32-bit or floating type kind: the library computes it through the argument areas.
bool is_wide_kind(std::uint32_t kind);

// A floating constant of $11 (an 8-byte double) as single-precision bits, and as its low and
// high 16-bit words.
std::uint32_t float_bits(std::uint32_t pos);
void float2hex(std::uint32_t pos, std::uint32_t& low, std::uint32_t& high);
// The two words of an integer or float constant node (a float as its single-precision bits).
void constant_words(const ENode* node, std::uint32_t& low, std::uint32_t& high);

// Converts or retypes the two evaluated operands of a binary operation in place.
void cg_typadj(std::uint32_t op, ENode* left, ENode* right, std::uint32_t result_type);

// Stores, by the destination's type kind.
void cg_assign(ENode* dst, ENode* src);
void cg_exop(std::uint32_t op, ENode* dst, ENode* src);
void cg_cstore(ENode* dst, ENode* src);
void cg_istore(ENode* dst, ENode* src);
void cg_lstore(ENode* dst, ENode* src);
void cg_mstore(ENode* dst, ENode* src);
void cg_assign_error(ENode* dst, ENode* src);
// A char source made ready for a combining instruction (a pointer through DE or an SFR from
// FF20H on loaded).
void cg_csrcprep(ENode* node);
// Pushes HL, DE, BC, AX (mask bits 8, 4, 2, 1) in that order; pop_post pops them back.
void push_post(std::uint32_t mask);
void pop_post(std::uint32_t mask);

} // namespace q3v::cg
