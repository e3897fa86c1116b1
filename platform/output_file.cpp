#include "platform/output_file.h"

#include "platform/cleanup.h"
#include "platform/open_file.h"
#include "platform/paths.h"
#include "platform/run_files.h"
#include "platform/signals.h"
#include "platform/temp_files.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace q3v::platform {

namespace {

// Puts `temp` in the place of `path` at once. Over an existing regular file the two names
// are exchanged and the old file (now at `temp`) removed: a plain rename onto an existing
// file makes some file systems (ext4) write the new file's data out first, which costs
// milliseconds a run. Otherwise, or where exchanging fails, a plain rename.
bool replace_file(const std::string& temp, const std::string& path) {
#ifdef RENAME_EXCHANGE
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        ::unlink(temp.c_str());
        return true;
    }
#endif
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

} // namespace

OutputFile::OutputFile(OutputFile&& other) noexcept {
    *this = std::move(other);
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        abandon();
        path_ = std::move(other.path_);
        temp_ = std::move(other.temp_);
        stream_ = std::exchange(other.stream_, nullptr);
        slot_ = std::exchange(other.slot_, -1);
        device_ = std::exchange(other.device_, false);
    }
    return *this;
}

bool OutputFile::open(std::string_view path) {
    abandon();
    path_.assign(path);
    temp_.clear();
    if (path_.empty()) {
        errno = ENOENT;
        return false;
    }

    switch (device_kind(path_)) {
    case Device::null:
        stream_ = std::fopen("/dev/null", "wb");
        device_ = stream_ != nullptr;
        return stream_ != nullptr;
    case Device::console: {
        // A stream of its own on the standard output, so that closing it keeps stdout open.
        std::fflush(stdout);
        const int fd = ::dup(STDOUT_FILENO);
        if (fd < 0) return false;
        stream_ = fdopen(fd, "wb");
        if (!stream_) {
            ::close(fd);
            return false;
        }
        device_ = true;
        return true;
    }
    case Device::none:
        break;
    }

    // Writing through a symlink replaces the file it points to, not the link.
    std::string target = path_;
    struct stat st;
    if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (realpath(target.c_str(), real)) target = real;
    }
    if (stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    path_ = target;
    // A file the run reads is never replaced, whatever the tool checked itself.
    if (input_at(target)) {
        errno = EEXIST;
        return false;
    }

    const std::string folder(split_path(target, false).folder);
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    const uint64_t seed = uint64_t(getpid()) << 32 ^ uint64_t(ts.tv_nsec) ^ uint64_t(ts.tv_sec);
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const std::string name = temp_name_candidate("XXXXXX", seed, attempt);
        const std::string cand = folder + ".q3v" + name + ".tmp";
        InterruptHold hold; // until the file is registered for removal
        const int fd = ::open(cand.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        stream_ = fdopen(fd, "wb");
        if (!stream_) {
            const int e = errno;
            ::close(fd);
            ::unlink(cand.c_str());
            errno = e;
            return false;
        }
        temp_ = cand;
        slot_ = cleanup_register(temp_);
        return true;
    }
    errno = EEXIST;
    return false;
}

bool OutputFile::commit() {
    if (!stream_) {
        errno = EBADF;
        return false;
    }
    bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_);
    int e = ok ? 0 : errno;
    if (std::fclose(stream_) != 0 && ok) {
        ok = false;
        e = errno;
    }
    stream_ = nullptr;
    if (device_) {
        device_ = false;
        errno = e;
        return ok;
    }
    // An input noted after the open may be this very file.
    if (ok && input_at(path_)) {
        ok = false;
        e = EEXIST;
    }
    if (ok && !replace_file(temp_, path_)) {
        ok = false;
        e = errno;
    }
    if (!ok) ::unlink(temp_.c_str());
    cleanup_unregister(slot_);
    slot_ = -1;
    temp_.clear();
    errno = e;
    return ok;
}

void OutputFile::abandon() {
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    cleanup_unregister(slot_);
    slot_ = -1;
    device_ = false;
}

} // namespace q3v::platform
