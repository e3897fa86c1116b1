// ocq3v0p's commands beyond the converters' shared ones: the device's features read before
// the sets, the rule and the HEX file's name.
#pragma once

#include "plugins/framework/converter_plugin.h"
#include "plugins/framework/device_features.h"
#include "plugins/objconv/oc_rule.h"

namespace q3v::ocq3v0p {

class ObjectConverterPlugin : public plugin::ConverterPlugin {
public:
    explicit ObjectConverterPlugin(const plugin::PluginSpec& spec) : ConverterPlugin(spec, "OC") {}

    int32_t MakeBuildRule(QvToolContext* ctx, const void* in, void* out) override;
    // Code 9: the HEX file (absolute), the same the rule makes.
    int32_t GetOutputName(QvToolContext* ctx, const void* in, void* out) override;

    const plugin::DeviceFeatures& device() const { return device_; }
    // The option data file's section: the base name without a mode ("Options.OCQ3V0").
    const std::string& data_section() const { return base(); }

protected:
    int CaptionId() const override;
    void PrepareInit(QvToolContext* ctx) override;

private:
    HexRuleInput InputFor(const QvToolContext& ctx, const plugin::ProjectText& file);
    void Report(const HexFault& fault) const;

    plugin::DeviceFeatures device_;
};

} // namespace q3v::ocq3v0p
