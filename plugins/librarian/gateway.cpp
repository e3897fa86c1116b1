// lbq3v0p: the librarian's option plug-in, on the converters' table of codes.
#include "plugins/framework/converter_plugin.h"
#include "plugins/librarian/librarian_plugin.h"
#include "plugins/librarian/plugin_values.h"
#include "plugins/librarian/windows/lb_sheet.h"

namespace {

q3v::lbq3v0p::LibrarianPlugin& Plugin() {
    static q3v::lbq3v0p::LibrarianPlugin plugin(q3v::lbq3v0p::LibrarianValues());
    static const bool with_sheet = (plugin.SetSheetRunner(&q3v::lbq3v0p::RunLibrarianSheet), true);
    (void)with_sheet;
    return plugin;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t Gateway(uint32_t code, QvToolContext* ctx,
                                                                  const void* in, void* out) {
    return q3v::plugin::RunGateway(Plugin(), q3v::plugin::ConverterGatewayCodes(), code, ctx, in,
                                   out);
}

extern "C" __attribute__((visibility("default"))) int32_t GatewayAbiVersion(void) {
    return QV_GATEWAY_ABI;
}
