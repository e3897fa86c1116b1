// A temporary file beside its target, and buffered writes to it that throw on failure (as
// the platform's file errors do), with a test hook that makes them fail after n bytes.
#pragma once

#include "ide/document/file_commit.h"
#include "platform/stale_files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

namespace q3v::ide {

// The save temporaries ("OrvXXXXXXXX.tmp") of a run that was killed: an hour after their last
// write no save can still be writing them.
inline void RemoveStaleTemps(const std::string& folder) {
    platform::remove_stale_files(folder, "Orv", 8, ".tmp", 3600);
}

inline std::string FolderOfPath(const std::string& path) {
    const size_t s = path.rfind('/');
    if (s == std::string::npos) return ".";
    return s == 0 ? "/" : path.substr(0, s);
}

// A new temporary file beside the target (beside the file a link points to, where the
// save renames it), created exclusively; "" when none can be made. Temporaries of an earlier
// run that was killed are removed from that folder first.
inline std::string CreateTempBeside(const std::string& target, int* fd) {
    static std::mt19937_64 rng{std::random_device{}()};
    const std::string folder = FolderOfPath(SaveTarget(target));
    RemoveStaleTemps(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "/Orv%08llx.tmp",
                      static_cast<unsigned long long>(rng() & 0xFFFFFFFFull));
        const std::string p = folder + name;
        *fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (*fd >= 0) return p;
        if (errno != EEXIST) break;
    }
    return {};
}

class TempWriter {
  public:
    TempWriter(int fd, long long faultAfter) : fd_(fd), faultAfter_(faultAfter) {}
    void Put(const std::string& s) {
        buf_ += s;
        if (buf_.size() >= 65536) Flush();
    }
    void Put(const char* p, size_t n) {
        buf_.append(p, n);
        if (buf_.size() >= 65536) Flush();
    }
    void Flush() {
        size_t off = 0;
        while (off < buf_.size()) {
            size_t n = buf_.size() - off;
            if (faultAfter_ >= 0) {
                if (written_ >= faultAfter_)
                    throw std::system_error(EIO, std::generic_category(), "write");
                if (written_ + (long long)n > faultAfter_) n = size_t(faultAfter_ - written_);
            }
            const ssize_t w = ::write(fd_, buf_.data() + off, n);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) throw std::system_error(errno ? errno : EIO, std::generic_category(), "write");
            off += size_t(w);
            written_ += w;
        }
        buf_.clear();
    }
    long long Written() const { return written_ + (long long)buf_.size(); }

  private:
    int fd_;
    long long faultAfter_;
    long long written_ = 0;
    std::string buf_;
};

} // namespace q3v::ide
