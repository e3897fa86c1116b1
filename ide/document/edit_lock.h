// The edit lock on a document's file: an advisory lock (flock) held while the document is
// open, in place of share modes. "In use" means another process holds it; file permissions
// are never changed.
#pragma once

#include "platform/file_lock.h"

#include <optional>
#include <string>

namespace q3v::ide {

class EditLock {
  public:
    EditLock() = default;
    ~EditLock() { Release(); }
    EditLock(const EditLock&) = delete;
    EditLock& operator=(const EditLock&) = delete;

    // Takes an exclusive lock on the file; false when another holder has it or it cannot be
    // opened. The lock is known to the process's lock table, so this process's own reads of
    // the file never take it for another program's.
    bool Acquire(const std::string& path);
    void Release();
    bool Held() const { return lock_.has_value(); }
    const std::string& Path() const { return path_; }
    // True when any holder, this process included, has the file's lock.
    static bool HeldElsewhere(const std::string& path);

  private:
    std::optional<platform::FileLock> lock_;
    std::string path_;
};

} // namespace q3v::ide
