/*
 * Opens and reads input files by name, falling back to a match without case when the name as
 * written is missing, and compares files by identity. open_read_fd tries the exact name, then asks
 * find_nocase for a substitute, and refuses folders. open_read wraps its descriptor in a stream,
 * while read_file and read_file_into pass it to read_fd_into, which closes it. The queries at the
 * end use plain stat or fstat and have no case fallback.
 */
#include "platform/open_file.h"

#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::platform {

namespace {

// Folds only A to Z, whatever the locale: 'R' is 82 - 65 + 97 = 114, which is 'r'. Other bytes,
// such as those of UTF-8 letters, must be equal.
bool equal_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = uint8_t(a[i]), y = uint8_t(b[i]);
        if (x >= 'A' && x <= 'Z') x = uint8_t(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = uint8_t(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace

std::optional<std::string> find_nocase(std::string_view path) {
    std::string p(path);
    if (p.empty()) return std::nullopt;
    struct stat st;
    if (stat(p.c_str(), &st) == 0) return p;
    // Only a missing name starts the search; a refusal such as EACCES is passed on with its errno.
    if (errno != ENOENT) return std::nullopt;

    // Only the last component is matched without case; its folder must exist as written.
    const size_t sep = p.rfind('/');
    // The slash stays on the folder so that joining is plain concatenation: "inc/A.H" splits into
    // "inc/" and "A.H". A bare name has an empty folder and comes back without "./".
    const std::string folder = sep == std::string::npos ? std::string() : p.substr(0, sep + 1);
    const std::string_view name =
        sep == std::string::npos ? std::string_view(p) : std::string_view(p).substr(sep + 1);
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> best;
    while (dirent* e = readdir(dir)) {
        const std::string_view n(e->d_name);
        if (!equal_nocase(n, name)) continue;
        // readdir gives entries in no fixed order, so the smallest name is kept. "MAIN.REL" beats
        // "Main.rel" because 'A' (65) sorts before 'a' (97).
        if (!best || n < std::string_view(*best)) best = std::string(n);
    }
    closedir(dir);
    if (!best) {
        errno = ENOENT;
        return std::nullopt;
    }
    return folder + *best;
}

int open_read_fd(std::string_view path, std::string* opened) {
    std::string p(path);
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        if (auto found = find_nocase(path)) {
            p = *found;
            fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        } else {
            // The search may have left another errno, for instance from opendir; the caller is
            // told that the file is missing.
            errno = ENOENT;
        }
    }
    if (fd >= 0) {
        // A folder opens for reading on Linux; it is not an input file.
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            errno = EISDIR;
            return -1;
        }
        // Written on success only; after a failure the caller's string is unchanged.
        if (opened) *opened = p;
    }
    return fd;
}

FILE* open_read(std::string_view path, std::string* opened) {
    const int fd = open_read_fd(path, opened);
    if (fd < 0) return nullptr;
    // On success the stream owns the descriptor and fclose closes it; on failure it is still ours
    // to close.
    FILE* f = fdopen(fd, "rb");
    if (!f) {
        const int e = errno;
        ::close(fd);
        errno = e;
    }
    return f;
}

namespace {

// Reads the whole file straight into the buffer: sized by fstat, grown for a file that is
// longer than it said (or has no size, like a pipe).
template <class Buffer> bool read_fd_into(int fd, Buffer& data) {
    data.clear();
    struct stat st;
    // Starting size for pipes and for files that report a size of 0.
    size_t want = 65536;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        want = size_t(st.st_size) + 1; // one more, so the end is seen without growing
    size_t used = 0;
    for (;;) {
        // Grows only when full, and at least doubles: 65536, 131072, 262144. A 10-byte file gets
        // 11 bytes, reads 10, and sees the end with the spare one.
        if (data.size() - used == 0) data.resize(used + std::max(want, data.size()));
        const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            errno = e;
            data.clear();
            return false;
        }
        if (n == 0) break;
        used += size_t(n);
    }
    ::close(fd);
    // Cuts off the unused tail, so the size equals the bytes read.
    data.resize(used);
    return true;
}

} // namespace

std::optional<std::vector<uint8_t>> read_file(std::string_view path) {
    const int fd = open_read_fd(path);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> data;
    // read_fd_into closes the descriptor whether it succeeds or fails, so it must not be closed
    // again here.
    if (!read_fd_into(fd, data)) return std::nullopt;
    return data;
}

// When the file does not open, `out` keeps its old text; when a read fails, it is left empty.
bool read_file_into(std::string_view path, std::string& out) {
    const int fd = open_read_fd(path);
    if (fd < 0) return false;
    return read_fd_into(fd, out);
}

bool exists(std::string_view path) {
    struct stat st;
    // The copy supplies the terminating null that stat needs and a string_view does not promise. A
    // link whose target is missing counts as not existing.
    return stat(std::string(path).c_str(), &st) == 0;
}

bool is_dir(std::string_view path) {
    struct stat st;
    return stat(std::string(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_file(std::string_view path) {
    struct stat st;
    return stat(std::string(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<FileId> file_id(std::string_view path) {
    struct stat st;
    if (stat(std::string(path).c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

// Identifies the file actually opened, even if its name has since been given to another.
std::optional<FileId> file_id(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

bool same_file(std::string_view a, std::string_view b) {
    const auto x = file_id(a);
    // A missing file equals nothing, not even itself under the same name.
    if (!x) return false;
    const auto y = file_id(b);
    return y && *x == *y;
}

} // namespace q3v::platform
