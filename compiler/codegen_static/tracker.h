// The static model's register tracker: what each pair and byte register holds while an
// expression is generated, register choice and claiming, spills on the save stack and the
// mark levels of the expression walk. Register variables live in DE (or D, E) as the
// variable areas place them; a __flashf function keeps HL reserved.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

#include <cstdint>

namespace q3v::cgs {

using cg::ENode;

// States of a pair or a half.
inline constexpr std::uint32_t kStFree = 0, kStBusy = 2, kStRegVar = 3, kStSplit = 5,
                               kStReserved = 16;
// Tags: the kind a register was asked for (0 and 1 live values; 3 bytes and scratch).
inline constexpr std::uint32_t kTagWord = 0, kTagAddr = 1, kTagByte = 3;

struct RegEntry {
    std::uint32_t pstat = 0;
    std::uint32_t lstat = 0, ltag = 0;
    ENode* lnode = nullptr;
    std::uint32_t hstat = 0, htag = 0;
    ENode* hnode = nullptr;
};
// The pairs AX, BC, DE, HL.
extern RegEntry regtbl[4];

void regreset();
std::uint32_t assreg(std::uint32_t reg, ENode* node, std::uint32_t tag);
std::uint32_t isreg(std::uint32_t reg);
void freereg(std::uint32_t reg);
void freenode(ENode* node);
void movnode(ENode* to, ENode* from);
std::uint32_t getreg(ENode* node, std::uint32_t kind);
void use_reg(std::uint32_t reg, ENode* node, std::uint32_t tag);
// The index byte of an [HL+B] operand claimed for its index node. It is not locked: a claim
// of BC meanwhile moves it like any byte, and isindex brings it back before the access.
void use_reg_subreg(std::uint32_t reg, ENode* index);
// Whether a value spilled from the pair waits on the save stack to come back into it.
bool waiting(std::uint32_t pair);
// Free byte registers X to H; free pairs among DE and HL.
int chkfreereg();
int chkfreeidx();

// Save stack and mark levels.
void push_reg(std::uint32_t pair);
std::uint32_t savereg(std::int32_t keep);
void restreg(std::uint32_t mask);
void reg_mark(ENode* node, ENode* a, ENode* b);
// Saves (1) the sibling operand of the nearest binary parent of the current level, or moves
// it back (0) into the register it had when saved.
void reg_mark_check(int save);
void reg_release();
std::uint32_t mark_level();
std::uint32_t save_depth();
// The pairs pushed since the save depth was `depth` come back now, newest first, each while
// its pair is free (AX's value is not touched: it stops there). A pop leaves the flags alone.
void pop_saves_above(std::uint32_t depth);
// Whether a descriptor is protected at the current mark level.
bool protected_now(const ENode* node);

// Byte moves through A and pair moves through AX or the stack.
void byte_move(std::uint32_t to, std::uint32_t from);
void pair_move(std::uint32_t to, std::uint32_t from);
// Exchanges the two bytes of the descriptor's pair; kind 1000 and 1002 trade places.
void cg_xchg(ENode* node);

// Register codes by role.
inline bool is_pair(std::uint32_t r) {
    return r <= 3;
}
inline bool is_byte(std::uint32_t r) {
    return r >= 16 && r <= 23;
}
inline std::uint32_t pair_of(std::uint32_t byte) {
    return (byte - 16) / 2;
}
inline std::uint32_t low_of(std::uint32_t pair) {
    return 16 + 2 * pair;
}
inline std::uint32_t high_of(std::uint32_t pair) {
    return 17 + 2 * pair;
}

} // namespace q3v::cgs
