// The pass entry of the normal-model code generator: the only name the library exports.
#include "compiler/codegen/normal_model.h"
#include "compiler/codegen/record/symbol_file.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/common_block.h"
#include "compiler/core/pass_entry.h"

namespace {

q3v::cg::NormalModel g_model;
q3v::cg::SymbolFile g_symbols;
q3v::core::CommData commdata;
q3v::core::CommData* comw = nullptr;

} // namespace

extern "C" __attribute__((visibility("default"))) int cg(q3v::core::CommData* block) {
    return q3v::core::run_pass(block, commdata, comw, [] {
        q3v::cg::regvar_blocks_free();
        g_symbols.reset();
        q3v::cg::bind_symbols(&g_symbols);
        q3v::cg::cgmain(g_model, commdata, comw);
    });
}
