// panelcc's run: read the board, copy and scan the location file, translate it, copy the
// board's source tree and generate the C project, reporting each result on standard error,
// in the exit code and in the time-stamped error log of the work folder.
#pragma once

#include <string>
#include <vector>

namespace q3v::panel::cc {

// `argv` with the program name first.
int CompilePanel(const std::vector<std::string>& argv);

// Japanese when the user's locale (LC_ALL, then LC_MESSAGES, then LANG) begins with "ja".
bool UserLanguageIsJapanese();

} // namespace q3v::panel::cc
