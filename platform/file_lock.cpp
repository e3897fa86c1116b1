/*
 * Takes advisory whole-file locks and keeps a process-wide count of the files locked. Both lock
 * calls go through take, which adds to the count, and release takes away from it. The "in use"
 * test consults that count before it probes, because a failed flock does not tell who holds the
 * lock.
 */
#include "platform/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace q3v::platform {

namespace {

// The files this process holds locks on, by (device, inode), with a count.
std::mutex g_lock;
// Call with g_lock held.
std::map<std::pair<dev_t, ino_t>, int>& held() {
    static std::map<std::pair<dev_t, ino_t>, int> h;
    return h;
}

std::optional<std::pair<dev_t, ino_t>> identity(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return std::pair(st.st_dev, st.st_ino);
}

std::optional<FileLock> take(const std::string& path, FileLock::Mode mode, bool wait,
                             FileLock (*make)(int)) {
    // flock needs no write access, so a file open for reading is enough; a missing file is not
    // created.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    int op = mode == FileLock::Mode::shared ? LOCK_SH : LOCK_EX;
    if (!wait) op |= LOCK_NB;
    while (::flock(fd, op) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    if (auto id = identity(fd)) {
        std::lock_guard guard(g_lock);
        ++held()[*id];
    }
    return make(fd);
}

} // namespace

// The lambda stands inside a member so that it may call the private constructor, which take
// cannot.
std::optional<FileLock> FileLock::try_lock(const std::string& path, Mode mode) {
    return take(path, mode, false, [](int fd) { return FileLock(fd); });
}

std::optional<FileLock> FileLock::lock(const std::string& path, Mode mode) {
    return take(path, mode, true, [](int fd) { return FileLock(fd); });
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    release();
}

void FileLock::release() {
    if (fd_ < 0) return;
    // The identity must be read while the descriptor is open. Two shared locks on one file count
    // 2, and the entry goes only with the second release.
    if (auto id = identity(fd_)) {
        std::lock_guard guard(g_lock);
        auto it = held().find(*id);
        if (it != held().end() && --it->second == 0) held().erase(it);
    }
    ::close(fd_); // closing the only descriptor of the open file drops its flock
    fd_ = -1;
}

bool file_locked_by_other(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool other = false;
    const auto id = identity(fd);
    bool own = false;
    if (id) {
        std::lock_guard guard(g_lock);
        own = held().count(*id) != 0;
    }
    // A fresh descriptor conflicts even with this process's own exclusive lock, hence the look at
    // own first. A lock gained by the probe goes with the close.
    if (!own && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) other = true;
    ::close(fd);
    return other;
}

} // namespace q3v::platform
