// Where a target board's folder is: the user's own copy first, then the one beside the
// program.
#pragma once

#include <string>

namespace q3v::panel::app {

// The user's own copy of a board folder: $XDG_DATA_HOME/q3v0/zentro/TARGET/<board>
// (default ~/.local/share/...); empty without a home folder.
std::string UserBoardFolder(const std::string& board);

// The folder of target `target`: the user's copy when it is a folder, else
// <program folder>/TARGET/<target> when that is one; empty when neither is, and for a
// name that is not a single folder name ("", ".", "..", or one holding '/').
std::string FindBoardFolder(const std::string& programFolder, const std::string& target);

} // namespace q3v::panel::app
