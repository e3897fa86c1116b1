// raq3v0p's commands beyond the framework's: the sheet's preparation, makefile rules, the
// include scan, the object names and the assembler macro.
#pragma once

#include "plugins/framework/option_plugin.h"
#include "plugins/framework/parameter_files.h"
#include "plugins/framework/raq3v0p/asm_rule.h"

#include <optional>
#include <string>

namespace q3v::raq3v0p {

class AssemblerPlugin : public plugin::OptionPlugin {
public:
    explicit AssemblerPlugin(const plugin::PluginSpec& spec) : OptionPlugin(spec) {}

    // The window layer's option sheet on the prepared working copy (1 OK, 0 Cancel); code 4
    // answers -1 without one.
    using SheetRunner = int32_t (*)(AssemblerPlugin& plugin, QvToolContext* ctx);
    void SetSheetRunner(SheetRunner runner) { sheet_runner_ = runner; }

    int32_t RunOptionDialog(QvToolContext* ctx, const void* in, void* out);
    int32_t MakeBuildRule(QvToolContext* ctx, const void* in, void* out);
    int32_t ScanIncludeFiles(QvToolContext* ctx, const void* in, void* out);
    int32_t GetOutputName(QvToolContext* ctx, const void* in, void* out);
    int32_t GetExtraOutputFiles(QvToolContext* ctx, const void* in, void* out);
    int32_t MakeToolMacro(QvToolContext* ctx, const void* in, void* out);

    // The caption code 4 prepared for the sheet ("" before).
    const std::string& caption() const { return caption_; }
    // The section name of option data files: the section base and the series word.
    std::string OptionDataSection() const { return base(); }

private:
    std::optional<AsmRuleInput> RuleInputFor(const QvToolContext& ctx, std::string_view source);

    std::string caption_;
    SheetRunner sheet_runner_ = nullptr;
    plugin::ParameterFileIndex parameter_files_;
};

} // namespace q3v::raq3v0p
