// The help of devfilereg: every help request opens the contents page of the program's help
// pages (PROGRAM_FOLDER/help/devfilereg/index.html) in a help window.
#pragma once

#include <string>

namespace q3v::install {

// Installs the help service for the program at `program_path`.
void InstallHelpWindow(const std::string& program_path);
// The contents page the service opens.
std::string HelpContentsPage();
void CloseHelpWindow();

} // namespace q3v::install
