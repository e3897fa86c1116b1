// The conflict check every tool shares: no output of a run may be one of the files the run
// reads. Files are compared by device and inode with links followed, so another spelling, a
// symbolic link or a hard link is caught as well. Whichever of the two is noted second
// reports the clash, so a tool notes its outputs once they are named and each input as it
// opens it.
#pragma once

#include "cmdline/file_names.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::cmdline {

// An output that would replace an input.
struct Q3V_CMDLINE_API Conflict {
    std::string output;
    std::string input;
    // What the tools' "File specification conflicted '...'" messages put between the
    // quotes: both names, the output first.
    std::string text() const;
};

// Both names between the quotes of a conflict message, `first` first.
Q3V_CMDLINE_API std::string conflict_text(std::string_view first, std::string_view second);

// Starts a run's list of files (runs in one process stay apart).
Q3V_CMDLINE_API void start_run_files();

// Notes a file the run reads; the conflict when a noted output is that file.
Q3V_CMDLINE_API std::optional<Conflict> check_input(std::string_view path);
// The same for an open file, named `name` in the message.
Q3V_CMDLINE_API std::optional<Conflict> check_input(int fd, std::string_view name);

// Notes an output of the run; the conflict when a noted input is that file. Devices and
// names that do not exist yet never clash.
Q3V_CMDLINE_API std::optional<Conflict> check_output(std::string_view path);

} // namespace q3v::cmdline
