/*
 * Stages finished outputs beside their final names and later renames them into place in one go.
 * stage_output reserves a fresh file, enters it in a fixed table and fills it; commit_outputs then
 * walks the table and renames, while discard_outputs unlinks. The table and its count are shared
 * with code that may run in a signal handler, so the normal paths block the interrupt signals
 * while they change them. An entry counts from the moment g_count covers it, and both ways of
 * finishing set the count back to zero.
 */
#include "compiler/core/output_commit.h"

#include "compiler/core/record_file_internal.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::core {
namespace {

// A run writes a handful of outputs and one error list per file with messages; past the
// table the moves are no longer deferred.
constexpr int kMaxStaged = 128;

struct Staged {
    char temp[PATH_MAX]; // read by the interrupt handler: plain bytes only
    std::string final_name;
};

// Slots 0 to g_count - 1 are live; the contents of later slots are stale and must not be read.
Staged g_staged[kMaxStaged];
// volatile sig_atomic_t because discard_outputs may read and reset it from a signal handler that
// interrupts normal code.
volatile sig_atomic_t g_count = 0;
bool g_defer = false;
// Owns the text behind the pointer commit_outputs returns; it stays valid until a later commit
// fails and overwrites it.
std::string g_failed;

// The interrupt signals wait while the table changes, so the handler never sees a file
// that exists but is not in it.
class HoldSignals {
  public:
    HoldSignals() {
        sigset_t block;
        sigemptyset(&block);
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&block, sig);
        // The earlier mask is saved so that the destructor restores it exactly; a signal that was
        // already blocked before stays blocked.
        sigprocmask(SIG_BLOCK, &block, &old_);
    }
    ~HoldSignals() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
    // A copy would restore the mask a second time, possibly in the middle of another hold.
    HoldSignals(const HoldSignals&) = delete;
    HoldSignals& operator=(const HoldSignals&) = delete;

  private:
    sigset_t old_;
};

// Writing through a symbolic link replaces the file it points to, not the link.
std::string real_target(const char* name) {
    struct stat st;
    // lstat looks at the link itself; stat would follow it and S_ISLNK could not be true.
    if (::lstat(name, &st) == 0 && S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (::realpath(name, real) != nullptr) return real;
    }
    return name;
}

// Keeps the slash, so a name can be appended directly: "out/u.rel" gives "out/", and "u.rel" gives
// "", which means the current folder.
std::string folder_of(const std::string& path) {
    const std::size_t sep = path.rfind('/');
    return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

// The staged file takes the place of an empty one made exclusively under a fresh name.
bool fill_staged(const char* tmp_name, const char* staged) {
    // The quick way; it fails, for instance, when the two names lie on different file systems, and
    // then the bytes are copied.
    if (::rename(tmp_name, staged) == 0) return true;
    const int in = ::open(tmp_name, O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    // No O_CREAT: the reserved file must already exist.
    const int out = ::open(staged, O_WRONLY | O_TRUNC | O_CLOEXEC);
    bool ok = out >= 0 && detail::copy_fd(in, out);
    // close may report a write error that came late, so its result counts. It stands before ok so
    // that the descriptor is closed even after a failed copy.
    if (out >= 0) ok = ::close(out) == 0 && ok;
    ::close(in);
    // The source goes away after a complete copy; on failure it is left for the caller.
    if (ok) ::unlink(tmp_name);
    return ok;
}

} // namespace

bool detail::copy_fd(int in, int out) {
    char buf[65536];
    while (true) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0;
        // write may take fewer bytes than asked: if 40000 of 65536 are taken, the next call starts
        // at offset 40000 with the remaining 25536.
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buf + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            done += w;
        }
    }
}

void defer_output_moves(bool on) {
    g_defer = on;
}

bool output_moves_deferred() {
    // With 128 entries this turns false although deferring is still on.
    return g_defer && g_count < kMaxStaged;
}

bool stage_output(const char* tmp_name, const char* final_name, bool keep_time) {
    const std::string target = real_target(final_name);
    struct stat old {};
    // The times are read now, while the old file is still there; without an old file the new one
    // keeps its own times.
    const bool have_times = keep_time && ::stat(target.c_str(), &old) == 0;
    const std::string folder = folder_of(target);
    std::string staged;
    {
        HoldSignals hold;
        const int n = g_count;
        if (n >= kMaxStaged) return false;
        unsigned seed =
            static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(std::time(nullptr));
        for (int attempt = 0; attempt < 100 && staged.empty(); ++attempt) {
            char name[32];
            // n is mixed in because outputs staged by one process within the same second start
            // from the same seed.
            seed = seed * 1103515245u + 12345u + static_cast<unsigned>(n);
            // 24 bits printed as six hex digits, so 0xab12 gives ".q3v00ab12.tmp".
            std::snprintf(name, sizeof name, ".q3v%06x.tmp", (seed >> 8) & 0xffffff);
            const std::string cand = folder + name;
            // Leaves room for the final NUL in Staged::temp.
            if (cand.size() >= PATH_MAX) return false;
            // O_EXCL makes creation fail on an existing name, so a foreign file is not
            // overwritten; that case tries the next name, other errors give up.
            const int fd = ::open(cand.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST) continue;
                return false;
            }
            ::close(fd);
            staged = cand;
        }
        if (staged.empty()) return false;
        std::memcpy(g_staged[n].temp, staged.c_str(), staged.size() + 1);
        g_staged[n].final_name = target;
        // Raised last, when the slot is complete.
        g_count = n + 1;
    }
    // Runs with the signals open, since a copy can take long; the file is in the table by now, so
    // an interrupt can remove it.
    bool ok = fill_staged(tmp_name, staged.c_str());
    if (ok && have_times) {
        // Set after the filling, because both the rename and the copy leave the staged file with
        // other times.
        struct timespec ts[2] = {old.st_atim, old.st_mtim};
        ok = ::utimensat(AT_FDCWD, staged.c_str(), ts, 0) == 0;
    }
    if (!ok) {
        HoldSignals hold;
        ::unlink(staged.c_str());
        // The entry just added is the last one, so lowering the count drops it.
        g_count = g_count - 1;
    }
    return ok;
}

// After the first failure nothing more is renamed. With three entries and the second failing, the
// first stays in place, the second and third are unlinked and the second's final name is returned.
const char* commit_outputs() {
    HoldSignals hold;
    const char* failed = nullptr;
    const int n = g_count;
    for (int i = 0; i < n; ++i) {
        Staged& s = g_staged[i];
        if (failed == nullptr && ::rename(s.temp, s.final_name.c_str()) == 0) continue;
        if (failed == nullptr) {
            g_failed = s.final_name;
            failed = g_failed.c_str();
        }
        ::unlink(s.temp);
    }
    g_count = 0;
    return failed;
}

void discard_outputs() noexcept {
    const int n = g_count;
    for (int i = 0; i < n; ++i)
        ::unlink(g_staged[i].temp);
    // Makes a repeated call, or a later commit, find nothing to do.
    g_count = 0;
}

} // namespace q3v::core
