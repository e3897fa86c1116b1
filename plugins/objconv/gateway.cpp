// ocq3v0p: the object converter's option plug-in, on the converters' table of codes.
#include "plugins/framework/converter_plugin.h"
#include "plugins/objconv/objconv_plugin.h"
#include "plugins/objconv/plugin_values.h"
#include "plugins/objconv/windows/oc_sheet.h"

namespace {

q3v::ocq3v0p::ObjectConverterPlugin& Plugin() {
    namespace own = q3v::ocq3v0p;
    return q3v::plugin::LibraryPlugin<own::ObjectConverterPlugin>(&own::ObjectConverterValues,
                                                                  &own::RunObjectConverterSheet);
}

} // namespace

Q3V_PLUGIN_EXPORTS(Plugin(), q3v::plugin::ConverterGatewayCodes())
