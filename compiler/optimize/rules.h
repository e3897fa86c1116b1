// The rule tables of the window scan: each family is an array of rows tried in order, a row
// being a record pattern over cur and the window slots (data), a condition over the values
// the pattern binds, and the result.
#pragma once

#include "compiler/optimize/window.h"

#include <cstdint>
#include <span>

namespace q3v::po {

// Register codes of the instruction records.
inline constexpr std::uint32_t kAX = 0, kBC = 1, kDE = 2, kHL = 3, kCY = 15;
inline constexpr std::uint32_t kX = 16, kA = 17, kC = 18, kB = 19, kE = 20, kD = 21, kL = 22,
                               kH = 23;

// Machine opcodes the rules name beside those of opcodes.h.
inline constexpr std::uint8_t kOpSubw = 4, kOpXch = 11, kOpAddc = 13, kOpSub = 14, kOpSubc = 15,
                              kOpAnd = 16, kOpOr = 17, kOpXor = 18, kOpRolc = 33, kOpOr1 = 102,
                              kOpSet1 = 104, kOpClr1 = 105, kOpBc = 71, kOpBz = 73;
inline constexpr std::uint8_t kOpRorc = 32, kOpMulu = 40, kOpCall = 50, kOpPush = 60, kOpPop = 61,
                              kOpMov1 = 100, kOpCallf = 160, kOpCallt = 161, kOpRtcall = 200;

inline constexpr std::int64_t kAny = -1; // an operand or mode the pattern leaves open
inline constexpr int kUnchecked = -2;    // a slot the row does not look at

// One record of a pattern: opcode (or one of two), mode and operands; kAny leaves a field
// open; op kAny matches any record of a filled slot.
struct Pat {
    int op = kUnchecked;
    int alt = kUnchecked; // a second opcode that matches as well
    std::int64_t mode = kAny, a = kAny, b = kAny, c = kAny;
};

inline constexpr int kRowSlots = 10; // cur, p1 .. p9

struct Row {
    const char* name;
    Pat pat[kRowSlots]; // index 0 cur, k slot pK
    bool (*cond)();     // null: none
    void (*act)();
};

bool pat_matches(const Pat& p, const cg::OpRec& r);
// Whether the row's pattern and condition hold on the window as it is.
bool row_matches(const Row& row);
// Tries the rows in order; the first that matches fires. Without a match cur is pushed.
// The name of the row that fired is kept for the tests and the trace (null: none).
const Row* run_family(std::span<const Row> rows);
// The same without the push: null when no row fired.
const Row* try_rows(std::span<const Row> rows);
extern const char* last_rule;

// The record written as opcode/mode(a, b) by a result; c and flags kept.
void set_rec(cg::OpRec& r, std::uint8_t op, std::uint8_t mode, std::uint32_t a, std::uint32_t b);
// Slot pK takes the record of slot pJ (its position stays); J 0 is cur.
void take(int k, int j);
// Writes the slots in the order given (0 cur).
void write_slots(std::initializer_list<int> ks);
// Deletes the slots given in the window and the file.
void delete_slots(std::initializer_list<int> ks);
inline cg::OpRec& slot(int k) {
    return k == 0 ? cur() : pk(k);
}

// The families of this file's rule sets.
std::span<const Row> family_xw();
std::span<const Row> family_xc();
std::span<const Row> family_ad();
std::span<const Row> family_sb();
std::span<const Row> family_ac();
std::span<const Row> family_aw();
std::span<const Row> family_sw();
std::span<const Row> family_iw();
// rules_stack.cpp
std::span<const Row> family_pu();
std::span<const Row> family_po();
std::span<const Row> family_ca();
std::span<const Row> family_rt();
std::span<const Row> family_br();
// rules_branch.cpp
std::span<const Row> family_b();
// rules_logic.cpp
std::span<const Row> family_ao();
std::span<const Row> family_xo();
std::span<const Row> family_cp();
std::span<const Row> family_mu();
std::span<const Row> family_rr();
std::span<const Row> family_rc();
std::span<const Row> family_m();
std::span<const Row> family_sc();

} // namespace q3v::po
