// The compiler's option sheet: its pages over the plug-in's working copy of the current build
// mode's set (or a C source's own set), the pages' shared base and the sheet's apply step.
#pragma once

#include "plugins/compiler/compiler_plugin.h"

#include <cstdint>

namespace q3v::ccq3v0p {

// Code 4's sheet: 1 OK, 0 Cancel, -1 without a window system.
int32_t RunCompilerSheet(CompilerPlugin& plugin, QvToolContext* ctx);

} // namespace q3v::ccq3v0p
