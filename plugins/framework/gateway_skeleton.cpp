/*
 * Finds the code in the plug-in's table and runs its handler, once context, start-up state and
 * required arguments have been checked.
 */
#include "plugins/framework/gateway_skeleton.h"

namespace q3v::plugin {

int32_t RunGateway(OptionPlugin& plugin, std::span<const GatewayEntry> table, uint32_t code,
                   QvToolContext* ctx, const void* in, void* out) {
    try {
        if (!ctx || (code != QV_GATEWAY_INIT && !plugin.initialised()))
            return -1;
        for (const GatewayEntry& e : table) {
            if (e.code != code)
                continue;
            if ((e.needs_input && !in) || (e.needs_output && !out))
                return -1;
            return (plugin.*e.handler)(ctx, in, out);
        }
        return -1;
    } catch (...) {
        // An exception must not cross the C interface of the exported function.
        return -1;
    }
}

} // namespace q3v::plugin
