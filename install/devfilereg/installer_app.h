// CInstallerApp's start-up: the program lock, the command line, the language, the settings
// file beside the program, and the run it asks for (the manager window, the unattended
// take-over, or the installation wizard). Answers the exit code.
#pragma once

#include <string>
#include <vector>

#include "install/devfilereg/installer_dlg.h"

namespace q3v::install {

// The exit code: 0 after the window closed and after a wizard that installed; 1 when the
// wizard was cancelled, found no tools or ended with an error or an interruption, and for a
// second start with /X (it installed nothing); 0 for any other second start.
int InitInstance(const std::vector<std::string>& args, const std::string& program_path);

// 0 installed, 1 no tools (message 11) or an installation that failed or was interrupted,
// 2 cancelled. Tells the environment afterwards unless there were no tools.
int RunInstallWizard(const std::string& path, const InstallerSession& session);

// The session of a run: language, registry root ("RegRoot" of the settings file), the
// files, and the registration's questions.
InstallerSession MakeSession(const InstallerOptions& options, const std::string& settings_file);

} // namespace q3v::install
