// lcnvq3v0p: the list converter's option plug-in, on the converters' table of codes.
#include "plugins/framework/converter_plugin.h"
#include "plugins/listconv/listconv_plugin.h"
#include "plugins/listconv/plugin_values.h"
#include "plugins/listconv/windows/lc_sheet.h"

namespace {

q3v::lcnvq3v0p::ListConverterPlugin& Plugin() {
    static q3v::lcnvq3v0p::ListConverterPlugin plugin(q3v::lcnvq3v0p::ListConverterValues());
    static const bool with_sheet =
        (plugin.SetSheetRunner(&q3v::lcnvq3v0p::RunListConverterSheet), true);
    (void)with_sheet;
    return plugin;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t Gateway(uint32_t code,
                                                                   QvToolContext* ctx,
                                                                   const void* in, void* out) {
    return q3v::plugin::RunGateway(Plugin(), q3v::plugin::ConverterGatewayCodes(), code, ctx, in,
                                   out);
}

extern "C" __attribute__((visibility("default"))) int32_t GatewayAbiVersion(void) {
    return QV_GATEWAY_ABI;
}
