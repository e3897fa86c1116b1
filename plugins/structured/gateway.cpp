// stq3v0p: the structured assembler's option plug-in, on the source tools' table of codes.
#include "plugins/framework/gateway_skeleton.h"
#include "plugins/structured/plugin_values.h"
#include "plugins/structured/st_plugin.h"
#include "plugins/structured/windows/st_sheet.h"

namespace {

q3v::stq3v0p::StPlugin& Plugin() {
    namespace st = q3v::stq3v0p;
    return q3v::plugin::LibraryPlugin<st::StPlugin>(&st::StValues, &st::RunStSheet);
}

} // namespace

Q3V_PLUGIN_EXPORTS(Plugin(), q3v::plugin::SourceToolGatewayCodes<q3v::stq3v0p::StPlugin>())
