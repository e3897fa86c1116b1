// The exported name of the jump optimiser library: its entry.
#include "compiler/optimize/jump/jo.h"

#include "compiler/core/pass_entry.h"
#include "compiler/optimize/jump/jomain.h"

namespace {

q3v::core::CommData commdata;
q3v::core::CommData* comw = nullptr;

} // namespace

extern "C" int jo(q3v::core::CommData* block) {
    return q3v::core::run_pass(block, commdata, comw, [] { q3v::jo::jomain(commdata); });
}
