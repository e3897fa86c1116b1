// The per-user runtime folder that holds the named mutexes, bus endpoints and shared records:
// $XDG_RUNTIME_DIR/q3v0 (when that is a full path), else /tmp/q3v0-<uid>. It is made with
// mode 0700 and refused when it belongs to someone else or others may enter it, since a peer
// that can place files there could pose as one of our programs.
#pragma once

#include <string>
#include <string_view>

namespace q3v::platform {

struct RuntimeDir {
    std::string path;  // the folder, set also when it was refused
    std::string error; // why it cannot be used; empty when it can
    bool ok() const { return error.empty(); }
    // path + "/" + name
    std::string file(std::string_view name) const;
};

// Finds and, when missing, creates the runtime folder; checks owner and mode every call.
RuntimeDir open_runtime_dir();

// The folder open_runtime_dir would use, without creating or checking it.
std::string runtime_dir_path();

} // namespace q3v::platform
