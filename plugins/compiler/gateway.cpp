// ccq3v0p: the C compiler's option plug-in. The codes it answers and their arguments.
#include "plugins/compiler/compiler_plugin.h"
#include "plugins/compiler/plugin_values.h"
#include "plugins/compiler/windows/cc_sheet.h"
#include "plugins/framework/gateway_skeleton.h"

namespace {

using q3v::ccq3v0p::CompilerPlugin;
using q3v::plugin::GatewayEntry;
using q3v::plugin::OptionPlugin;
using q3v::plugin::Own;

// Code 4 shows the option sheet.
const GatewayEntry kCodes[] = {
    {QV_GATEWAY_INIT, false, false, Own<&CompilerPlugin::Init>()},
    {QV_GATEWAY_TERMINATE, false, false, &OptionPlugin::Terminate},
    {QV_GET_TOOL_INFO, false, true, &OptionPlugin::GetToolInfo},
    {QV_MAKE_MENU_ENTRIES, false, true, &OptionPlugin::MakeMenuEntries},
    {QV_RUN_OPTION_DIALOG, false, false, Own<&CompilerPlugin::RunOptionDialog>()},
    {QV_MAKE_BUILD_RULE, true, true, Own<&CompilerPlugin::MakeBuildRule>()},
    {QV_SCAN_INCLUDE_FILES, true, true, Own<&CompilerPlugin::ScanIncludeFiles>()},
    {QV_SAVE_OPTIONS, false, false, &OptionPlugin::SaveOptions},
    {QV_GET_OUTPUT_NAME, false, true, Own<&CompilerPlugin::GetOutputName>()},
    {QV_MAKE_TOOL_MACRO, false, true, Own<&CompilerPlugin::MakeToolMacro>()},
    {QV_HAS_FILE_OPTIONS, true, false, &OptionPlugin::HasFileOptions},
    {QV_GET_EXTRA_OUTPUTS, false, true, Own<&CompilerPlugin::GetExtraOutputFiles>()},
    {QV_ADD_RELATED_FILE, true, false, Own<&CompilerPlugin::AcceptProjectFile>()},
    {QV_REMOVE_RELATED_FILE, true, false, Own<&CompilerPlugin::ReleaseProjectFile>()},
    {QV_GET_FILE_REPORTS, false, true, Own<&CompilerPlugin::GetAddedProjectFiles>()},
    {QV_DELETE_FILE_OPTIONS, true, false, &OptionPlugin::DeleteFileOptions},
    {QV_ADD_BUILD_MODE, true, false, &OptionPlugin::AddBuildMode},
    {QV_DELETE_BUILD_MODE, true, false, &OptionPlugin::DeleteBuildMode},
    {QV_GET_BUILD_MODE_LIST, false, true, &OptionPlugin::GetBuildModeList},
    {QV_GET_CURRENT_BUILD_MODE, false, true, &OptionPlugin::GetCurrentBuildMode},
    {QV_SET_CURRENT_BUILD_MODE, true, false, &OptionPlugin::SetCurrentBuildMode},
    {QV_GET_FILE_INCLUDE_PATHS, false, true, Own<&CompilerPlugin::GetFileIncludePaths>()},
};

// Gateway calls this once to forget the walk and again to run the command, and relies on both
// calls reaching the same object. The values and the sheet runner are handed over as functions;
// the runner is what code 4 uses to show the sheet.
CompilerPlugin& Plugin() {
    return q3v::plugin::LibraryPlugin<CompilerPlugin>(&q3v::ccq3v0p::CompilerValues,
                                                      &q3v::ccq3v0p::RunCompilerSheet);
}

} // namespace

// The compiler's gateway forgets its object walk before every code that does not keep it.
extern "C" __attribute__((visibility("default"))) int32_t Gateway(uint32_t code, QvToolContext* ctx,
                                                                   const void* in, void* out) {
    // This comes before the dispatch, so the walk is gone even when the command then fails or the
    // code is not in the table. Keeping it across code 12 matters for large projects: with 100 C
    // sources, 100 requests that each walked the project would derive 10,000 rules, where one kept
    // walk derives 100.
    if (!CompilerPlugin::KeepsObjectWalk(code))
        Plugin().ForgetObjectWalk();
    // A command of this plugin must be listed in kCodes to be reached here; adding a method to
    // CompilerPlugin is not enough.
    return q3v::plugin::RunGateway(Plugin(), kCodes, code, ctx, in, out);
}

// Stands outside the unnamed namespace, where anything it defines would get internal linkage and
// could not be seen from outside the library.
Q3V_PLUGIN_ABI_VERSION_EXPORT()
