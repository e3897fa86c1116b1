// lcnvq3v0p: the list converter's option plug-in, on the converters' table of codes.
#include "plugins/framework/converter_plugin.h"
#include "plugins/listconv/listconv_plugin.h"
#include "plugins/listconv/plugin_values.h"
#include "plugins/listconv/windows/lc_sheet.h"

namespace {

q3v::lcnvq3v0p::ListConverterPlugin& Plugin() {
    namespace own = q3v::lcnvq3v0p;
    return q3v::plugin::LibraryPlugin<own::ListConverterPlugin>(&own::ListConverterValues,
                                                                &own::RunListConverterSheet);
}

} // namespace

Q3V_PLUGIN_EXPORTS(Plugin(), q3v::plugin::ConverterGatewayCodes())
