// Operand descriptors of the static model (expression nodes rewritten in memory as the walk
// goes), the loads and stores that bring them into registers, the conversions between the
// model's widths and the expression walk.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

#include <cstdint>

namespace q3v::cgs {

using cg::ENode;

// Word 0 of a descriptor: where the value lives.
enum Desc : std::uint32_t {
    kDIdent = 257,
    kDIcon = 259, // 259-261 are all integer constants
    kDIcon3 = 261,
    kDStr = 262,
    kDBitOf = 348,
    kDInReg = 1000,
    kDIndirect = 1001,
    kDSwapped = 1002,
    kDArea = 1003, // common or work area
    kDRegVar = 1004,
    kDSaddr = 1005,
    kDSfr = 1006,
    kDCarry = 1007,
    kDBitVar = 1008,
    kDAddrConst = 2000,
    kDStatic = 2001,
    kDAbsLow = 2003,   // below FE20H
    kDAbsSaddr = 2004, // FE20H-FEFFH
    kDAbsSfr = 2005,   // FF00H and above
    kDIndexed = 3000,  // byte at [HL + index byte register]
    kDIndexAddr = 3001,
};

inline bool is_icon(std::uint32_t k) {
    return k >= kDIcon && k <= kDIcon3;
}
inline bool is_abs(std::uint32_t k) {
    return k >= kDAbsLow && k <= kDAbsSfr;
}
// Type kinds held in a word: short, int, their unsigned forms, enumerations and pointers.
constexpr bool word_kind(std::uint32_t k) {
    return (k >= 3 && k <= 6) || k == 18 || k == 21;
}

// Kinds naming an object or address by symbol or number.
bool issymbol(std::uint32_t k);

// Node words by role.
inline std::uint32_t& d_aux(ENode* n) {
    return n->w[3];
}
inline std::uint32_t& d_right(ENode* n) {
    return n->w[4];
}
inline std::uint32_t& d_type(ENode* n) {
    return n->w[5];
}
inline std::uint32_t& d_val(ENode* n) {
    return n->w[6];
}
inline std::uint32_t& d_ofs(ENode* n) {
    return n->w[7];
}
inline std::uint32_t& d_reg(ENode* n) {
    return n->w[8];
}
inline std::uint32_t& d_bit(ENode* n) {
    return n->w[9];
}

// The node at a position of $12, loaded once per expression into storage that stays put
// while the tracker points at it; null for 0.
ENode* expr_node(std::uint32_t pos);
void expr_nodes_reset();
// The index descriptor of a kind-3000/3001 operand.
ENode* aux_node(ENode* n);

// Module state of the loads.
extern std::uint32_t regi_offset, t_flag;
extern std::uint32_t CastCalc, W401;

// Type facts of a descriptor.
std::uint32_t cg_type(ENode* n);
std::uint32_t cg_tname(ENode* n);
std::uint32_t cg_tsize(ENode* n);
bool iscon(const ENode* n);
bool ispora(std::uint32_t type);
bool isfuncptr(std::uint32_t type);
std::uint32_t isflashadr(std::uint32_t sym);
// A new pointer type to the type; the target of a pointer or element of an array.
std::uint32_t pointer_to(std::uint32_t type);
std::uint32_t target_of(std::uint32_t type);

// Loads and indirect access.
void isindex(ENode* n);
// addw AX,#n on a pointer in another pair, through an exchange with AX.
void fold_into(std::uint32_t pair, std::uint32_t n);
void emit_regi(std::uint8_t op, ENode* n, std::uint32_t extra);
void emit_sregi(std::uint8_t op, ENode* src, ENode* dst, std::uint32_t extra);
void emit_load(std::uint8_t op, std::uint32_t reg, ENode* n, std::uint32_t extra);
void emit_store(std::uint8_t op, ENode* src, ENode* dst, std::uint32_t extra);
// A word of a variable placed at an odd absolute address (`a` its offset there): a word
// access would not reach its two bytes, so it goes byte by byte.
bool odd_placed(ENode* n, std::uint32_t a);
// The registers a memory operand holds (its pointer, or base and index) released once its
// value is read or written.
void release_pointer(ENode* n);
// A loop of `count` runs of `step(true)`, a body of `body` records: the counter the first
// free of C, B, X, L, H, E, D outside the pointer pair (else C with BC pushed); C and B close
// it with dbnz, the others with dec and bnz.
void counted_loop(std::uint32_t count, std::uint32_t pointer, std::int32_t body,
                  void (*step)(bool));
void cg_load(ENode* n);
void cg_cload(ENode* n);
void cg_iload(ENode* n);
void cg_bfload(ENode* n);
void cg_bload(ENode* n);
void cg_cregload(std::uint32_t reg, ENode* n);
void cg_iregload(std::uint32_t pair, ENode* n);
void cg_imload(std::uint32_t pair, ENode* n);
void cg_indirect(ENode* n);
void loadarg(std::uint32_t reg, ENode* n);

// Conversions.
void char2int(ENode* n);
void uchar2int(ENode* n);
void int2char(ENode* n);
void char2bit(ENode* n);
void int2bit(ENode* n);
void conv2char(ENode* n);
void conv2int(ENode* n);
void conv2bit(ENode* n);
void cg_cast(ENode* n, std::uint32_t type);

// The walk.
void cg_exp(ENode* n);
void cg_exp_tree(std::uint32_t pos);
void cg_cexp_node(ENode* n, int sense, std::uint32_t label);
void symnode(ENode* n);
// The place of the object of the symbol in d_val(n) by its storage, read as kind k.
void object_place(ENode* n, std::uint32_t k);
void cg_typadj(std::uint32_t op, ENode* l, ENode* r, std::uint32_t result_type);
// A constant's value as its type reads it (d_val may hold more bits than the type has).
std::int32_t con_value(ENode* n);
bool hasderef(ENode* n);
std::uint32_t exclass(ENode* n, int distinguish);
bool rightfirst(ENode* n);
bool sameaddr(ENode* a, ENode* b, int regflag);
bool narrowadj(ENode* n, ENode* left);
void loadleft(ENode* left, ENode* n);
void prepregs(ENode* n);

// Byte arithmetic (-QC), or forced on while a narrowed right side is walked.
extern bool byte_arith_forced;
bool byte_arith();

// Walk state.
extern std::uint32_t p_funcsw, evalmode, addr_context, p_mulflag, data_adr_flag;
// Set while the destination of *=, /=, %=, <<= or >>= is walked: it takes no [HL+B] form,
// whose index byte would not outlive a load widened into BC or a library call.
extern bool no_hl_index;

} // namespace q3v::cgs
