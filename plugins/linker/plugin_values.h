// What lkq3v0p tells the framework about itself: names, texts, tool description, schema.
#pragma once

#include "plugins/framework/option_plugin.h"

namespace q3v::lkq3v0p {

const plugin::PluginSpec& LinkerValues();

} // namespace q3v::lkq3v0p
