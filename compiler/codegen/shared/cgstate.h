// State and entries that both code generators share: the generator's globals that the
// emitter and the register layer read, the model interface, and the emitter's buffers.
#pragma once

#include "compiler/codegen/record/oprec.h"
#include "compiler/codegen/record/symbols.h"
#include "compiler/core/common_block.h"

#include <cstdint>
#include <vector>

namespace q3v::cg {

// The expression node as the code generator rewrites it (eleven words, Part of $12).
struct ENode {
    std::uint32_t w[11] = {};
    std::uint32_t kind() const { return w[0]; }
    std::uint32_t& reg() { return w[8]; }
};
inline constexpr std::uint32_t kNodeWords = 11;
// Operand kinds that hold a register in word 8.
inline bool holds_reg(std::uint32_t kind) {
    return kind == 1000 || kind == 1001 || kind == 1002 || kind == 1011 || kind == 1013 ||
           kind == 1014;
}

// What the shared code needs of a memory model; each generator implements it and hands it
// to cgmain. The shared code names no function of either generator.
class Model {
  public:
    virtual ~Model() = default;
    virtual void codegen(std::uint32_t first_node) = 0;
    // The emitter core: normalises, stamps the flags, queues or writes the record.
    virtual std::uint32_t cemit(std::uint8_t op, std::uint8_t mode, std::uint32_t op1,
                                std::uint32_t op2, std::uint32_t op3) = 0;
    virtual void cg_cexp(std::uint32_t node, int sense, std::uint32_t label) = 0;
    // A statement list; 1 when control cannot leave its end.
    virtual int cg_st(std::uint32_t node, std::uint32_t retsym, int caseflag) = 0;
    virtual void cg_ret(std::uint32_t node) = 0;
    virtual void cg_cregload(std::uint32_t reg, ENode* node) = 0;
    virtual void cg_bload(ENode* node) = 0;
    // Claims a register (a byte when `byte`) for the node, keeping the value the node holds
    // now; a model without a register tracker claims nothing.
    virtual void claim_reg(std::uint32_t reg, ENode* node, bool byte);
    // The size of a type, fixing structure layouts on first use.
    virtual std::uint32_t typesize(std::uint32_t type);
};

// The generator's globals (cleared by the function generator at each function start).
extern std::uint32_t FLocal, ParamSize, func_type;
extern std::uint32_t aryoptflag, t_questflag, hluseflag, rt67rvarf, bitretflag, noepilogueflag;
// The C source position of the code being generated, for messages and internal checks.
extern std::uint32_t cg_fileidx;
extern int cg_lineno;

// The emitter's state.
extern OpRec curop, tmpop;
extern OpRec winop[8];
extern std::uint32_t winpos[8];
// Held-back records; the queue grows as needed (pendnum is its size).
extern std::vector<OpRec> pendop;
extern std::uint32_t oprbufmode, shortok, peepholeopt, atvaraccessf;
// The record files $30 and $31 (slots), -1 while not open.
extern int oprfile, infofile;

void bind_model(Model* model);
Model& model();
// The symbol and type facts the back end reads; null reads as "no symbol".
void bind_symbols(const SymbolSource* symbols);
const SymbolDecl* symbol_at(std::uint32_t pos);
const SymbolDecl* type_at(std::uint32_t pos);
// Symbol or type records were rewritten.
void symbols_changed();

// The pass main: messages, CGQ3OPTF, the emitter reset, then the unit's records ($11 kept,
// $12 deleted) through the model's codegen. `block`/`comw` are the pass's block and the
// driver's, published when the temporary-file flags change.
void cgmain(Model& model, core::CommData& block, core::CommData* comw);
// The driver's block while the pass runs (null in tests), for publishing file flags.
extern core::CommData* cg_comw;
// Its first steps alone: binds the model, reads CGQ3OPTF, resets the emitter.
void cg_setup(Model& model);
// Temporary-file flags of the record files: tmp_flags ($12), tmp_flags2 ($30, $31).
inline constexpr std::uint16_t kTmpNodeFile = 0x0004;
inline constexpr std::uint16_t kTmpInstrFile = 0x0002;
inline constexpr std::uint16_t kTmpInfoFile = 0x0004;
// peepholeopt from the value of CGQ3OPTF (null: not set): 0 when it holds N or n.
std::uint32_t peephole_from_env(const char* value);

// Emitters (the core is the model's).
std::uint32_t cemit5(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                     std::uint32_t op3);
std::uint32_t cemit4(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2);
std::uint32_t cemit3(std::uint8_t op, std::uint8_t mode, std::uint32_t op1);
std::uint32_t cemit2(std::uint8_t op, std::uint8_t mode);
std::uint32_t cemitc(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                     std::uint32_t op3);
std::uint32_t cemitf(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                     std::uint32_t op3);
std::uint32_t cg_jmp(std::uint32_t label);
std::uint32_t cg_jf(std::uint32_t label);
std::uint32_t cg_jt(std::uint32_t label);
std::uint32_t cmodify(std::uint32_t pos, std::uint8_t op, std::uint8_t mode, std::uint32_t op1,
                      std::uint32_t op2, std::uint32_t op3);
// The end of a model's emitter: in direct mode the queue is written ahead of `rec`, each
// through `put` (which writes curop and returns its position); in queue mode `rec` waits.
// shortok is left as it was on entry.
std::uint32_t emit_or_queue(const OpRec& rec, std::uint32_t entry_shortok, std::uint32_t (*put)());
void oprinit();
// The queued records written (outside a queuing stretch): the value they make is being used.
void oprflush(std::uint32_t (*put)());
void oprmode(std::uint32_t mode);
// The window moves one place: slot 0 becomes free for the newest record.
void shiftbuf();
void putbuf0();
void putbuf1();
void putbuf2();
void putbuf3();

// Internal checks of the code generator: "[ module<line> text] " with the C source line,
// then message 101 (emitter and others) or 104 (register tracker).
void cg_check(const char* module, const char* text, int message = 101);

} // namespace q3v::cg
