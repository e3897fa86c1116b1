// lbq3v0p's commands beyond the converters' shared ones: the library rule with its
// subcommand file, and the library's name.
#pragma once

#include "plugins/framework/converter_plugin.h"

namespace q3v::lbq3v0p {

class LibrarianPlugin : public plugin::ConverterPlugin {
public:
    explicit LibrarianPlugin(const plugin::PluginSpec& spec) : ConverterPlugin(spec, "LB") {}

    int32_t MakeBuildRule(QvToolContext* ctx, const void* in, void* out) override;
    // Code 9: the library (absolute) as the project file records it for the mode.
    int32_t GetOutputName(QvToolContext* ctx, const void* in, void* out) override;

    // The option data file's section: the base name without a mode ("Options.LBQ3V0").
    const std::string& data_section() const { return base(); }

protected:
    int CaptionId() const override;
};

} // namespace q3v::lbq3v0p
