// What the compiler's plug-in reads and writes beside its own sets: option data files
// (".occ", one set) and the assembler's option text of the project.
#pragma once

#include "plugins/compiler/options/cc_option_set.h"

#include <string>
#include <string_view>

namespace q3v::ccq3v0p {

// The section an option data file holds: "Options.CC" + series word.
std::string OptionFileSection(const plugin::OptionModule& module, std::string_view series_word);
// Writes the set into an option data file under that section (the file replaced); false when
// it cannot be written.
bool WriteOptionFile(const CCOptionSet& set, const std::string& path, std::string_view section);
// Reads an option data file's set into `set` (its key kept); false when the file cannot be
// read or holds no set.
bool ReadOptionFile(CCOptionSet& set, const std::string& path, std::string_view section);

// The assembler's common option text ("RA_OPT") of the build mode: from its set
// "Options.RA<series word> <mode>", else (absent or empty) from the older section ending in
// " N" (mode not 0) or " D" (mode 0); "" when neither has one.
// The project file is read with the profile rules (names compared without case).
std::string ReadAssemblerOptionText(const std::string& project_file, std::string_view series_word,
                                    int mode);

} // namespace q3v::ccq3v0p
