// The registered macros' file "qmcreg.ini" and the macro folder it lies in. The folder is the
// "MacroDir" setting when it is not empty, else the user's own configuration folder (the
// program's folder is not writable); every caller finds it through MacroFolderOf.
#pragma once

#include "ide/macro/macro_containers.h"
#include "ide/util/command_ids.h"

#include <cstdint>
#include <string>

namespace q3v::ide::macro {

inline constexpr char kRegistrationFileName[] = "qmcreg.ini";
inline constexpr char kRegistrationSection[] = "Macro";
// Titles hold at most this many CP932 bytes.
inline constexpr size_t kMaxMacroTitleBytes = 32;
inline constexpr size_t kMaxMacroFileBytes = 255;

// $XDG_CONFIG_HOME/q3v0/ (default ~/.config/q3v0/), with its trailing slash.
std::string UserMacroFolder();
// The macro folder for a "MacroDir" value, with a trailing slash.
std::string MacroFolderOf(const std::string& macroDir);

// The title's length in CP932 bytes (a character without a CP932 form counts as one).
size_t MacroTitleBytes(const std::string& title);
// The title cut to at most `bytes` CP932 bytes, never inside a character.
std::string CutMacroTitle(const std::string& title, size_t bytes);

// Reads at most 32 entries; a missing or unreadable file gives an empty list.
MacroRegList ReadRegistrationFile(const std::string& path);
// Writes all 32 triples in one atomic rewrite; false when the file could not be written
// (the old file is then left as it was).
bool WriteRegistrationFile(const std::string& path, const MacroRegList& list);

// The command of the lowest menu slot no entry holds; 0 when all 32 are taken.
uint32_t FreeMacroCommand(const MacroRegList& list);

} // namespace q3v::ide::macro
