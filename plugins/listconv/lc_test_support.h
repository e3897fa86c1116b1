// Test support: a list-converter option module as the plug-in builds it.
#pragma once

#include "plugins/framework/option_module.h"
#include "plugins/framework/option_set.h"
#include "plugins/framework/plugin_text.h"
#include "plugins/listconv/lc_option_set.h"
#include "plugins/listconv/res/strings.h"

#include <string>

namespace q3v::lcnvq3v0p::testing {

// The section base Options.LCNV, the series word Q3V0, then a space and build mode 0.
inline constexpr const char* kModeKey = "Options.LCNVQ3V0 0";

struct ListModule {
    plugin::PluginText text{"lcnvq3v0p", Strings()};
    plugin::OptionModule module;

    ListModule() {
        module.schema = &ListSchema();
        // Points into this same object, so a copied ListModule would still refer to the text of
        // the one it was copied from.
        module.text = &text;
        module.project_dir = "/project";
        module.switch_value = 0;
    }
    plugin::COptionSet Set(std::string key = kModeKey) {
        return plugin::COptionSet(&module, std::move(key), 1);
    }
};

} // namespace q3v::lcnvq3v0p::testing
