// What the framework needs to know of raq3v0p: its names, menu entry, tool and schema.
#pragma once

#include "plugins/framework/option_plugin.h"

namespace q3v::raq3v0p {

const plugin::PluginSpec& AssemblerValues();

} // namespace q3v::raq3v0p
