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

// A handler of a plug-in's own class in a table of codes.
template <auto F> constexpr GatewayHandler Own() {
    return static_cast<GatewayHandler>(F);
}

// The one plug-in object of a library: built from its values on first use, with its sheet.
template <class Plugin>
Plugin& LibraryPlugin(const PluginSpec& (*values)(), typename Plugin::SheetRunner sheet) {
    static Plugin plugin(values());
    static const bool with_sheet = (plugin.SetSheetRunner(sheet), true);
    (void)with_sheet;
    return plugin;
}

// The codes the plug-ins of the source tools that keep options per source answer (the
// assembler, the structured assembler): 0-4, 6-12 and 17-23.
template <class Plugin> std::span<const GatewayEntry> SourceToolGatewayCodes() {
    static const GatewayEntry codes[] = {
        {QV_GATEWAY_INIT, false, false, &OptionPlugin::Init},
        {QV_GATEWAY_TERMINATE, false, false, &OptionPlugin::Terminate},
        {QV_GET_TOOL_INFO, false, true, &OptionPlugin::GetToolInfo},
        {QV_MAKE_MENU_ENTRIES, false, true, &OptionPlugin::MakeMenuEntries},
        {QV_RUN_OPTION_DIALOG, false, false, Own<&Plugin::RunOptionDialog>()},
        {QV_MAKE_BUILD_RULE, true, true, Own<&Plugin::MakeBuildRule>()},
        {QV_SCAN_INCLUDE_FILES, true, true, Own<&Plugin::ScanIncludeFiles>()},
        {QV_SAVE_OPTIONS, false, false, &OptionPlugin::SaveOptions},
        {QV_GET_OUTPUT_NAME, false, true, Own<&Plugin::GetOutputName>()},
        {QV_MAKE_TOOL_MACRO, false, true, Own<&Plugin::MakeToolMacro>()},
        {QV_GET_EXTRA_OUTPUTS, false, true, Own<&Plugin::GetExtraOutputFiles>()},
        {QV_HAS_FILE_OPTIONS, true, false, &OptionPlugin::HasFileOptions},
        {QV_DELETE_FILE_OPTIONS, true, false, &OptionPlugin::DeleteFileOptions},
        {QV_ADD_BUILD_MODE, true, false, &OptionPlugin::AddBuildMode},
        {QV_DELETE_BUILD_MODE, true, false, &OptionPlugin::DeleteBuildMode},
        {QV_GET_BUILD_MODE_LIST, false, true, &OptionPlugin::GetBuildModeList},
        {QV_GET_CURRENT_BUILD_MODE, false, true, &OptionPlugin::GetCurrentBuildMode},
        {QV_SET_CURRENT_BUILD_MODE, true, false, &OptionPlugin::SetCurrentBuildMode},
        {QV_GET_FILE_INCLUDE_PATHS, false, true, &OptionPlugin::GetFileIncludePaths},
    };
    return codes;
}

} // namespace q3v::plugin

// The interface version a plug-in's library was built for, exported beside its gateway.
#define Q3V_PLUGIN_ABI_VERSION_EXPORT()                                                            \
    extern "C" __attribute__((visibility("default"))) int32_t GatewayAbiVersion(void) {            \
        return QV_GATEWAY_ABI;                                                                     \
    }

// The two functions a plug-in's library exports: the gateway, which runs `TABLE` for
// `PLUGIN` (expressions), and the interface version.
#define Q3V_PLUGIN_EXPORTS(PLUGIN, TABLE)                                                          \
    extern "C" __attribute__((visibility("default"))) int32_t Gateway(                             \
        uint32_t code, QvToolContext* ctx, const void* in, void* out) {                            \
        return q3v::plugin::RunGateway(PLUGIN, TABLE, code, ctx, in, out);                         \
    }                                                                                              \
    Q3V_PLUGIN_ABI_VERSION_EXPORT()
