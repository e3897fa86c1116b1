// Test support: a linker option module as the plug-in builds it.
#pragma once

#include "plugins/framework/option_module.h"
#include "plugins/framework/plugin_text.h"
#include "plugins/linker/lk_option_set.h"
#include "plugins/linker/res/strings.h"

#include <string>

namespace q3v::lkq3v0p::testing {

inline constexpr const char* kModeKey = "Options.LKQ3V0 0";

// The module points at the text member beside it, and Set passes on the module's address, so a
// LinkModule must stay where it was built while either is in use.
struct LinkModule {
    plugin::PluginText text{"lkq3v0p", Strings()};
    plugin::OptionModule module;

    explicit LinkModule(unsigned facts = kFactFlashStart, int series = 0) {
        module.schema = &LinkSchema();
        module.text = &text;
        // A fixed name for tests that touch no files; those that do put a real folder here
        // afterwards.
        module.project_dir = "/project";
        module.facts = facts;
        module.series_index = series;
    }
    CLinkOptionSet Set(std::string key = kModeKey, int debug = 1) {
        return CLinkOptionSet(&module, std::move(key), debug);
    }
};

} // namespace q3v::lkq3v0p::testing
