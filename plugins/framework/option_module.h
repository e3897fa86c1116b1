// What every option set of one plug-in shares: the schema, the plug-in's texts (key names),
// the series of the project, its folder, and the plug-in-wide switch that every set's load
// and save carry.
#pragma once

#include "plugins/framework/option_schema.h"
#include "plugins/framework/plugin_text.h"

#include <string>

namespace q3v::plugin {

struct OptionModule {
    const OptionSchema* schema = nullptr;
    const PluginText* text = nullptr;
    int series_index = 0;
    std::string project_dir;
    int switch_value = 1;
    // What the project offers beyond its series (device features), as bits the keys name.
    unsigned facts = 0;
    // The read warnings already shown while the project is loaded (bits the reader names).
    unsigned warned = 0;

    std::string KeyName(int key_id) const { return text ? text->Fixed(key_id) : std::string(); }
    bool Uses(const OptionKey& key) const {
        return (key.only_series < 0 || key.only_series == series_index) &&
               (key.needs & ~facts) == 0;
    }
};

} // namespace q3v::plugin
