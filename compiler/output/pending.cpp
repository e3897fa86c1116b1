// Outputs of the pass that are not written yet. Each stands here until its own files
// define it; remove the stand-in then.
#include "compiler/core/messages.h"
#include "compiler/output/steps.h"

namespace q3v::lo {

// The error lists start by closing the message system, so the collected messages are
// complete; until the lists are written that is all there is to do.
void err_main(core::CommData&) {
    core::msgshut();
}

} // namespace q3v::lo
