// The exported names of the output pass library: its entry, the closer of the streams it
// leaves open, and the flag the driver's interrupt handler waits on.
#include "compiler/output/lo.h"

#include "compiler/core/pass_entry.h"
#include "compiler/output/lomain.h"

namespace {

q3v::core::CommData commdata;
q3v::core::CommData* comw = nullptr;

} // namespace

extern "C" {

volatile std::uint32_t lofileflag = 0;

int lo(q3v::core::CommData* block) {
    return q3v::core::run_pass(block, commdata, comw,
                               [] { q3v::lo::lomain(commdata, comw, lofileflag); });
}

int lofclose(std::FILE* stream) {
    return std::fclose(stream);
}
}
