#include "platform/locked_rewrite.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::platform {

bool write_fully(int fd, std::string_view s) {
    size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

namespace {

std::optional<std::string> read_fd(int fd) {
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::pread(fd, buf, sizeof buf, off_t(text.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) return text;
        text.append(buf, size_t(n));
    }
}

// Opens and locks the file that stands at `path` now (a writer that renamed a new file over
// it while this one waited leaves the lock on a file that is gone: try again).
int open_locked(const std::string& path, bool& created) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = false;
        int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            created = fd >= 0;
            if (fd < 0 && errno == EEXIST) continue;
        }
        if (fd < 0) return -1;
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd);
                return -1;
            }
        }
        struct stat a, b;
        if (::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
            a.st_ino == b.st_ino)
            return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

} // namespace

bool rewrite_file_locked(const std::string& path, const RewriteChange& change) {
    bool created = false;
    const int fd = open_locked(path, created);
    if (fd < 0) return false;
    bool ok = false;
    struct stat st;
    std::optional<std::string> old;
    if (::fstat(fd, &st) == 0) old = read_fd(fd);
    if (old || created) {
        bool refused = false;
        const std::optional<std::string> text = change(created ? std::nullopt : old, refused);
        if (!text) {
            ok = !refused;
        } else {
            std::string temp = path + ".XXXXXX";
            const int out = ::mkostemp(temp.data(), O_CLOEXEC);
            if (out >= 0) {
                const mode_t mode = created ? 0644 : st.st_mode & 07777;
                ok = write_fully(out, *text) && ::fsync(out) == 0 && ::fchmod(out, mode) == 0;
                ok = ::close(out) == 0 && ok;
                ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
                if (!ok) ::unlink(temp.c_str());
                created = created && !ok;
            }
        }
    }
    // A file made only to be locked does not stay when nothing was written.
    if (created) ::unlink(path.c_str());
    ::close(fd);
    return ok;
}

bool replace_file_locked(const std::string& path, const std::string& text) {
    // A file that holds these bytes already is left alone, its time with it.
    return rewrite_file_locked(path, [&](const std::optional<std::string>& old, bool&) {
        return old && *old == text ? std::nullopt : std::optional<std::string>(text);
    });
}

} // namespace q3v::platform
