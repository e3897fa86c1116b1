// The branch and label lists of one function and the helpers that keep them and the
// records of $30 consistent while the transformations rewrite the function.
//
// The lists are built from $30 at the first iteration and carried to the next ones
// (tracking.h): an iteration then costs what it changes, not the whole function. Two fields
// follow from the records and are computed when asked for: the first significant record
// after an entry
// (`nextpos`: every helper that deletes a record keeps it so) and the first label after a
// branch (`nlbpos`: the label list is sorted by position, so a deleted label's successor
// is the next live label). Entries are found through maps by position and by label
// number; the walks follow the lists' own order.
#pragma once

#include "compiler/codegen/record/oprec.h"
#include "compiler/core/common_block.h"

#include <cstdint>
#include <list>
#include <set>
#include <unordered_map>
#include <vector>

namespace q3v::jo {

// Record positions are 32-bit; the markers lie above every one of them.
using Pos = std::uint64_t;
inline constexpr Pos kPosUnknown = Pos{1} << 32;     // a label only referenced so far
inline constexpr Pos kPosNone = kPosUnknown + 1;     // no label up to the function end
inline constexpr Pos kPosNoBranch = kPosUnknown + 2; // no branch before
inline constexpr Pos kPosEnd = kPosUnknown + 3;      // nothing significant up to the end
inline constexpr std::int64_t kAddrUnknown = -1;     // the byte address of such a label

// Branch kinds.
inline constexpr std::uint16_t kKindCond = 0; // conditional branch, label in op1
inline constexpr std::uint16_t kKindBr = 1;   // br to a label
inline constexpr std::uint16_t kKindOp3 = 2;  // dbnz, bt, bf: label in op3

// Change bits of one iteration.
inline constexpr std::uint32_t kChgLabelDeleted = 0x01;
inline constexpr std::uint32_t kChgLabelsMerged = 0x02;
inline constexpr std::uint32_t kChgRetargeted = 0x04;
inline constexpr std::uint32_t kChgDeadCode = 0x08;
inline constexpr std::uint32_t kChgNextBranch = 0x10;
inline constexpr std::uint32_t kChgInverted = 0x20;
inline constexpr std::uint32_t kChgSameLabel = 0x40;

struct BrEnt {
    Pos pos = 0;
    std::uint16_t kind = 0;
    std::uint8_t op = 0; // the branch's opcode
    Pos tgtpos = kPosUnknown;
    std::uint32_t tgtno = 0;
    std::int64_t addr = 0; // code bytes of the function up to and including the branch
    int prev = -1, next = -1;
    bool live = true;
    std::list<int>::iterator ref; // its element in the target label's reflist
};

struct LbEnt {
    Pos pos = kPosUnknown;
    std::uint32_t no = 0;
    bool delok = true;
    std::list<int> reflist; // the referring branches (indices of the branch list)
    Pos prevbr = kPosNoBranch;
    std::int64_t addr = kAddrUnknown;
    int next = -1;
    bool live = true;
    std::uint32_t refs() const { return std::uint32_t(reflist.size()); }
};

// The pass state of one run.
struct JoState {
    std::uint32_t fileidx = 0, lineno = 0;
    bool size_message = false; // message 110 raised in this run
    std::uint32_t jump_flg = 0;
    Pos funcpos = 0, curpos = 0;

    std::vector<BrEnt> br;
    int br_head = -1, br_tail = -1;
    std::vector<LbEnt> lb;
    int lb_head = -1;
    std::vector<std::uint32_t> rm; // address-taken label numbers

    std::unordered_map<Pos, int> br_at;           // live branch by position
    std::unordered_map<std::uint32_t, int> lb_no; // live label by number
    std::unordered_map<Pos, int> lb_at;           // live defined label by position
    std::set<Pos> lb_positions;                   // positions of the live defined labels
    std::unordered_map<Pos, std::vector<int>> by_prevbr;
    std::uint32_t checks = 0; // internal checks raised in this run
};

extern JoState js;

// Thrown to leave one function's optimisation (message 922 follows).
struct FunctionAbort {};

void reset_state();
void free_lists();

// Builds the lists of the function at js.funcpos from $30 (the first iteration; later ones
// carry them, tracking.h).
void make_lst();

// ---- derived fields ------------------------------------------------------------------------

// The first record after p that is neither deleted nor a pseudo record, within the function.
Pos nextpos(Pos p);
// The first live label after a branch, or kPosNone.
Pos nlbpos(const BrEnt& b);

// ---- searches ------------------------------------------------------------------------------

int srchbr(Pos p);
int srchlb(Pos p);
int srchlbno(std::uint32_t no);
int srchlbnx(Pos p); // the live label whose nextpos is p

// ---- record rewriters ----------------------------------------------------------------------

void cgdelet(Pos p);
void chcgjplb(const BrEnt& b, const LbEnt& l);
void chcgjplab(const BrEnt& b, std::uint32_t no);
void cndcgfile(const BrEnt& b, std::uint32_t no);

// ---- list helpers --------------------------------------------------------------------------

void rmlblst(int b);
void chlbpre(int b);
int rmbrlst(int b); // returns the previous entry, or -1 (the new head)
void chknx(int b);  // (nextpos is derived: nothing to carry over)
void chbrdellb(int l);
int l_del_lst(int l); // returns the entry before it, or -1
void cndlblst(int b, int newlb);
void cndbrlst(int b);
bool bytechk(const BrEnt& b, const LbEnt& l);
int scaltail(const LbEnt& l);
// Moves the reference of branch b from its label to label to (both counts follow).
void move_ref(int b, int to);

} // namespace q3v::jo
