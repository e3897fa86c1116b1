// Calls of the static model: the three conventions (the model's own, __mxcall, __flash), the
// argument of a __flashf callee, and the pieces they share (the callee, the information
// records, conversions to the prototype, the result registers).
#pragma once

#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/static_model.h"

#include "compiler/core/pass_records.h"

#include <cstdint>
#include <string>

namespace q3v::cgs {

inline bool aggregate_kind(std::uint32_t k) {
    return k == core::kTyStruct || k == core::kTyUnion;
}

// The callee of a call once resolved.
struct Callee {
    ENode* f = nullptr;
    core::TypRec ft;
    std::uint32_t attr = 0, plist = 0, ret = 0;
    // The symbol of a symbol callee (0 for constants, absolute addresses and registers).
    std::uint32_t sym = 0;
    // A pointer to the function still to be loaded.
    bool load = false;
};

// The callee's function type; false (with an internal check) when the call is abandoned.
// `flash_test`: the storage test of __flash calls (class 1) instead of bit 0.
bool resolve_callee(ENode* f, Callee& c, bool flash_test);
// The call record (kind 4) with the callee's name when it has one.
void call_record(const Callee& c);
// savereg keeping the callee's pair; "Illegal function node id" for a callee of no
// acceptable kind.
std::uint32_t save_for_call(const Callee& c);
// The pending pointer load: the callee becomes an address in a pair.
void load_callee(Callee& c);
// restreg after the result `f` was claimed: a result in a pair about to be popped moves first.
void restore_after_call(ENode* f, std::uint32_t mask);
// The carry of a bit result into bit 0 of A, which then describes it.
void bit_result(ENode* f);
// The result descriptor of a call: kind 1000 of the result type in the byte or the pair
// register (a pointer as an address), a bit from CY into A; a structure as its address
// (kind 1001) in the pair, or with `small_aggregates` one of 1 or 2 bytes as a value.
struct ResultRegs {
    std::uint32_t byte, pair;
    bool small_aggregates;
};
void claim_result(ENode* f, std::uint32_t ret, const ResultRegs& regs);
// The callee resolved, or the call abandoned (the descriptor then describes no value).
bool start_call(ENode* f, Callee& c, bool flash_test);
// The 237 mark after a call (-QW2 and -QW3 with the H settings checked).
void deferred_move();
// A call through a pair with arguments: a return label and the target pushed (the pair
// released), so that the call itself is a ret (`ret_call` with the label).
std::uint32_t push_return(ENode* f);
void ret_call(std::uint32_t label);
// A call through a pair without arguments: the return label pushed, then br AX.
void call_through_pair(ENode* f);
// A symbol callee: callt, callf, call, or the external-table entry (`ext_allowed`).
void call_symbol(const Callee& c, bool ext_allowed, bool short_forms);
// The call instruction: a ret to the pushed target (`ret_label` not 0), a constant or
// absolute address, a symbol by the forms allowed, or a pair without arguments.
struct CallForms {
    bool ext_table, short_forms;
};
void emit_call(const Callee& c, std::uint32_t ret_label, const CallForms& forms);

// The arguments of an argument-list node.
ENode* arg_expr(ENode* elem);
ENode* arg_next(ENode* elem);
// The position of the argument-list node's expression in $12.
std::uint32_t arg_pos(ENode* elem);
// The type an argument has before it is walked.
std::uint32_t arg_type(ENode* e);
// The next parameter record (0 past the end) and the type of one (0 for none).
std::uint32_t param_next(std::uint32_t para);
std::uint32_t param_type(std::uint32_t para);
// A parameter type the argument is converted to (not "..." nor none).
bool converts(std::uint32_t ptype);
// The type code of an argument's parameter record.
std::uint32_t record_code(std::uint32_t ptype, std::uint32_t atype);
// The argument class of a type (16, 17, 7, 8, 21, 24, 0, else 1 or 5 by size).
std::uint32_t argclass(std::uint32_t type);
// Adds a pending constant offset to a value in a pair (through AX); `text` names the check.
void fold_offset(ENode* n, const char* text);
// Converts an evaluated argument to its parameter type (an array parameter takes a pointer
// as it is).
void convert_arg(ENode* n, std::uint32_t ptype);
// The callee's name for messages.
std::string callee_name(const Callee& c);

// Deletes a push protecting an argument's pair and its pop when nothing wrote the pair in
// between (checkwritereg of the emitter).
void drop_pushpop(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos);

// The argument places of the model: three positions shared by bytes and words, then with
// -ZM the work bytes 0-5.
struct ArgPlaces {
    bool pos[3] = {};
    bool work[6] = {};
};
inline constexpr std::int32_t kNoPass = 127;
std::int32_t argreg(std::uint32_t type, ArgPlaces& places, std::int32_t& record);
// The two places of __mxcall: A/AX then C/BC.
std::int32_t mxargreg(std::uint32_t type, bool pos[2]);

// The generators. `node` is the call node (the built-ins describe their result in it), `f` the
// evaluated callee, `args` the first argument-list node or null; the result ends in `node`.
void cg_call(ENode* node, ENode* f, ENode* args);
void cg_mxcall(ENode* f, ENode* args);
void cg_flashcall(ENode* f, ENode* args);
void flparam(ENode* args, std::uint32_t params);
// The model's arguments (steps of cg_call between the callee and the call instruction).
void call_args(const Callee& c, ENode* args);
void cg_ret(ENode* value);
// The call node of the walk: the callee walked, then the convention its type asks for.
void cg_callnode(ENode* n);

} // namespace q3v::cgs
