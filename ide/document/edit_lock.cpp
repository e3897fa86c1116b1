/*
 * Takes a document file's lock through platform::FileLock, drops it, and probes for a holder with
 * a brief shared flock.
 */
#include "ide/document/edit_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace q3v::ide {

bool EditLock::Acquire(const std::string& path) {
    Release();
    lock_ = platform::FileLock::try_lock(path);
    if (!lock_) return false;
    path_ = path;
    return true;
}

void EditLock::Release() {
    lock_.reset();
}

bool EditLock::HeldElsewhere(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The fresh open conflicts even with this process's own exclusive lock.
    const bool busy = flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return busy;
}

} // namespace q3v::ide
