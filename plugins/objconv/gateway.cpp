// ocq3v0p: the object converter's option plug-in, on the converters' table of codes.
#include "plugins/framework/converter_plugin.h"
#include "plugins/objconv/objconv_plugin.h"
#include "plugins/objconv/plugin_values.h"
#include "plugins/objconv/windows/oc_sheet.h"

namespace {

q3v::ocq3v0p::ObjectConverterPlugin& Plugin() {
    static q3v::ocq3v0p::ObjectConverterPlugin plugin(q3v::ocq3v0p::ObjectConverterValues());
    static const bool with_sheet =
        (plugin.SetSheetRunner(&q3v::ocq3v0p::RunObjectConverterSheet), true);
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
