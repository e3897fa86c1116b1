// What lbq3v0p tells the framework about itself: names, texts, tool description, schema.
#pragma once

#include "plugins/framework/option_plugin.h"

namespace q3v::lbq3v0p {

const plugin::PluginSpec& LibrarianValues();

} // namespace q3v::lbq3v0p
