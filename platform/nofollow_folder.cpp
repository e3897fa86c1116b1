/*
 * Reads, writes and removes files inside one folder held open as a descriptor, so that a symbolic
 * link at a name is noticed and not followed. open() or open_in() must succeed first; until then
 * read() and write() fail with EINVAL. Names are checked by plain_name and used relative to fd_,
 * while path_ supplies the text paths for input_at and cleanup_register. write() goes from its
 * checks through a registered temporary to a rename, and copy_in and write_file_nofollow build on
 * it. Reads end in read_regular_fd, which takes over the descriptor.
 */
#include "platform/nofollow_folder.h"

#include "platform/cleanup.h"
#include "platform/locked_rewrite.h"
#include "platform/run_files.h"
#include "platform/signals.h"
#include "platform/temp_files.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace q3v::platform {
namespace {

constexpr std::string_view kTempPrefix = ".q3vnf";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempLetters = 6;

// Decides what remove_stale_temporaries may delete, so it must stay in step with the names write()
// builds. The length is checked first: 6 + 6 + 4 = 16 characters, which also keeps the substr
// below in range.
bool is_temp_name(std::string_view name) {
    if (name.size() != kTempPrefix.size() + kTempLetters + kTempSuffix.size() ||
        !name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix))
        return false;
    const std::string_view letters = name.substr(kTempPrefix.size(), kTempLetters);
    return std::all_of(letters.begin(), letters.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// A name of the folder itself: one component, not "." or "..".
bool plain_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// Collects everything up to end of file; a read error drops the part already read and leaves errno
// from read. The descriptor stays open for the caller to close.
std::optional<std::string> read_fd(int fd) {
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal that arrives before any byte was read is no failure; the read is repeated.
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) return text;
        text.append(buf, std::size_t(n));
    }
}

// Reads what an open descriptor names when it is a regular file; closes it.
std::optional<std::string> read_regular_fd(int fd) {
    struct stat st;
    // The type is taken from the open descriptor, so it describes the very file that is read even
    // if the name is replaced meanwhile.
    if (fstat(fd, &st) != 0) {
        // close may change errno, so the value the caller is to see is put back after it.
        const int e = errno;
        ::close(fd);
        errno = e;
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    // Opened without waiting; reading a regular file waits as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto text = read_fd(fd);
    const int e = errno;
    ::close(fd);
    errno = e;
    return text;
}

} // namespace

// The source is left at -1, so each descriptor has one owner and is closed once.
NoFollowFolder::NoFollowFolder(NoFollowFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

NoFollowFolder& NoFollowFolder::operator=(NoFollowFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

NoFollowFolder::~NoFollowFolder() {
    if (fd_ >= 0) ::close(fd_);
}

// A failed open leaves the folder held before in place. An empty path opens "." but path_ stays
// empty, so path_of gives bare names.
bool NoFollowFolder::open(const std::string& path) {
    const int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    path_ = path;
    // "out//" becomes "out", while "/" keeps its only slash.
    while (path_.size() > 1 && path_.back() == '/')
        path_.pop_back();
    return true;
}

bool NoFollowFolder::open_in(const NoFollowFolder& parent, std::string_view name, bool create) {
    if (!parent.is_open() || !plain_name(name)) {
        errno = EINVAL;
        return false;
    }
    const std::string n(name);
    // EEXIST is accepted here because the openat below judges what stands at the name: a folder
    // opens, a link or another file is refused.
    if (create && ::mkdirat(parent.fd_, n.c_str(), 0777) != 0 && errno != EEXIST) return false;
    const int fd = ::openat(parent.fd_, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link to a folder gives ENOTDIR with O_DIRECTORY on some kernels: say what it is.
        if (parent.kind(name) == EntryKind::link) errno = ELOOP;
        return false;
    }
    // The old descriptor goes only after the new one is open, so `parent` may be this very object
    // and a failure changes nothing.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    path_ = parent.path_of(name);
    return true;
}

std::string NoFollowFolder::path_of(std::string_view name) const {
    // The root and the empty path take no added slash: "/" and "a" give "/a", "" and "a" give "a",
    // "out" and "a" give "out/a".
    return path_.empty() || path_ == "/" ? path_ + std::string(name)
                                         : path_ + "/" + std::string(name);
}

EntryKind NoFollowFolder::kind(std::string_view name) const {
    // A path of several components could pass through a link on its way.
    if (!plain_name(name)) return EntryKind::other;
    struct stat st;
    // `none` also stands for a folder that is not open and for any fstatat failure, not just a
    // missing name.
    if (!is_open() || ::fstatat(fd_, std::string(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return EntryKind::none;
    if (S_ISLNK(st.st_mode)) return EntryKind::link;
    if (S_ISDIR(st.st_mode)) return EntryKind::folder;
    if (S_ISREG(st.st_mode)) return EntryKind::file;
    return EntryKind::other;
}

std::vector<std::string> NoFollowFolder::names() const {
    std::vector<std::string> list;
    if (!is_open()) return list;
    // closedir closes the descriptor it was given, so the listing gets one of its own and fd_
    // stays open. Opening "." anew also starts at the first entry each time, which a dup of fd_
    // with its shared position would not.
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return list;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return list;
    }
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view n = e->d_name;
        if (n != "." && n != "..") list.emplace_back(n);
    }
    ::closedir(dir);
    // readdir promises no order; sorting makes the result repeatable.
    std::sort(list.begin(), list.end());
    return list;
}

std::optional<std::string> NoFollowFolder::read(std::string_view name) const {
    if (!is_open() || !plain_name(name)) {
        errno = EINVAL;
        return std::nullopt;
    }
    const int fd =
        ::openat(fd_, std::string(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    return read_regular_fd(fd);
}

bool NoFollowFolder::write(std::string_view name, std::string_view bytes) const {
    if (!is_open() || !plain_name(name)) {
        errno = EINVAL;
        return false;
    }
    switch (kind(name)) {
    case EntryKind::link:
        errno = ELOOP;
        return false;
    case EntryKind::folder:
        errno = EISDIR;
        return false;
    default:
        break;
    }
    // A rename would put new bytes under a name the run still reads from, so an input is refused
    // before a temporary exists.
    if (input_at(path_of(name))) {
        errno = EEXIST;
        return false;
    }
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    // The process id, nanoseconds and seconds only spread the starting names of concurrent runs;
    // O_EXCL below is what settles a clash.
    const uint64_t seed =
        uint64_t(getpid()) << 32 ^ uint64_t(ts.tv_nsec) ^ uint64_t(ts.tv_sec) << 20;
    std::string temp;
    int fd = -1, slot = -1;
    for (unsigned attempt = 0; attempt < 1000 && fd < 0; ++attempt) {
        temp = std::string(kTempPrefix) +
               temp_name_candidate(std::string(kTempLetters, 'X'), seed, attempt) +
               std::string(kTempSuffix);
        InterruptHold hold; // until the file is registered for removal
        fd =
            ::openat(fd_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            // A taken name moves on to the next candidate; any other error would meet each
            // candidate alike and ends the write.
            if (errno == EEXIST) continue;
            return false;
        }
        // The full path is registered because clean-up knows nothing of fd_.
        slot = cleanup_register(path_of(temp));
    }
    if (fd < 0) {
        errno = EEXIST;
        return false;
    }
    bool ok = write_fully(fd, bytes);
    int e = ok ? 0 : errno;
    // close can report a write error that came late, so it counts as a failure; an earlier error
    // keeps its errno.
    if (::close(fd) != 0 && ok) ok = false, e = errno;
    // The rename replaces whatever stands at the name now, a link included, without
    // following it.
    if (ok && ::renameat(fd_, temp.c_str(), fd_, std::string(name).c_str()) != 0)
        ok = false, e = errno;
    // The temporary is unlinked before its slot is given up, so an interrupt in between still
    // finds it registered.
    if (!ok) ::unlinkat(fd_, temp.c_str(), 0);
    cleanup_unregister(slot);
    errno = e;
    return ok;
}

bool NoFollowFolder::copy_in(const std::string& from, std::string_view name) const {
    struct stat at, source;
    // Equal device and inode mean source and target are one file. This is settled before write(),
    // which would refuse the file with EEXIST if the run reads it.
    if (is_open() && kind(name) == EntryKind::file && ::stat(from.c_str(), &source) == 0 &&
        ::fstatat(fd_, std::string(name).c_str(), &at, AT_SYMLINK_NOFOLLOW) == 0 &&
        at.st_dev == source.st_dev && at.st_ino == source.st_ino)
        return true;
    // The source is read completely first, so an unreadable one leaves the target untouched.
    const auto bytes = read_regular_file(from);
    return bytes && write(name, *bytes);
}

bool NoFollowFolder::remove_file(std::string_view name) const {
    if (kind(name) != EntryKind::file || input_at(path_of(name))) return true;
    // ENOENT means the file went away after kind() saw it, which is the result wanted.
    return ::unlinkat(fd_, std::string(name).c_str(), 0) == 0 || errno == ENOENT;
}

void NoFollowFolder::remove_stale_temporaries(std::chrono::seconds age) const {
    // With a clock of 10000 and an age of 600 the limit is 9400: a file changed at 9400 goes, one
    // changed at 9401 stays.
    const std::time_t limit = std::time(nullptr) - std::time_t(age.count());
    // names() returns a finished list, so unlinking does not disturb a directory scan.
    for (const std::string& n : names()) {
        if (!is_temp_name(n)) continue;
        struct stat st;
        if (::fstatat(fd_, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid() || st.st_mtime > limit)
            continue;
        ::unlinkat(fd_, n.c_str(), 0);
    }
}

namespace {

// The folder part of a path ("" for a bare name) and its last component.
std::pair<std::string, std::string> split(const std::string& path) {
    const auto slash = path.rfind('/');
    // "main.c" gives "." and "main.c"; "/a" gives "/" and "a"; "out/" gives "out" and an empty
    // name, which plain_name later refuses.
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace

std::optional<std::string> read_file_nofollow(const std::string& path) {
    const auto [folder, name] = split(path);
    NoFollowFolder f;
    if (!f.open(folder)) return std::nullopt;
    return f.read(name);
}

bool write_file_nofollow(const std::string& path, std::string_view bytes) {
    const auto [folder, name] = split(path);
    NoFollowFolder f;
    return f.open(folder) && f.write(name, bytes);
}

std::string link_in_the_way(std::string_view path) {
    return "A symbolic link is in the way: " + std::string(path);
}

std::optional<std::string> read_regular_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    return read_regular_fd(fd);
}

} // namespace q3v::platform
