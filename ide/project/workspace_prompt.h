// The workspace's messages through the environment's prompt service, and the program
// folder the tool context names.
#pragma once

#include <string>
#include <vector>

namespace q3v::ide {

// The style the message itself asks for; a caller's style is a hint the table overrides.
// A text without fields shows what the caller gave below it (the file it is about).
int ShowWorkspaceMessage(int id, const std::vector<std::string>& args);

// The running program's folder without a trailing '/'.
std::string WorkspaceProgramDir();

} // namespace q3v::ide
