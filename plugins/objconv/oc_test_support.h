// Test support: an object-converter option module as the plug-in builds it, for a series and
// the facts of its device.
#pragma once

#include "plugins/framework/option_module.h"
#include "plugins/framework/option_set.h"
#include "plugins/framework/plugin_text.h"
#include "plugins/objconv/oc_option_set.h"
#include "plugins/objconv/res/strings.h"

#include <string>

namespace q3v::ocq3v0p::testing {

inline constexpr const char* kModeKey = "Options.OCQ3V0 0";

struct OcModule {
    plugin::PluginText text{"ocq3v0p", Strings()};
    plugin::OptionModule module;

    explicit OcModule(unsigned facts = kFactFlashSplit, int series = 0) {
        module.schema = &OcSchema();
        module.text = &text;
        module.project_dir = "/project";
        module.series_index = series;
        module.facts = facts;
        module.switch_value = 1;
    }
    plugin::COptionSet Set(std::string key = kModeKey) {
        return plugin::COptionSet(&module, std::move(key), 1);
    }
};

} // namespace q3v::ocq3v0p::testing
