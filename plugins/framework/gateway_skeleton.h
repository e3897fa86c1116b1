// The Gateway entry of an option plug-in: a table of the codes it handles with the arguments
// each needs, run under the rules every plug-in keeps (only code 0 before a successful
// start-up; -1 for a code it does not handle, a missing argument or any exception). The
// locale of the process is never changed.
#pragma once

#include "plugins/framework/option_plugin.h"

#include <span>

namespace q3v::plugin {

using GatewayHandler = int32_t (OptionPlugin::*)(QvToolContext*, const void*, void*);

struct GatewayEntry {
    uint32_t code;
    bool needs_input;
    bool needs_output;
    GatewayHandler handler;
};

int32_t RunGateway(OptionPlugin& plugin, std::span<const GatewayEntry> table, uint32_t code,
                   QvToolContext* ctx, const void* in, void* out);

} // namespace q3v::plugin
