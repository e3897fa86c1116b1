// stq3v0p's commands beyond the framework's: the sheet's preparation, the makefile rule of a
// structured-assembler source, its include scan, its object and the preprocessor's macro.
#pragma once

#include "plugins/framework/option_plugin.h"
#include "plugins/framework/parameter_files.h"
#include "plugins/framework/project_text.h"
#include "plugins/structured/st_rule.h"

#include <optional>
#include <string>

namespace q3v::stq3v0p {

class StPlugin : public plugin::OptionPlugin {
public:
    explicit StPlugin(const plugin::PluginSpec& spec) : OptionPlugin(spec) {}

    // The sheet code 4 shows; without one, code 4 prepares the working copy and answers -1.
    using SheetRunner = int32_t (*)(StPlugin& plugin, QvToolContext* ctx);
    void SetSheetRunner(SheetRunner runner) { sheet_runner_ = runner; }

    // Prepares the working copy and the caption, then runs the sheet.
    int32_t RunOptionDialog(QvToolContext* ctx, const void* in, void* out);
    int32_t MakeBuildRule(QvToolContext* ctx, const void* in, void* out);
    int32_t ScanIncludeFiles(QvToolContext* ctx, const void* in, void* out);
    int32_t GetOutputName(QvToolContext* ctx, const void* in, void* out);
    int32_t GetExtraOutputFiles(QvToolContext* ctx, const void* in, void* out);
    int32_t MakeToolMacro(QvToolContext* ctx, const void* in, void* out);

    const std::string& caption() const { return caption_; }
    bool source_mode() const { return source_mode_; }

private:
    // The input of the source's rule; `file` holds the project file it reads.
    std::optional<StRuleInput> RuleInputFor(const QvToolContext& ctx, std::string_view source,
                                            plugin::ProjectText& file);

    std::string caption_;
    bool source_mode_ = false;
    SheetRunner sheet_runner_ = nullptr;
    plugin::ParameterFileIndex parameter_files_;
    // The project file of the rules and output names: read by every call, split into its
    // sections again only when its text changed.
    plugin::ProjectText project_;
};

} // namespace q3v::stq3v0p
