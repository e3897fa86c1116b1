// Register variables and the pseudo-register areas.
#include "compiler/codegen/tracker.h"

#include "compiler/codegen/tracker_internal.h"

namespace q3v::cg {

std::uint8_t kregflag[16] = {}, nrargflag[4] = {}, nratflag[8] = {};

} // namespace q3v::cg
