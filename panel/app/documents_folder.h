// The user's documents folder: XDG_DOCUMENTS_DIR of the user-dirs file
// ($XDG_CONFIG_HOME/user-dirs.dirs, default ~/.config/user-dirs.dirs), else $HOME/Documents.
#pragma once

#include <optional>
#include <string>

namespace q3v::panel::app {

// The folder without a trailing '/'; nullopt when there is no home folder to base it on.
std::optional<std::string> DocumentsFolder();

} // namespace q3v::panel::app
