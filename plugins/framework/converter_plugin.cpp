#include "plugins/framework/converter_plugin.h"

#include "plugins/framework/path_services.h"
#include "plugins/framework/rule_text.h"
#include "plugins/framework/tool_services.h"

#include <cstring>

namespace q3v::plugin {

COptionSet* ConverterPlugin::ModeSet() {
    return mutable_sets().Find(MakeSetName(base(), modes().current()));
}

int32_t ConverterPlugin::Init(QvToolContext* ctx, const void* in, void* out) {
    PrepareInit(ctx);
    return OptionPlugin::Init(ctx, in, out);
}

int32_t ConverterPlugin::RunOptionDialog(QvToolContext* ctx, const void*, void*) {
    if (!PrepareWorkingCopy(*ctx, {}, CaptionId(), caption_))
        return -1;
    return sheet_runner_ ? sheet_runner_(*this, ctx) : -1;
}

int32_t ConverterPlugin::ScanIncludeFiles(QvToolContext*, const void*, void*) {
    return 0;
}

int32_t ConverterPlugin::MakeToolMacro(QvToolContext* ctx, const void*, void* out) {
    return PutToolMacro(ToolMacroText(*ctx, macro_), out);
}

namespace {

const GatewayEntry kCodes[] = {
    {QV_GATEWAY_INIT, false, false, Own<&ConverterPlugin::Init>()},
    {QV_GATEWAY_TERMINATE, false, false, &OptionPlugin::Terminate},
    {QV_GET_TOOL_INFO, false, true, &OptionPlugin::GetToolInfo},
    {QV_MAKE_MENU_ENTRIES, false, true, &OptionPlugin::MakeMenuEntries},
    {QV_RUN_OPTION_DIALOG, false, false, Own<&ConverterPlugin::RunOptionDialog>()},
    {QV_MAKE_BUILD_RULE, false, true, Own<&ConverterPlugin::MakeBuildRule>()},
    {QV_SCAN_INCLUDE_FILES, false, false, Own<&ConverterPlugin::ScanIncludeFiles>()},
    {QV_SAVE_OPTIONS, false, false, &OptionPlugin::SaveOptions},
    {QV_GET_OUTPUT_NAME, false, true, Own<&ConverterPlugin::GetOutputName>()},
    {QV_MAKE_TOOL_MACRO, false, true, Own<&ConverterPlugin::MakeToolMacro>()},
    {QV_HAS_FILE_OPTIONS, false, false, &OptionPlugin::HasFileOptions},
    {QV_ADD_BUILD_MODE, true, false, &OptionPlugin::AddBuildMode},
    {QV_DELETE_BUILD_MODE, true, false, &OptionPlugin::DeleteBuildMode},
    {QV_GET_BUILD_MODE_LIST, false, true, &OptionPlugin::GetBuildModeList},
    {QV_GET_CURRENT_BUILD_MODE, false, true, &OptionPlugin::GetCurrentBuildMode},
    {QV_SET_CURRENT_BUILD_MODE, true, false, &OptionPlugin::SetCurrentBuildMode},
};

} // namespace

std::span<const GatewayEntry> ConverterGatewayCodes() {
    return kCodes;
}

} // namespace q3v::plugin
