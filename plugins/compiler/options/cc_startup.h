// The start-up object and the standard libraries that a compiler option set needs at link
// time, written with every set for the linker's plug-in.
#pragma once

#include "plugins/framework/option_set.h"

#include <array>
#include <string>
#include <string_view>

namespace q3v::ccq3v0p {

// Objectsel as a set is written: 1307 (flash) with Flashobj, never 1307 without.
int AlignedObjectsel(const plugin::COptionSet& set);
// The start-up object's path: the folder (a separator added unless it ends with one; ""
// gives the bare name) and "s0[sm][l][b|e].rel".
std::string StartupObjectName(const plugin::COptionSet& set, std::string_view library_folder);
// Library names 1, 2 and 3 (each possibly empty).
std::array<std::string, 3> LibraryNames(const plugin::COptionSet& set, bool has_sdr0);
// The folder of the start-up objects and libraries: the registration's "LIB1" of
// "<series word>.LANG", else the "lib" folder beside the folder the compiler was found in.
std::string CompilerLibraryFolder(std::string_view series_word, std::string_view compiler_folder);

} // namespace q3v::ccq3v0p
