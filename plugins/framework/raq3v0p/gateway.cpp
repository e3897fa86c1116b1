// raq3v0p: the assembler's option plug-in. The codes it answers and their arguments.
#include "plugins/framework/gateway_skeleton.h"
#include "plugins/framework/raq3v0p/assembler_plugin.h"
#include "plugins/framework/raq3v0p/plugin_values.h"
#include "plugins/framework/windows/asm_sheet.h"

namespace {

using q3v::plugin::GatewayHandler;
using q3v::plugin::OptionPlugin;
using q3v::raq3v0p::AssemblerPlugin;
namespace ra = q3v::raq3v0p;

template <int32_t (AssemblerPlugin::*F)(QvToolContext*, const void*, void*)>
constexpr GatewayHandler Own() {
    return static_cast<GatewayHandler>(F);
}


const q3v::plugin::GatewayEntry kCodes[] = {
    {QV_GATEWAY_INIT, false, false, &OptionPlugin::Init},
    {QV_GATEWAY_TERMINATE, false, false, &OptionPlugin::Terminate},
    {QV_GET_TOOL_INFO, false, true, &OptionPlugin::GetToolInfo},
    {QV_MAKE_MENU_ENTRIES, false, true, &OptionPlugin::MakeMenuEntries},
    {QV_RUN_OPTION_DIALOG, false, false, Own<&AssemblerPlugin::RunOptionDialog>()},
    {QV_MAKE_BUILD_RULE, true, true, Own<&AssemblerPlugin::MakeBuildRule>()},
    {QV_SCAN_INCLUDE_FILES, true, true, Own<&AssemblerPlugin::ScanIncludeFiles>()},
    {QV_SAVE_OPTIONS, false, false, &OptionPlugin::SaveOptions},
    {QV_GET_OUTPUT_NAME, false, true, Own<&AssemblerPlugin::GetOutputName>()},
    {QV_MAKE_TOOL_MACRO, false, true, Own<&AssemblerPlugin::MakeToolMacro>()},
    {QV_GET_EXTRA_OUTPUTS, false, true, Own<&AssemblerPlugin::GetExtraOutputFiles>()},
    {QV_HAS_FILE_OPTIONS, true, false, &OptionPlugin::HasFileOptions},
    {QV_DELETE_FILE_OPTIONS, true, false, &OptionPlugin::DeleteFileOptions},
    {QV_ADD_BUILD_MODE, true, false, &OptionPlugin::AddBuildMode},
    {QV_DELETE_BUILD_MODE, true, false, &OptionPlugin::DeleteBuildMode},
    {QV_GET_BUILD_MODE_LIST, false, true, &OptionPlugin::GetBuildModeList},
    {QV_GET_CURRENT_BUILD_MODE, false, true, &OptionPlugin::GetCurrentBuildMode},
    {QV_SET_CURRENT_BUILD_MODE, true, false, &OptionPlugin::SetCurrentBuildMode},
    {QV_GET_FILE_INCLUDE_PATHS, false, true, &OptionPlugin::GetFileIncludePaths},
};

AssemblerPlugin& Plugin() {
    static AssemblerPlugin plugin(ra::AssemblerValues());
    static const bool with_sheet = (plugin.SetSheetRunner(&ra::RunAssemblerSheet), true);
    (void)with_sheet;
    return plugin;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t Gateway(uint32_t code,
                                                                   QvToolContext* ctx,
                                                                   const void* in, void* out) {
    return q3v::plugin::RunGateway(Plugin(), kCodes, code, ctx, in, out);
}

extern "C" __attribute__((visibility("default"))) int32_t GatewayAbiVersion(void) {
    return QV_GATEWAY_ABI;
}
