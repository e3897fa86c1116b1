#include "plugins/compiler/windows/cc_sheet.h"

namespace q3v::ccq3v0p {

int32_t RunCompilerSheet(CompilerPlugin&, QvToolContext*) { return -1; }

} // namespace q3v::ccq3v0p
