// The exported name of the peephole pass library: its entry.
#include "compiler/optimize/po.h"

#include "compiler/core/pass_entry.h"
#include "compiler/optimize/optmain.h"

namespace {

q3v::core::CommData commdata;
q3v::core::CommData* comw = nullptr;

} // namespace

extern "C" int po(q3v::core::CommData* block) {
    return q3v::core::run_pass(block, commdata, comw, [] { q3v::po::pomain(commdata); });
}
