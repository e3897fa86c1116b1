// lkq3v0p: the linker's option plug-in. The codes it answers and their arguments.
#include "plugins/framework/gateway_skeleton.h"
#include "plugins/linker/linker_plugin.h"
#include "plugins/linker/plugin_values.h"
#include "plugins/linker/windows/lk_sheet.h"

namespace {

using q3v::lkq3v0p::LinkerPlugin;
using q3v::plugin::GatewayEntry;
using q3v::plugin::OptionPlugin;
using q3v::plugin::Own;

// A pointer to a member of LinkerPlugin does not convert to one of its base class, so those rows
// go through Own, while inherited methods are named directly. MakeBuildRule and GetOutputName copy
// into `out` without testing it, and both rows have the second flag set. GetExtraOutputFiles tests
// `in` itself, and its first flag is false.
const GatewayEntry kCodes[] = {
    {QV_GATEWAY_INIT, false, false, Own<&LinkerPlugin::Init>()},
    {QV_GATEWAY_TERMINATE, false, false, &OptionPlugin::Terminate},
    {QV_GET_TOOL_INFO, false, true, &OptionPlugin::GetToolInfo},
    {QV_MAKE_MENU_ENTRIES, false, true, &OptionPlugin::MakeMenuEntries},
    {QV_RUN_OPTION_DIALOG, false, false, Own<&LinkerPlugin::RunOptionDialog>()},
    {QV_MAKE_BUILD_RULE, true, true, Own<&LinkerPlugin::MakeBuildRule>()},
    {QV_SCAN_INCLUDE_FILES, false, false, Own<&LinkerPlugin::ScanIncludeFiles>()},
    {QV_SAVE_OPTIONS, false, false, &OptionPlugin::SaveOptions},
    {QV_GET_OUTPUT_NAME, false, true, Own<&LinkerPlugin::GetOutputName>()},
    {QV_MAKE_TOOL_MACRO, false, true, Own<&LinkerPlugin::MakeToolMacro>()},
    {QV_GET_EXTRA_OUTPUTS, false, true, Own<&LinkerPlugin::GetExtraOutputFiles>()},
    {QV_HAS_FILE_OPTIONS, false, false, Own<&LinkerPlugin::HasFileOptions>()},
    {QV_ADD_RELATED_FILE, true, false, Own<&LinkerPlugin::AddRelatedFile>()},
    {QV_REMOVE_RELATED_FILE, true, false, Own<&LinkerPlugin::RemoveRelatedFile>()},
    {QV_GET_FILE_REPORTS, false, true, Own<&LinkerPlugin::ListRelatedFiles>()},
    {QV_ADD_BUILD_MODE, true, false, &OptionPlugin::AddBuildMode},
    {QV_DELETE_BUILD_MODE, true, false, &OptionPlugin::DeleteBuildMode},
    {QV_GET_BUILD_MODE_LIST, false, true, &OptionPlugin::GetBuildModeList},
    {QV_GET_CURRENT_BUILD_MODE, false, true, &OptionPlugin::GetCurrentBuildMode},
    {QV_SET_CURRENT_BUILD_MODE, true, false, Own<&LinkerPlugin::SetCurrentBuildMode>()},
};

// Supplies the linker's values and the function that shows its sheet. Without a sheet runner
// RunOptionDialog would answer -1.
LinkerPlugin& Plugin() {
    return q3v::plugin::LibraryPlugin<LinkerPlugin>(&q3v::lkq3v0p::LinkerValues,
                                                    &q3v::lkq3v0p::RunLinkerSheet);
}

} // namespace

// Joins the exported entry points to the plug-in and the table. It stands after the unnamed
// namespace because it needs both names from it.
Q3V_PLUGIN_EXPORTS(Plugin(), kCodes)
