// The exported names of the cross-reference pass library: its entry, the stream closer for
// the driver's clean-up and the in-file-operation flag.
#include "compiler/optimize/xref/xo.h"

#include "compiler/core/pass_entry.h"
#include "compiler/optimize/xref/xref.h"

namespace {

q3v::core::CommData commdata;
q3v::core::CommData* comw = nullptr;

} // namespace

extern "C" {

volatile std::uint32_t xofileflag = 0;

int xo(q3v::core::CommData* block) {
    return q3v::core::run_pass(block, commdata, comw,
                               [] { q3v::xo::xomain(commdata, comw, xofileflag); });
}

int xofclose(std::FILE* stream) {
    return std::fclose(stream);
}
}
