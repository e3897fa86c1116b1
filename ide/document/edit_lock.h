// The edit lock on a document's file: an advisory lock (flock) held while the document is
// open, in place of share modes. "In use" means another process holds it; file permissions
// are never changed.
#pragma once

#include <string>

namespace q3v::ide {

class EditLock {
  public:
    EditLock() = default;
    ~EditLock() { Release(); }
    EditLock(const EditLock&) = delete;
    EditLock& operator=(const EditLock&) = delete;

    // Takes an exclusive lock on the file; false when another holder has it or it cannot be
    // opened.
    bool Acquire(const std::string& path);
    void Release();
    bool Held() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    // True when another process holds the file's lock.
    static bool HeldElsewhere(const std::string& path);

  private:
    int fd_ = -1;
    std::string path_;
};

} // namespace q3v::ide
