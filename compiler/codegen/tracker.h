// The register tracker: what each register pair, byte and run-time argument word holds,
// register choice and claiming, the spill and mark stacks, and register variables.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

#include <cstdint>

namespace q3v::cg {

// States of a pair or byte.
inline constexpr std::uint32_t kFree = 0, kBusy = 2, kRegVar = 3, kSplit = 5, kReserved = 16;
// Value types.
inline constexpr std::uint32_t kWord = 0, kAddress = 1, kHalf = 2, kByte = 3;

struct RegRec {
    std::uint32_t pstat = 0;
    std::uint32_t lstat = 0;
    std::uint32_t ltype = 0;
    ENode* lnode = nullptr;
    std::uint32_t hstat = 0;
    std::uint32_t htype = 0;
    ENode* hnode = nullptr;
    bool operator==(const RegRec&) const = default;
};

// Records 0-3 the pairs AX, BC, DE, HL; 4-7 the run-time argument words 138-141.
extern RegRec regtbl[8];

// Tracker (register numbers of the instruction record).
void regreset();
void hl_regreset();
void assreg(std::uint32_t reg, ENode* node, std::uint32_t type);
void freereg(std::uint32_t reg);
void freenode(ENode* node);
void movnode(ENode* dst, ENode* src);
std::uint32_t isreg(std::uint32_t reg);
std::uint32_t getregtype(std::uint32_t reg);
int chkfreereg();

// Register choice and claiming.
std::uint32_t getreg(ENode* node, std::uint32_t type);
std::uint32_t allocreg(ENode* node, std::uint32_t type);
std::uint32_t getrtarg(ENode* node, std::uint32_t type);
void use_reg(std::uint32_t reg, ENode* node, std::uint32_t type);
void use_pair(std::uint32_t reg, ENode* node, std::uint32_t type);
void use_rtpair(std::uint32_t reg, ENode* node, std::uint32_t type);
void move_pair(std::uint32_t dst, std::uint32_t src);
// A long in AX:BC or BC:DE, its words in order, stored into the argument area RTL0 or RTL1.
void store_long_in_area(std::uint32_t area, std::uint32_t from);
void xch_reg(std::uint32_t a, std::uint32_t b);
// The records of pairs a and b (up to HL) change places, their nodes naming the new pairs;
// no code: for values that code already moved.
void swap_records(std::uint32_t a, std::uint32_t b);
// The word of node n in AX takes DE from a long in BC:DE that must stay in registers: one
// exchange, the long then in AX:BC with its words the other way round. False when the
// registers are not so, or the long can be spilled as usual (`held`: a long the caller is
// about to use, which must stay in registers too).
bool swap_into_long_outer(ENode* n, const ENode* held = nullptr);
// The word of node n in AX moves into a free word of the upper argument area when no pair
// is free to take it (n then names that word); false when it stays.
bool park_ax_word(ENode* n);
// While one lives, the operands l and r of a word multiplication or division (whose library
// call reads one operand from the argument area) give AX up to a claim by waiting in the
// upper argument area when no pair is free: spilled, such a word could come back only into
// AX, where the claim has put the other operand the call reads.
class AreaWait {
  public:
    AreaWait(const ENode* l, const ENode* r);
    ~AreaWait();
    AreaWait(const AreaWait&) = delete;
    AreaWait& operator=(const AreaWait&) = delete;

  private:
    const ENode* saved_[2];
};

// Spill stack and marks.
struct SpillEntry {
    std::uint32_t reg = 0;
    RegRec rec;
};
struct MarkEntry {
    ENode* left = nullptr;
    ENode* right = nullptr;
    ENode* expr = nullptr;
    ENode* savnode = nullptr;
    ENode savcopy;
    std::uint32_t rsp = 0;
};
inline constexpr std::uint32_t kMarkMax = 200;
extern std::uint32_t rstop, marksp, releasing, relfail;
extern std::int32_t noderegsave;
const SpillEntry& spill_entry(std::uint32_t index);
// A word value of n spilled last comes back into its pair when that pair is free now (the
// release that should have brought it back found the pair taken), or with `elsewhere` into
// another free pair; false otherwise.
bool reclaim_top(ENode* n, bool elsewhere = false);
const MarkEntry& mark_entry(std::uint32_t level);

void reg_push(std::uint32_t reg);
void pop_reg(std::uint32_t reg);
void push_reg(std::uint32_t reg);
// A split pair pushed to free one of its bytes (`high`): the spill keeps that byte's value
// only, the other byte stays where it is in the table (moved out of the way, not restored a
// second time, when the spill comes back).
void push_pair_half(std::uint32_t reg, bool high);
std::uint32_t savereg(std::uint32_t keep);
void restreg(std::uint32_t mask);
// An argument-area word can be pushed or popped through AX: AX is free, or holds half of a
// long and DE or HL can keep it meanwhile, or (pushing) holds another value, which moves
// out first. Popping, that move could push above the word.
bool area_words_movable(bool popping);
// AX and the argument word w exchanged byte by byte through A, needing no other register:
// the way a word passes AX when no pair is free to keep AX's value meanwhile.
void swap_ax_with_word(std::uint32_t w);
std::uint32_t rtargsave(std::uint32_t keep);
void restrtarg(std::uint32_t mask);
void nodereg_push();
void nodereg_pop();
void reg_mark(ENode* expr, ENode* left, ENode* right);
void reg_mark_again();
void reg_mark_check(int flag);
void reg_mark_save();
void reg_mark_restore();
void reg_release();
void statement_end();
void reclaim_operands(const ENode* left, const ENode* right);
// Values spilled above stack depth `depth` (rstop) come back into their own registers while
// those are free: a save made below them can then be popped.
void reclaim_above(std::uint32_t depth);

// Register variables and pseudo-registers (symbol positions; results: a register number,
// 0 when no place is free, -1 when the variable cannot live in a register).
extern std::uint8_t kregflag[16], nrargflag[4], nratflag[8];
std::int32_t regvar(std::uint32_t sym, int enable);
std::int32_t kregalloc(std::uint32_t sym, std::uint32_t start);
std::int32_t noaalloc(std::uint32_t sym, int mode);
std::int32_t nargalloc(std::uint32_t sym, int rt, int mode);
std::int32_t nregalloc(std::uint32_t sym);
std::int32_t fargalloc(std::uint32_t sym);
std::int32_t fregalloc(std::uint32_t sym);
int chkkregpara();
struct RegVarBlock;
RegVarBlock* saveregvar();
// The allocation of saveregvar's block (tests replace it to run out of memory).
extern RegVarBlock* (*regvar_block_alloc)();
void restregvar(RegVarBlock* block);
// Frees the blocks an aborted run left saved.
void regvar_blocks_free();
std::uint32_t getautoofs(const ENode* node);

// The moves of a value between registers.
void emit_pair_move(std::uint32_t dst, std::uint32_t src);
void emit_byte_move(std::uint32_t dst, std::uint32_t src);
void emit_word_move(std::uint32_t dst, std::uint32_t src);
void cg_xchg(ENode* node);

} // namespace q3v::cg
