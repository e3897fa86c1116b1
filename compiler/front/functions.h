// Function definitions: the definition node and its resolution against an earlier declaration
// (fn_make), the bank a definition is placed in, the parameter declaration nodes (dcl_make),
// and the static model's choice of the variables that live in registers.
#pragma once

#include <cstdint>

namespace q3v::front {

// A 417 node for the function symbol with its parameter declarations; 0 when the storage
// class is refused. Settles the earlier declaration, the bank, and the support functions.
std::uint32_t fn_make(std::uint32_t sym, std::uint32_t params, std::uint32_t unused);
// The 418 chain of a parameter list (symbols linked through `next`, which is cleared).
std::uint32_t dcl_make(std::uint32_t first);
// Places the function type in its bank from the function-information file; `declared` says
// whether an earlier declaration exists, `is_static` which storage the file is asked for.
void bank_placement(std::uint32_t sym, std::uint32_t type, bool declared, bool is_static);
// Static model: which register and short-direct-area variables of the function get registers.
void select_registers();

// ---- From the declaration part ----
std::uint32_t dw_params(std::uint32_t dw);             // parameter list of a declarator record
std::uint32_t class_type_storage(std::uint32_t rec);   // storage word of a specifier, -1 none
std::uint32_t class_type_specifier(std::uint32_t rec); // specifier code, -1 none
std::uint32_t typ_lst(std::uint32_t params);           // parameter records of a 418 chain
void dcl_hash(std::uint32_t decls);
void dcl_del(std::uint32_t decls);
std::uint32_t setParamOffset(std::uint32_t params);
void label_del();
int chkclass(std::uint32_t sym);
int isvoid(std::uint32_t sym);
void tagCheck(std::uint32_t type);
extern std::uint32_t localMax, Localsize;        // local-area sizes of the function
extern std::uint32_t funcparamtop, funclocaltop; // its parameter and local declarations

// Forgets the unit's once-only declarations (a new pass).
void functions_reset();

} // namespace q3v::front
