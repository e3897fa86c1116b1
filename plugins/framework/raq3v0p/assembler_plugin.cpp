/*
 * Answers the host's calls for the assembler tool: the option dialog, the build rule, the output
 * names, the tool macro and the include scan. The rule and the output name both start from
 * RuleInputFor, which gathers the set, paths and switch from the context, and then hand over to
 * the rule composer. The methods keep little themselves; working copy, switch and file names come
 * from inherited services.
 */
#include "plugins/framework/raq3v0p/assembler_plugin.h"

#include "plugins/framework/path_services.h"
#include "plugins/framework/raq3v0p/asm_include_scan.h"
#include "plugins/framework/raq3v0p/assembler_options.h"
#include "plugins/framework/raq3v0p/res/strings.h"
#include "plugins/framework/rule_text.h"
#include "plugins/framework/tool_services.h"
#include "ui/core/prompt.h"

#include <cstring>

namespace q3v::raq3v0p {

using plugin::Field;

// The source's own options are edited when the scope is not 0 and the source is an assembler file;
// otherwise an empty name is passed on. Without a sheet runner the answer is -1.
int32_t AssemblerPlugin::RunOptionDialog(QvToolContext* ctx, const void*, void*) {
    const std::string source = Field(ctx->currentSource);
    const bool for_source = ctx->scope != 0 && plugin::IsAsmSource(source);
    if (!PrepareWorkingCopy(*ctx, for_source ? source : std::string(), kStrCaption, caption_))
        return -1;
    if (for_source)
        caption_ += "(" + source + ")";
    return sheet_runner_ ? sheet_runner_(*this, ctx) : -1;
}

std::optional<AsmRuleInput> AssemblerPlugin::RuleInputFor(const QvToolContext& ctx,
                                                          std::string_view source) {
    AsmRuleInput in;
    // SetFor also fills `in.own`. The set is passed on by pointer, so the input is meant for use
    // within the same call.
    in.set = SetFor(ctx, source, in.own);
    if (!in.set)
        return std::nullopt;
    in.source = source;
    in.project_dir = Field(ctx.projectDir);
    in.device_path = Field(ctx.deviceFile);
    // Values other than 1 count as off.
    in.parameter_file = module().switch_value == 1;
    in.pra = parameter_files_.NameOf(ctx, source, ".pra");
    return in;
}

int32_t AssemblerPlugin::MakeBuildRule(QvToolContext* ctx, const void* in, void* out) {
    const std::string source = Field(ctx->currentSource);
    if (source.empty())
        return -1;
    const auto input = RuleInputFor(*ctx, source);
    if (!input)
        return -1;
    // `in` is optional: null gives a rule without a macro for include files.
    const AsmRule rule = MakeAsmRule(*input, in ? static_cast<const char*>(in) : "");
    return AnswerRule(rule.fault, rule.name, rule.text, source,
                      {kMsgNameInRule, kMsgCannotWrite, kMsgRuleTooLong}, out);
}

int32_t AssemblerPlugin::GetExtraOutputFiles(QvToolContext* ctx, const void* in, void* out) {
    return PutPathChain(parameter_files_.NamesFor(*ctx, in, {".pra"}), out);
}

int32_t AssemblerPlugin::GetOutputName(QvToolContext* ctx, const void*, void* out) {
    const std::string source = Field(ctx->currentSource);
    if (source.empty())
        return -1;
    const auto input = RuleInputFor(*ctx, source);
    std::string failed;
    // `failed` is dropped, so an unreadable user file shows no message here and gives just -1.
    const auto object = input ? AsmObjectPath(*input, failed) : std::nullopt;
    // A length of QV_PATH is already too much, as the copy below includes the closing NUL.
    if (!object || object->size() >= QV_PATH)
        return -1;
    std::memcpy(out, object->c_str(), object->size() + 1);
    return 0;
}

int32_t AssemblerPlugin::MakeToolMacro(QvToolContext* ctx, const void*, void* out) {
    // The name must match the "$(RA)" that MakeAsmRule puts at the start of the command.
    return PutToolMacro(ToolMacroText(*ctx, "RA"), out);
}

int32_t AssemblerPlugin::ScanIncludeFiles(QvToolContext* ctx, const void* in, void* out) {
    const auto s = StartIncludeScan(*ctx, in, kStrIncludeVariable);
    // A scan that cannot start, or one that gives no result, answers 0 and leaves `out` alone,
    // where the rule and the output name answer -1.
    if (!s)
        return 0;
    const plugin::StringList folders =
        AsmIncludeFolders(s->name, s->set->Current(kItemI), s->dir, s->variable);
    const auto found = ScanAsmIncludes(s->text, folders, s->dir);
    if (!found)
        return 0;
    std::string list;
    // Names are joined by single blanks; no includes found gives an empty string, which is still
    // put out.
    for (const std::string& f : *found)
        list += (list.empty() ? "" : " ") + f;
    return PutSharedText(list, out);
}

} // namespace q3v::raq3v0p
