// What a run reads and what it will write, by identity.
//
// Every file a run reads (main input, parameter and directive files, include files, libraries,
// the device file) and every output it means to write are noted here. No output may be one of
// the inputs: names are compared by device and inode with symlinks followed, so a link or
// another spelling is caught as well. Whichever of the two is noted second reports the clash,
// so a tool checks its outputs once they are named and each input as it opens it.
#pragma once

#include "platform/open_file.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace q3v::platform {

// One run's inputs and outputs. The functions below work on the process's own run; a program
// that checks several runs in one process (the environment's builds) keeps one of these per
// run.
class RunFiles {
  public:
    std::optional<std::string> note_input(std::string_view path);
    std::optional<std::string> note_input(int fd, std::string_view name);
    std::optional<std::string> note_output(std::string_view path);
    std::optional<std::string> input_at(std::string_view path) const;
    void clear();

  private:
    struct IdHash {
        size_t operator()(const FileId& id) const {
            return std::hash<uint64_t>()(static_cast<uint64_t>(id.ino) * 31 +
                                         static_cast<uint64_t>(id.dev));
        }
    };
    using Noted = std::unordered_map<FileId, std::string, IdHash>; // the name as first noted
    std::optional<std::string> noted_input(const std::optional<FileId>& id, std::string_view name);
    static std::optional<std::string> find(const Noted& list, const FileId& id);
    // Both kinds are kept by identity, so a run of many inputs and many outputs (a build of
    // thousands of sources) checks each name once. A name noted twice keeps its first
    // spelling, the one a message shows.
    Noted inputs_;
    Noted outputs_;
};

// Notes a file the run reads. Returns the name of a noted output that is the same file.
// Names that do not exist are not noted (they cannot be overwritten).
std::optional<std::string> note_input(std::string_view path);

// The same for an open file (a command input on standard input), named `name` in messages.
std::optional<std::string> note_input(int fd, std::string_view name);

// Notes an output of the run. Returns the name of a noted input that is the same file.
// Device names (CON, NUL) and names that do not exist yet are never a clash.
std::optional<std::string> note_output(std::string_view path);

// The noted input that writing `path` would replace; nothing is noted.
std::optional<std::string> input_at(std::string_view path);

// Forgets everything: called when a run starts, so runs in one process stay apart.
void forget_run_files();

} // namespace q3v::platform
