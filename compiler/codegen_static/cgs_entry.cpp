// The pass entry of the static-model code generator: the only name the library exports.
#include "compiler/codegen/record/symbol_file.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/core/common_block.h"
#include "compiler/core/pass_entry.h"

namespace {

q3v::cgs::StaticModel g_model;
q3v::cg::SymbolFile g_symbols;
q3v::core::CommData commdata;
q3v::core::CommData* comw = nullptr;

} // namespace

extern "C" __attribute__((visibility("default"))) int cgs(q3v::core::CommData* block) {
    return q3v::core::run_pass(block, commdata, comw, [] {
        g_symbols.reset();
        q3v::cg::bind_symbols(&g_symbols);
        q3v::cg::cgmain(g_model, commdata, comw);
    });
}
