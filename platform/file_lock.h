// Advisory file locks (flock) in place of share modes: a document's file is locked while it
// is open for editing, and "in use" means that another process holds a lock on it.
// File permissions are never changed to lock a file. This process's own locks never make
// a file "in use" for it.
#pragma once

#include <optional>
#include <string>

namespace q3v::platform {

class FileLock {
public:
    enum class Mode { shared, exclusive };
    // Takes the lock without waiting; nullopt when the file cannot be opened or another
    // process holds a conflicting lock.
    static std::optional<FileLock> try_lock(const std::string& path, Mode mode = Mode::exclusive);
    // Waits for the lock.
    static std::optional<FileLock> lock(const std::string& path, Mode mode = Mode::exclusive);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    int fd() const { return fd_; }
    void release();

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// True when another process holds a lock on the existing file `path`; false for a file that
// is free, missing or locked only by this process.
bool file_locked_by_other(const std::string& path);

} // namespace q3v::platform
