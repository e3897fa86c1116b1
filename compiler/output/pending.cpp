// Outputs of the pass that are not written yet. Each stands here until its own files
// define it; remove the stand-in then.
#include "compiler/output/steps.h"

namespace q3v::lo {} // namespace q3v::lo
