/*
 * Answers the host's requests for structured-assembler sources: the option sheet, the makefile
 * rule, the output names, the tool macro and the include scan. The rule and the object name both
 * start from RuleInputFor, which gathers the option set, the project text and the parameter file
 * names, and hand the result to the rule code. Failures come back as -1 or as a message chosen by
 * AnswerRule.
 */
#include "plugins/structured/st_plugin.h"

#include "plugins/framework/path_services.h"
#include "plugins/framework/rule_text.h"
#include "plugins/framework/tool_services.h"
#include "plugins/structured/res/strings.h"
#include "plugins/structured/st_include_scan.h"
#include "plugins/structured/st_options.h"
#include "ui/core/prompt.h"

#include <cstring>

namespace q3v::stq3v0p {

using plugin::Field;

namespace {

// Only these two spellings count; the comparison is exact.
bool IsStSource(std::string_view name) {
    const std::string ext = plugin::GetFileExt(name);
    return ext == ".s" || ext == ".S";
}

} // namespace

int32_t StPlugin::RunOptionDialog(QvToolContext* ctx, const void*, void*) {
    const std::string source = Field(ctx->currentSource);
    // Any nonzero scope picks the source's own set, but only scope 1 turns on source_mode_ and
    // adds the name to the caption below.
    const bool for_source = ctx->scope != 0 && IsStSource(source);
    // The working copy must be ready before the sheet runs, as the runner gets nothing but this
    // object and the context.
    if (!PrepareWorkingCopy(*ctx, for_source ? source : std::string(), kStrCaption, caption_))
        return -1;
    source_mode_ = ctx->scope == 1 && IsStSource(source);
    if (source_mode_)
        caption_ += "(" + source + ")";
    return sheet_runner_ ? sheet_runner_(*this, ctx) : -1;
}

std::optional<StRuleInput> StPlugin::RuleInputFor(const QvToolContext& ctx, std::string_view source,
                                                  plugin::ProjectText& file) {
    StRuleInput in;
    // SetFor also fills in.own, which later decides whether an output name without a slash is read
    // as a file or a folder.
    in.set = SetFor(ctx, source, in.own);
    if (!in.set || !file.Reload(plugin::ProjectFileOf(ctx)))
        return std::nullopt;
    in.source = source;
    in.project_dir = Field(ctx.projectDir);
    in.device_path = Field(ctx.deviceFile);
    in.parameter_file = module().switch_value == 1;
    in.pst = parameter_files_.NameOf(ctx, source, ".pst");
    in.pra = parameter_files_.NameOf(ctx, source, ".pra");
    // The input keeps a pointer to `file`, so the caller's ProjectText must outlive it; both
    // callers pass the member project_.
    in.project.file = &file;
    in.project.project_dir = in.project_dir;
    in.project.series_word = plugin::SeriesWordOf(Field(ctx.series)).value_or("");
    in.project.mode = modes().current();
    return in;
}

int32_t StPlugin::MakeBuildRule(QvToolContext* ctx, const void* in, void* out) {
    const std::string source = Field(ctx->currentSource);
    if (source.empty())
        return -1;
    const auto input = RuleInputFor(*ctx, source, project_);
    if (!input)
        return -1;
    // A null `in` means no include macro, and the rule is composed with empty dependencies.
    const StRule rule = MakeStRule(*input, in ? static_cast<const char*>(in) : "");
    return AnswerRule(rule.fault, rule.name, rule.text, source,
                      {kMsgNameInRule, kMsgCannotWrite, kMsgRuleTooLong}, out);
}

int32_t StPlugin::GetExtraOutputFiles(QvToolContext* ctx, const void* in, void* out) {
    return PutPathChain(parameter_files_.NamesFor(*ctx, in, {".pst", ".pra"}), out);
}

int32_t StPlugin::GetOutputName(QvToolContext* ctx, const void*, void* out) {
    const std::string source = Field(ctx->currentSource);
    if (source.empty())
        return -1;
    const auto input = RuleInputFor(*ctx, source, project_);
    std::string failed;
    // Asks for the names only: unlike MakeBuildRule, this path neither writes nor removes
    // parameter files.
    const auto files = input ? StOutputFiles(*input, failed) : std::nullopt;
    // The size must stay below QV_PATH, since the copy below adds the closing NUL; `out` needs
    // room for QV_PATH bytes.
    if (!files || files->object.size() >= QV_PATH)
        return -1;
    std::memcpy(out, files->object.c_str(), files->object.size() + 1);
    return 0;
}

int32_t StPlugin::MakeToolMacro(QvToolContext* ctx, const void*, void* out) {
    // The name must match the "$(ST)" that the rule's command line uses.
    return PutToolMacro(ToolMacroText(*ctx, "ST"), out);
}

int32_t StPlugin::ScanIncludeFiles(QvToolContext* ctx, const void* in, void* out) {
    const auto s = StartIncludeScan(*ctx, in, kStrIncludeVariable);
    // A scan that can't start is no error: the answer is 0 and `out` is left as it was.
    if (!s)
        return 0;
    const plugin::StringList folders =
        StIncludeFolders(s->name, s->set->Current(kI), s->dir, s->variable);
    std::string list;
    // Joining with blanks stays unambiguous because the scan quotes names that hold one.
    for (const std::string& f : ScanStIncludes(s->text, folders, s->dir))
        list += (list.empty() ? "" : " ") + f;
    return PutSharedText(list, out);
}

} // namespace q3v::stq3v0p
