// raq3v0p: the assembler's option plug-in. The codes it answers and their arguments.
#include "plugins/framework/gateway_skeleton.h"
#include "plugins/framework/raq3v0p/assembler_schema.h"
#include "plugins/framework/raq3v0p/res/strings.h"

namespace {

using q3v::plugin::OptionPlugin;
namespace ra = q3v::raq3v0p;

const q3v::plugin::PluginSpec kSpec{
    "raq3v0p",
    ra::Strings(),
    ra::kStrToolPrefix,
    ra::kStrSectionBase,
    ".RA",
    ra::kStrMenuText,
    ra::kStrMenuStatus,
    3,    // the Tool menu
    1000, // the command of the entry
    1,    // a build tool
    0,    // translates each source
    1,    // makefile group
    0,    // not the goal producer
    "asm",
    0x520,
    ra::kMsgToolMissing,
    &ra::AssemblerSchema(),
    false, // the tool is looked for in the tool folder and on the PATH
};

// Codes 4, 6, 7, 9 and 10 (option sheet, rules, include scan, output name, macro) are not
// answered yet: -1 like every code the table does not list.
const q3v::plugin::GatewayEntry kCodes[] = {
    {QV_GATEWAY_INIT, false, false, &OptionPlugin::Init},
    {QV_GATEWAY_TERMINATE, false, false, &OptionPlugin::Terminate},
    {QV_GET_TOOL_INFO, false, true, &OptionPlugin::GetToolInfo},
    {QV_MAKE_MENU_ENTRIES, false, true, &OptionPlugin::MakeMenuEntries},
    {QV_SAVE_OPTIONS, false, false, &OptionPlugin::SaveOptions},
    {QV_HAS_FILE_OPTIONS, true, false, &OptionPlugin::HasFileOptions},
    {QV_DELETE_FILE_OPTIONS, true, false, &OptionPlugin::DeleteFileOptions},
    {QV_ADD_BUILD_MODE, true, false, &OptionPlugin::AddBuildMode},
    {QV_DELETE_BUILD_MODE, true, false, &OptionPlugin::DeleteBuildMode},
    {QV_GET_BUILD_MODE_LIST, false, true, &OptionPlugin::GetBuildModeList},
    {QV_GET_CURRENT_BUILD_MODE, false, true, &OptionPlugin::GetCurrentBuildMode},
    {QV_SET_CURRENT_BUILD_MODE, true, false, &OptionPlugin::SetCurrentBuildMode},
    {QV_GET_FILE_INCLUDE_PATHS, false, true, &OptionPlugin::GetFileIncludePaths},
};

OptionPlugin& Plugin() {
    static OptionPlugin plugin(kSpec);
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
