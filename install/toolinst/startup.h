// The installer's start: one instance only (lock "KAVCDINSTALLER"), the language (/LJ, /LE,
// the last one winning, else the locale), the program folder, the start-up keys of the
// control file and the dialog variant.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "install/toolinst/control_file.h"

namespace q3v::toolinst {

inline constexpr const char* kProgramLock = "KAVCDINSTALLER";

// -1 without a language option; 0 for a token beginning "/LJ", 10000 for "/LE" (in any case).
int LanguageOption(const std::vector<std::string>& args);
// The folder of the program file, ending in '/'.
std::string ProgramFolder(const std::string& program_path);
// The dialog template: 102, + 35 without the device-file group, + the language offset.
int DialogTemplate(const InstallerControl& control);

// Takes the program lock (held until the process ends); nullopt when another instance holds
// it: the program then ends without a word. Otherwise the start-up values, the string table
// in the run's language, and ReadStartupKeys done.
std::optional<InstallerControl> StartUp(const std::vector<std::string>& args,
                                        const std::string& program_path);

} // namespace q3v::toolinst
