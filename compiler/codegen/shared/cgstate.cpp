/*
 * Holds the globals shared by the emitter and the register layer, and runs the code generation
 * pass. A model must be bound before model() is used, which cgmain does through cg_setup. It then
 * opens the symbol and node files, hands the first node to the model, closes the files and
 * publishes the changed flags.
 */
#include "compiler/codegen/shared/cgstate.h"

#include "compiler/codegen/record/symbol_file.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"

#include <cstdio>
#include <cstdlib>

namespace q3v::cg {

std::uint32_t FLocal = 0, ParamSize = 0, func_type = 0;
std::uint32_t aryoptflag = 0, t_questflag = 0, hluseflag = 0, rt67rvarf = 0, bitretflag = 0,
              noepilogueflag = 0;
std::uint32_t cg_fileidx = 0;
int cg_lineno = 0;

OpRec curop, tmpop;
OpRec winop[8];
std::uint32_t winpos[8] = {};
std::vector<OpRec> pendop;
std::uint32_t oprbufmode = 0, shortok = 1, peepholeopt = 1, atvaraccessf = 0;
int oprfile = -1, infofile = -1;
core::CommData* cg_comw = nullptr;

namespace {

Model* g_model = nullptr;
const SymbolSource* g_symbols = nullptr;

} // namespace

void bind_model(Model* m) {
    g_model = m;
}

// Aborts with an internal error when no model is bound, so callers need no null check.
Model& model() {
    if (g_model == nullptr) core::internal_abort("cg_main", cg_lineno, "no code generator");
    return *g_model;
}

void bind_symbols(const SymbolSource* symbols) {
    g_symbols = symbols;
}

// Position 0 means no symbol; it gives null, as does an unbound source.
const SymbolDecl* symbol_at(std::uint32_t pos) {
    return g_symbols != nullptr && pos != 0 ? g_symbols->symbol_at(pos) : nullptr;
}

const SymbolDecl* type_at(std::uint32_t pos) {
    return g_symbols != nullptr && pos != 0 ? g_symbols->type_at(pos) : nullptr;
}

// One N anywhere is enough: "ON" gives 0 too.
std::uint32_t peephole_from_env(const char* value) {
    if (value == nullptr) return 1;
    for (const char* p = value; *p; ++p)
        if (*p == 'N' || *p == 'n') return 0;
    return 1;
}

// Covers scalar sizes only; a model that lays out structures overrides it.
std::uint32_t Model::typesize(std::uint32_t type) {
    return scalar_type_size(type);
}

void Model::claim_reg(std::uint32_t, ENode*, bool) {}

void symbols_changed() {
    if (g_symbols != nullptr) g_symbols->changed();
}

void cg_setup(Model& m) {
    bind_model(&m);
    peepholeopt = peephole_from_env(std::getenv("CGQ3OPTF"));
    oprinit();
}

void cgmain(Model& m, core::CommData& b, core::CommData* comw) {
    core::msginit();
    if (b.verbose) {
        std::printf("Phase:code generator\n");
        std::fflush(stdout);
    }
    cg_setup(m);
    cg_comw = comw;
    const int vmsym = core::vopen("$11");
    const int vmnode = core::vopen("$12");
    core::setvmsym(vmsym);
    core::setvmnode(vmnode);
    // The symbol file has just been opened, so the source is told before any code is generated.
    symbols_changed();
    std::uint8_t root[core::kRootWordSize] = {};
    core::vget(vmnode, core::kRootWordPos, root, sizeof root);
    const std::uint32_t first = core::load_le(root, sizeof root);
    // A first node of 0 is an empty unit: no code is generated, but the files are still closed and
    // the flags published.
    if (first != 0) m.codegen(first);
    core::vclose(vmsym, 1);
    core::vclose(vmnode, 0);
    // The flag is cleared once $12 is deleted, and must be before publish_block passes the block
    // on.
    b.tmp_flags &= static_cast<std::uint16_t>(~kTmpNodeFile);
    core::publish_block(b, comw);
    core::setvmnode(-1);
    core::msgshut();
}

void cg_check(const char* module, const char* text, int message) {
    std::printf("[ %s<%d> %s] ", module, cg_lineno, text);
    std::fflush(stdout);
    core::error(message, cg_fileidx, cg_lineno);
}

} // namespace q3v::cg
