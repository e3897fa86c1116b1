// The static memory model's code generator: no function has a frame; parameters and locals
// live in the register variable DE, the work area, the common area or static storage.
#pragma once

#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/core/pass_records.h"

#include <cstdint>

namespace q3v::cgs {

using cg::ENode;
using cg::OpRec;

// Location codes of the static model.
enum Loc : std::int32_t {
    kNone = -1,
    kAX = 0,
    kBC = 1,
    kDE = 2,
    kHL = 3,
    kCY = 15,
    kX = 16,
    kA = 17,
    kC = 18,
    kB = 19,
    kE = 20,
    kD = 21,
    kL = 22,
    kH = 23,
    kCommon0 = 32, // common-area bytes 0-15 (42-47 the __flashf area)
    kFlash0 = 42,
    kWork0 = 80, // work-area bytes 0-7
};

// State of the function being generated, cleared by funcgen.
struct StaticFunc {
    core::SymRec curfunc;
    std::uint32_t func_sym = 0, cur_qual = 0;
    std::uint32_t asm_flag = 0, deuseflag = 0, initcodeflag = 0, ext_tsk_flag = 0, kvar = 0;
    std::uint32_t smext_reg_retf = 0, smext_noparamf = 0, smext_1staf = 0, smext_1staxf = 0;
    std::uint32_t smext_bcfreef = 1, smext_hlfreef = 1;
    std::uint32_t retlabel = 0, retused = 0, commonuseflag = 0;
    std::uint32_t pararec[11] = {};
    OpRec paracode[11];
    // Automatic variables of the current block made static (108 at 65535).
    std::uint32_t block_static = 0;
};
extern StaticFunc sf;

class StaticModel final : public cg::Model {
  public:
    void codegen(std::uint32_t first_node) override;
    std::uint32_t cemit(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                        std::uint32_t op3) override;
    void cg_cexp(std::uint32_t node, int sense, std::uint32_t label) override;
    int cg_st(std::uint32_t node, std::uint32_t retsym, int caseflag) override;
    void cg_ret(std::uint32_t node) override;
    void cg_cregload(std::uint32_t reg, ENode* node) override;
    void cg_bload(ENode* node) override;
    void claim_reg(std::uint32_t reg, ENode* node, bool byte) override;
    std::uint32_t typesize(std::uint32_t type) override;
};

// The emitter core behind cemit5 and the other shared emitters.
std::uint32_t emit(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                   std::uint32_t op3);

// Options of the block by role.
std::uint32_t sm_size();  // -SM size, 0-16
std::uint32_t zm_level(); // -ZM: 0 not given, 1 or 2
bool zd_given();          // -ZD
std::uint32_t typesize(std::uint32_t type);

std::uint32_t funcgen(std::uint32_t node);
// The value of a return statement (the expression at a $12 position).
void cg_ret_tree(std::uint32_t pos);
// The flag bits of the registers that carry the function's result (none for a bit or void).
std::uint32_t result_flags();
std::uint32_t datadecl(std::uint32_t node);
void procend(std::uint32_t sym, const cg::ProcPos& pos, std::uint32_t kvar);
std::uint32_t get_strlabel(std::uint32_t length, std::uint32_t text);
// Empties the string pool (each unit).
void strpool_reset();
// A later part's entry: internal check, message 101.
void not_implemented(const char* module, const char* what);

// Parameter and block-variable placement.
void paramalloc(std::uint32_t plist);
void mxparamalloc(std::uint32_t plist);
void flashparamalloc(std::uint32_t plist);
std::int32_t deflocal(std::uint32_t list);
std::int32_t flashlocal(std::uint32_t list);
void remlocal(std::int32_t change);
// The parameter-save codes: stored into the work area (b byte and w word parameters among
// the first three, f free bytes at its top, s the -SM size; the -SM rules only with the
// common area in use), or into the common area.
std::uint32_t save_code_work(std::uint32_t b, std::uint32_t w, std::uint32_t f, std::uint32_t s,
                             bool common);
std::uint32_t save_code_common(std::uint32_t b, std::uint32_t w, std::uint32_t s);

} // namespace q3v::cgs
