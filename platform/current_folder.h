// The environment's current folder: relative file names are taken against it. It starts as
// the process's own current folder and is changed only by set_current_folder, never by
// chdir, so threads and child programs are not affected.
#pragma once

#include <string>
#include <string_view>

namespace q3v::platform {

// The folder set last, else the process's current folder ("/" when that cannot be read).
std::string current_folder();
// Takes `full` (an existing folder as a full, normalised path) as the current folder.
void set_current_folder(std::string full);
// '\' read as '/'; a name that does not begin with a separator is put below the current
// folder. An empty name stays empty.
std::string resolve_path(std::string_view path);

} // namespace q3v::platform
