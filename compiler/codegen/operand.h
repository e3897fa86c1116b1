// Operand states of the expression nodes as the generator rewrites them, and the
// addressing layer and typed loads that every consumer of an operand rests on.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

#include <cstdint>

namespace q3v::cg {

// Word 0 of a rewritten node: where the value now is.
enum Opnd : std::uint32_t {
    kOpFloat = 258,
    kOpIcon = 259, // 259-261 are all integer constants
    kOpIcon2 = 260,
    kOpIcon3 = 261,
    kOpStr = 262,
    kOpBitOf = 348,
    kInReg = 1000,
    kIndirect = 1001,
    kRegSwapped = 1002,
    kSregVar = 1003,
    kRegVarOp = 1004,
    kShortDirect = 1005,
    kSfr = 1006,
    kInCarry = 1007,
    kBitVar = 1008,
    kFrame = 1010,
    kLongSwapBoth = 1011,
    kRtArea = 1013,
    kLongSwapLow = 1014,
    kRtConsumed = 1015, // the right operand of a library call, handed over
    kAddrConst = 2000,
    kStatic = 2001,
    kAbsolute = 2002,
    kJumped = 0xFFFFFFFFu,
};

// Node words by role (byte offsets 12, 20, 24, 28, 32, 36 of the node).
inline std::uint32_t& n_left(ENode* n) {
    return n->w[3];
}
inline std::uint32_t& n_type(ENode* n) {
    return n->w[5];
}
inline std::uint32_t& n_sym(ENode* n) {
    return n->w[6];
}
inline std::uint32_t& n_ofs(ENode* n) {
    return n->w[7];
}
inline std::uint32_t& n_reg(ENode* n) {
    return n->w[8];
}
inline std::uint32_t& n_bit(ENode* n) {
    return n->w[9];
}

inline bool is_icon(std::uint32_t s) {
    return s >= kOpIcon && s <= kOpIcon3;
}
// An object in memory: through a pointer, short-direct, SFR, frame, argument area, static or
// absolute (a register variable is not).
inline bool is_memory_state(std::uint32_t s) {
    return s == kIndirect || s == kSregVar || s == kShortDirect || s == kSfr || s == kFrame ||
           s == kRtArea || s == kStatic || s == kAbsolute;
}

// Size minus one of a type kind, for offset limits.
std::uint32_t size_less_one(std::uint32_t type);

// Flag 0x08 of aryoptflag: records of a word reached byte by byte through a pointer.
inline constexpr std::uint32_t kAryByteWise = 0x08;
// DE may be moved even while it holds a register variable.
extern std::uint32_t denotrvarf;
// A load through DE left DE on the last byte: the next word store runs downwards.
extern std::uint32_t t_flag;

void isindex(ENode* node);
void emit_regi(std::uint8_t op, ENode* node, std::uint32_t extra);
void emit_sregi(std::uint8_t op, ENode* src, ENode* dst, std::uint32_t extra);
void op_regi(std::uint8_t op, ENode* node);
void op_sregi(ENode* node);
void emit_load(std::uint8_t op, std::uint32_t reg, ENode* node, std::uint32_t extra);
void emit_store(std::uint8_t op, ENode* src, ENode* dst, std::uint32_t extra);

// A string literal's data written under a new label (the node holds the text and its
// length); the label.
std::uint32_t string_label(const ENode* node);
// Makes the node indirect through the pair, which is loaded with its address.
void cg_imload(std::uint32_t pair, ENode* node);
// The `*` operator: a pointer value turned into an indirect operand.
void cg_indirect(ENode* node);
// Whether an address constant names a frame variable (automatic, parameter or register
// class), whose address is computed from the frame pointer.
bool is_frame_address(const ENode* node);
// 1 when the node is the address of a frame variable, now loaded into AX; else 0.
int symi_load(ENode* node);

// The exchange sequences of a long in register 10 or 11: an exchanged state restored to
// 1000, 1000 exchanged by words (1002).
void xchg_long(ENode* node);

void cg_cload(ENode* node);
void cg_cregload(std::uint32_t reg, ENode* node);
void cg_iload(ENode* node);
// The address of the object the node names into a register (a value in the register, offset 0).
void cg_addrload(ENode* node);
// An int-sized value into the given pair.
void cg_iregload(std::uint32_t pair, ENode* node);
void cg_lload(ENode* node);
// A long into long register 10 (BC low, DE high) or 11 (AX low, BC high).
void cg_lregload(std::uint32_t code, ENode* node);
// The low (half 0) or high (half 1) word of a long operand into a pair.
void cg_lhalfload(std::uint32_t pair, ENode* node, std::uint32_t half);
void cg_bload_node(ENode* node);
void cg_bfload(ENode* node);
// Pushes a call argument; `prototyped` is 1 when a prototype gives its type.
void cg_push(ENode* node, int prototyped);

} // namespace q3v::cg
