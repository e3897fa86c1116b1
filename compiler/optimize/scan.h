// The window scan: its dispatch table, the per-scan state and the function tables it fills
// in run 1 (prologue-information records and register-variable candidates).
#pragma once

#include "compiler/core/common_block.h"
#include "compiler/optimize/rules.h"

#include <cstdint>
#include <span>

namespace q3v::po {

inline constexpr std::uint8_t kOpVariable = 206;
inline constexpr std::uint8_t kOpPrologue = 219;
inline constexpr std::uint8_t kOpStackRelease = 168;
inline constexpr std::uint32_t kFlagKeep = 0x0800; // keep as written
inline constexpr std::uint32_t kFlagPrologueSub =
    0x200000; // a store standing for a prologue record
inline constexpr int kPrologueRecords = 11;

struct PrologueEntry {
    cg::OpRec rec;
    std::uint32_t pos = 0;
};
// Filled in run 1 for the current function; prologue record 0 is the first after the begin.
extern PrologueEntry protbl[kPrologueRecords];
extern int procount;  // entries of protbl filled
extern int candcount; // entries of candtbl filled

// What the scan does with a record, by opcode.
enum class Action : std::uint8_t {
    Break,        // break the window
    Nothing,      // window unchanged
    Push,         // push cur
    Variable,     // candidate collection
    Entry,        // entry label
    Prologue,     // prologue collection and window substitute
    StackRel,     // stack release: operand a = frame size
    Family,       // the rule family of the entry
    ArrayFirst,   // the array rules first (when p1 is filled), then the family
    PointerFirst, // the pointer rules first, then the family
    Branch,       // the branch rules
    BranchAX      // br: the branch through AX, then the branch rules
};
struct Dispatch {
    Action action = Action::Break;
    std::span<const Row> (*rows)() = nullptr; // the family's table; null: none yet (push)
    void (*frame)() = nullptr; // a family with steps around its rows: runs in their place
};
const Dispatch& dispatch(std::uint8_t opcode);

// Back to the per-scan state of a scan that starts.
void reset_scan_state();
// The handling of cur (read by the scan at pos): the window break of a record kept as
// written, next, and the dispatch.
void scan_one(const core::CommData& b);
// The common block of the scan that runs (the rows that depend on the model or the code
// options read it); a zeroed block outside a scan.
const core::CommData& scan_block();

} // namespace q3v::po
