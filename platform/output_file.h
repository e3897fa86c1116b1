// Outputs written under a temporary name and renamed into place when complete.
//
// The temporary lives in the output's own folder (so the rename is atomic), is created
// exclusively and is registered for clean-up while open. An output that is destroyed or
// abandoned without commit() is removed: a failed or interrupted run leaves no partial file.
// The device names NUL and CON write to /dev/null and the standard output directly.
// A file noted as an input of the run (run_files.h) is never replaced: open() and commit()
// fail with EEXIST.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace q3v::platform {

class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    ~OutputFile() { abandon(); }

    // Starts the output `path` (binary). False on failure, errno kept.
    bool open(std::string_view path);

    bool is_open() const { return stream_ != nullptr; }
    FILE* stream() const { return stream_; }
    // The final name and the name being written.
    const std::string& path() const { return path_; }
    const std::string& temp_path() const { return temp_; }

    // Flushes, closes and renames into place. False when a write, the close or the rename
    // failed; the temporary is then removed and the old file at path() is untouched.
    bool commit();
    // Closes and removes the temporary. Safe to call when not open.
    void abandon();

  private:
    std::string path_;
    std::string temp_;
    FILE* stream_ = nullptr;
    int slot_ = -1;
    bool device_ = false;
};

} // namespace q3v::platform
