// The assembler's option set as data: items, keys, defaults and series rules.
#pragma once

#include "plugins/framework/option_schema.h"

namespace q3v::raq3v0p {

const plugin::OptionSchema& AssemblerSchema();

} // namespace q3v::raq3v0p
