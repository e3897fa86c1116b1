// The normal-model generator's walk: the state of the function being translated and the
// pieces the top-level walk calls (data definitions, type sizes, initialisers, locals,
// parameters, procedure end).
#pragma once

#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/core/msg_format.h"
#include "compiler/core/pass_records.h"

#include <cstdint>
#include <vector>

namespace q3v::cg {

struct RegVarBlock;

// State of the function being translated, cleared at each function start.
struct FuncState {
    core::SymRec curfunc;
    std::uint32_t func_sym = 0, func_typ = 0;
    std::uint32_t cur_qual = 0;
    std::int32_t autoofs = 0, minautoofs = 0;
    std::uint32_t rvar = 0, kvar = 0, nvar = 0, pvar = 0;
    std::uint32_t asm_flag = 0, naparamhl = 0, stackchflag = 0;
    std::uint32_t ret_int_flag = 0, ext_tsk_flag = 0;
    // The frame-release records of the returns into the OS, sized at the procedure end.
    std::vector<std::uint32_t> releases;
    std::uint32_t norecpreg = 0, norecsymp = 0;
    std::uint32_t retlabel = 0, retused = 0;
    std::uint32_t pararec[11] = {};
    OpRec paracode[11];
    std::uint32_t pascalrec = 0, parastacksize = 0;
    // Set while the initial value of an automatic aggregate is written into the code.
    std::uint32_t atvarinit = 0;
};
extern FuncState fs;

// Common-block flags by role.
bool unit_has_banks();
bool char_as_word();
bool is_bank_ptr(std::uint32_t type);

std::uint32_t typesize(std::uint32_t type);
// The register a function returns a value of the type in, as its information records give it
// (C or BC for char, BC, long register 10, CY); -1 for void and kinds without one.
std::int32_t return_register(std::uint32_t type);

std::uint32_t funcgen(std::uint32_t node);
std::uint32_t datagen(std::uint32_t node);
// Writes the variable's initial value as data items (210, or 212 inside code); non-zero on
// a failure the caller reports.
int datainit(std::uint32_t sym, std::uint32_t init);
// Writes a definition with its initialiser: 206, the items, 206 rewritten with the item
// count and the size (the variable's typesize, which the caller has taken).
void define_with_init(std::uint32_t sym, std::uint32_t init, std::uint32_t size);

std::int32_t deflocal(std::uint32_t decls);
void remlocal(std::int32_t change);
void localinit(std::uint32_t sym, std::uint32_t init);
void procend(std::uint32_t sym, const ProcPos& pos, std::uint32_t frame, std::uint32_t params,
             std::uint32_t rvar, std::uint32_t kvar);
std::uint32_t defparam(std::uint32_t plist);

} // namespace q3v::cg
