// The option words of one compiler run, from one compiler option set. The device words, the
// output and source names and the assembler run are the build rule's.
#pragma once

#include "plugins/framework/option_set.h"

#include <string>
#include <string_view>

namespace q3v::ccq3v0p {

// Appends the set's option words to `out` (not cleared), each followed by `separator`.
// `banked`: the device describes memory banks. `funccall_set`: the set whose function-
// information file ("-mf") is taken (the mode's project set when a single source is in
// scope, else `set` itself); nullptr gives no "-mf". Answers 1.
int MakeCommandLine(const plugin::COptionSet& set, std::string& out, std::string_view separator,
                    bool banked, const plugin::COptionSet* funccall_set);

} // namespace q3v::ccq3v0p
