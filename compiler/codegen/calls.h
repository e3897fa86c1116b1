// Function calls: the state of the call being generated, shared by the stack interface, the
// register interfaces and the call forms.
#pragma once

#include "compiler/codegen/operand.h"

#include <cstdint>
#include <string_view>

namespace q3v::cg {

// Code-word bit of the register-parameter interface (set by no driver option).
inline constexpr std::uint32_t kRegParamIface = 0x400000;

// Short-direct areas the register interfaces use (byte codes; a word by its first byte).
inline constexpr std::uint32_t kKreg12 = 44, kKreg13 = 45, kKreg14 = 46, kKreg15 = 47;
inline constexpr std::uint32_t kNrat00 = 80, kNrat02 = 82;
inline constexpr std::uint32_t kNrarg0 = 64;
inline constexpr std::uint32_t kRtArg6 = 136, kRtArgW6 = 141;

// Per call: what the register interfaces hand back to cg_call.
struct RegArgState {
    std::uint8_t slots[4] = {}; // bytes of _@KREG12-15 (or _@NRARG words) taken
    std::uint8_t pair[2] = {};  // noauto: HL slot taken (1) or closed (2)
    int build = 1;              // 1: arguments built in _@NRAT00-03 and copied
    bool hl_slot = false;       // the first argument went through BC/C to HL/L
    bool flash = false;         // a flash call: arguments never marked prototyped
    bool refused = false;       // 705 or 723: the rest of the list is dropped
    std::uint32_t pushed = 0;   // bytes pushed by param
};

// The nodes of an argument-list element (408): its expression and the next element.
ENode* arg_expr(ENode* elem);
ENode* arg_next(ENode* elem);
// Converts an evaluated argument to its parameter type (none for "...", void, or an array
// parameter given a pointer); 404 for a structure parameter with another argument. Returns
// whether the argument is now prototyped.
bool convert_arg(ENode* arg, std::uint32_t ptype, bool flash);
// An argument already of the parameter's kind (pointers of the same width alike) needs no
// conversion.
bool same_shape(std::uint32_t ptype, ENode* arg);
// The parameter type of the prototype's n-th entry (0 past its end).
std::uint32_t param_type(std::uint32_t plist, std::uint32_t n);
// A word value into the pair named (a register variable copied, others loaded).
void load_into_pair(ENode* node, std::uint32_t pair);

// The register interfaces.
std::uint32_t kregslot(std::uint32_t type, RegArgState& st, bool noauto);
void kregload(std::uint32_t slot, ENode* arg, int build);
void naparam(ENode* elem, std::uint32_t plist, RegArgState& st);
std::uint32_t param(ENode* elem, std::uint32_t plist, RegArgState& st);
std::int32_t nrslot(std::uint32_t type, std::uint8_t* slots, std::uint8_t* pair, int kind);
void nrload(std::int32_t slot, ENode* arg, std::uint32_t& pushde);
void nrparam(ENode* elem, std::uint32_t plist, int kind);
void flparam(ENode* elem, std::uint32_t plist);
// The KREG words around a call: saved before the arguments (build mode 0), copied in after
// them (build mode 1) and taken back after the call.
struct KregSave {
    std::uint32_t rec[4] = {}; // the four save records of build mode 0
    bool used12 = false, used14 = false;
};
void kreg_presave(KregSave& ks, RegArgState& st, bool noauto, ENode* args, std::uint32_t plist);
void kreg_before_call(KregSave& ks, RegArgState& st);
void kreg_after_call(const KregSave& ks, const RegArgState& st);

// Built-in functions by name and the callee's attribute word; false when the call is to be
// compiled normally.
bool cg_intrinsic(std::string_view name, std::uint32_t attr, ENode* node, ENode* func,
                  ENode* args);

// The first argument of a stack-interface call into its register; the code in `code`.
void cg_arg1_load(ENode* arg, std::int32_t& code, bool byte_arg);
// First half of a call through a banked function pointer, and its completion after the
// arguments (`arg1`: the kept first argument, null when none was taken).
void bankptrcall(ENode* func, int push);
void bankptr_complete(ENode* func, ENode* arg1);
// A stack record: the change of the stack depth the output pass cannot see.
void stack_record(std::int32_t change);

} // namespace q3v::cg
