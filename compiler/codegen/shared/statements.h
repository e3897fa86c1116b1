// Statement pieces both memory models share: the break and continue targets of the
// enclosing loops and switches, the case lists of the open switches, and the statements
// whose code is only labels and jumps (if, the loops, case, default, labels, goto, return).
// They reach the model's conditions, statement lists and return values through `model()`.
//
// Each translation returns its reachability: 0 control can leave its end, 1 it cannot
// (return, goto, continue, or a loop that never ends), 2 only by a break.
#pragma once

#include "compiler/core/pass_records.h"

#include <cstdint>
#include <vector>

namespace q3v::cg {

inline constexpr std::uint32_t kJumpDepth = 45;  // break and continue stacks
inline constexpr std::uint32_t kCaseLevels = 46; // nested switches with a case list

// Type kind of the open switch's value after promotion, whether it is a bit, and whether a
// case compare is being generated (the int zero test then keeps A).
extern std::uint32_t switchtype, bswitchflag, gencasef;

// Forgets every loop and switch (at each function start).
void statements_reset();

// False when the stack is full: message 610, nothing pushed.
bool pushbreak(std::uint32_t label);
bool pushcontinue(std::uint32_t label);
void popbreak();
void popcontinue();
// A jump to the innermost target; message 620 when there is none.
int genbreak();
int gencontinue();

// One case of a switch: the case node (0 for default), its label and value.
struct CaseRec {
    std::uint32_t node = 0, label = 0, value = 0, next = 0;
};
CaseRec case_at(std::uint32_t pos);
// Opens a switch's case list; false past the last level (message 610).
bool open_switch();
void close_switch();
// The first case record of the open switch (the last case in the source), 0 for none.
std::uint32_t caselist();
// The record of the open switch's default, 0 for none.
std::uint32_t default_case();
// Enters the cases and the default of a switch body (nested switches keep theirs).
void collectcases(std::uint32_t body);
// A case of the open switch by its label and value (as the switch type keeps it).
struct SwitchCase {
    std::uint32_t label = 0, value = 0;
};
// The cases of the open switch in list order (the last in the source first); returns the
// default's label, else `end`. In a bit switch a value other than 0 and 1 gives 523 at its
// case's line.
std::uint32_t switch_cases(std::uint32_t end, std::vector<SwitchCase>& cases);
// A case value as the switch type keeps it.
std::uint32_t truncate_case(std::uint32_t value, std::uint32_t kind);

// The statements made of labels and jumps. `expr` evaluates and frees an expression of the
// node file (the loops' initialisation and step).
using ExprHook = void (*)(std::uint32_t pos);
void cg_if(const core::SnodeRec& n, int caseflag);
int cg_while(const core::SnodeRec& n, int caseflag);
int cg_do(const core::SnodeRec& n, int caseflag);
int cg_for(const core::SnodeRec& n, int caseflag, ExprHook expr);
int cg_case(const core::SnodeRec& n, std::uint32_t node);
int cg_default(const core::SnodeRec& n);
int cg_label(const core::SnodeRec& n, int caseflag);
int cg_goto(const core::SnodeRec& n);
// The value into the return register, then a jump to the function's epilogue label.
int cg_return(const core::SnodeRec& n, std::uint32_t retlabel, std::uint32_t& retused);
// The assembler text of a block (349) or a statement (351).
void cg_asm(const core::SnodeRec& n, std::uint32_t& asm_flag);

// What a model gives the statement walk: its block (the inner list's result into `result`),
// the dispatch of a switch (walks the value, sets switchtype and bswitchflag, collects the
// cases and jumps to them or to `end`, the break label), its expression statement, and the
// function's return label, return count and assembler flag.
struct StatementModel {
    void (*block)(const core::SnodeRec& n, std::uint32_t retsym, int caseflag, int& result);
    void (*dispatch)(const core::SnodeRec& n, std::uint32_t end);
    ExprHook expr;
    std::uint32_t& retlabel;
    std::uint32_t& retused;
    std::uint32_t& asm_flag;
};
// A statement list: each statement by kind, 615 at a statement no path reaches; returns 1
// when control cannot leave the list's end (see reach_result).
int walk_statements(std::uint32_t list, std::uint32_t retsym, int caseflag,
                    const StatementModel& m);
// The switch frame around the model's dispatch: the case level and break label, the
// dispatch's line records blanked (it belongs to the switch line), the body, the end label.
void cg_switch(const core::SnodeRec& n, const StatementModel& m);

// The running reachability state after one statement of the given kind and result.
int reach_after(int state, std::uint32_t kind, int result);
// Whether a statement of the kind is reached only by its own label.
bool is_label_kind(std::uint32_t kind);
// The list's result from its final state.
int reach_result(int state, int caseflag);

} // namespace q3v::cg
