// lcnvq3v0p's commands beyond the converters' shared ones: the rule and the output name.
#pragma once

#include "plugins/framework/converter_plugin.h"

namespace q3v::lcnvq3v0p {

class ListConverterPlugin : public plugin::ConverterPlugin {
public:
    explicit ListConverterPlugin(const plugin::PluginSpec& spec) : ConverterPlugin(spec, "LCNV") {}

    int32_t MakeBuildRule(QvToolContext* ctx, const void* in, void* out) override;
    // Code 9: the absolute lists are no goal; the name is empty.
    int32_t GetOutputName(QvToolContext* ctx, const void* in, void* out) override;

protected:
    int CaptionId() const override;
};

} // namespace q3v::lcnvq3v0p
