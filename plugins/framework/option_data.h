// Option data files: one option set saved into a file of its own under a section without a
// build-mode index, and read back into the working copy of any build mode.
#pragma once

#include "plugins/framework/option_set.h"

#include <string>

namespace q3v::plugin {

// Reads the section `section` (the plug-in's section base and series word) of the file into
// the set as if it were the set's own; the set keeps its name. The plug-in-wide switch stays
// as it was; `switch_value`, when given, receives the file's value (the switch itself when
// the file names none). False, the set unchanged, when the file has no such section with a
// version.
bool ReadOptionData(COptionSet& set, const std::string& path, const std::string& section,
                    int* switch_value = nullptr);
// Writes the set into a new file under `section` (an existing file is replaced). The file
// holds `switch_value` when given, else the plug-in-wide switch. False when it cannot be
// written.
bool SaveOptionData(const COptionSet& set, const std::string& path, const std::string& section,
                    const int* switch_value = nullptr);

} // namespace q3v::plugin
