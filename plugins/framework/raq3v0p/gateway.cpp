// raq3v0p: the assembler's option plug-in, on the source tools' table of codes.
#include "plugins/framework/gateway_skeleton.h"
#include "plugins/framework/raq3v0p/assembler_plugin.h"
#include "plugins/framework/raq3v0p/plugin_values.h"
#include "plugins/framework/windows/asm_sheet.h"

namespace {

q3v::raq3v0p::AssemblerPlugin& Plugin() {
    namespace ra = q3v::raq3v0p;
    return q3v::plugin::LibraryPlugin<ra::AssemblerPlugin>(&ra::AssemblerValues,
                                                           &ra::RunAssemblerSheet);
}

} // namespace

Q3V_PLUGIN_EXPORTS(Plugin(), q3v::plugin::SourceToolGatewayCodes<q3v::raq3v0p::AssemblerPlugin>())
