#include "platform/named_mutex.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace q3v::platform {

namespace {

std::string lock_path(const std::string& runtime_dir, std::string_view name) {
    return runtime_dir + "/" + std::string(name) + ".lock";
}

} // namespace

std::optional<NamedMutex> NamedMutex::try_acquire(const std::string& runtime_dir, std::string_view name,
                                                  Result* result) {
    auto report = [&](Result r) {
        if (result) *result = r;
    };
    std::string path = lock_path(runtime_dir, name);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        report(Result::failed);
        return std::nullopt;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int e = errno;
        ::close(fd);
        report(e == EWOULDBLOCK ? Result::held_by_other : Result::failed);
        return std::nullopt;
    }
    report(Result::acquired);
    return NamedMutex(fd);
}

bool NamedMutex::is_held(const std::string& runtime_dir, std::string_view name) {
    // A lock on a fresh descriptor conflicts with every other open file description, so the
    // probe sees this process's own holder as well. The lock file is never removed: a holder
    // and a newcomer could otherwise lock two different files of one name.
    Result r = Result::failed;
    auto probe = try_acquire(runtime_dir, name, &r);
    return r == Result::held_by_other;
}

NamedMutex::NamedMutex(NamedMutex&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

NamedMutex& NamedMutex::operator=(NamedMutex&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

NamedMutex::~NamedMutex() { release(); }

void NamedMutex::release() {
    if (fd_ >= 0) {
        ::close(fd_); // closing the last descriptor drops the lock
        fd_ = -1;
    }
}

} // namespace q3v::platform
