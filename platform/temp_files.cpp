/*
 * Makes a uniquely named reservation file and derives the work files' names from it. A seed and an
 * attempt number give a candidate name, and O_EXCL lets the kernel decide whether it is free. Each
 * file made is registered for clean-up under an interrupt hold, and its slot is kept so that
 * removal can withdraw the registration. Work files need a successful create() first, since their
 * names start with the base name.
 */
#include "platform/temp_files.h"

#include "platform/paths.h"
#include "platform/signals.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace q3v::platform {

namespace {

uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The pid fills the upper half, so processes that read the same clock value still get different
// seeds.
uint64_t default_seed() {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return uint64_t(getpid()) << 32 ^ uint64_t(ts.tv_sec) * 1000000007ull ^ uint64_t(ts.tv_nsec);
}

// Creates a new file exclusively; -1 with errno on failure.
int create_exclusive(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
}

constexpr unsigned kAttempts = 1000;

} // namespace

std::string temp_name_candidate(std::string_view tmpl, uint64_t seed, unsigned attempt) {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(tmpl);
    // Only the run of X's at the end is replaced; an X further left stays.
    size_t first = name.size();
    while (first > 0 && name[first - 1] == 'X')
        --first;
    // The attempt is mixed before it meets the seed, so neighbouring attempts give unrelated
    // names.
    uint64_t v = mix(seed ^ mix(attempt));
    for (size_t i = first; i < name.size(); ++i) {
        // Each X takes one base-36 digit of v, so six X's allow 36^6, about 2.1 thousand million
        // names.
        name[i] = kChars[v % 36];
        v /= 36;
    }
    return name;
}

bool TempFiles::create(std::string_view folder, std::string_view tmpl, uint64_t seed) {
    remove_all();
    if (seed == 0) seed = default_seed();
    const bool has_x = !tmpl.empty() && tmpl.back() == 'X';
    for (unsigned attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string path = join_path(folder, temp_name_candidate(tmpl, seed, attempt));
        InterruptHold hold; // until the file is registered for removal
        const int fd = create_exclusive(path);
        if (fd < 0) {
            // Without a trailing X each attempt would give the same name, so a collision is final.
            // Errors other than EEXIST would not go away with a new name.
            if (errno == EEXIST && has_x) continue;
            return false;
        }
        ::close(fd);
        base_ = path;
        base_slot_ = cleanup_register(base_);
        return true;
    }
    errno = EEXIST;
    return false;
}

std::string TempFiles::work_name(unsigned n) const {
    return base_ + ".$$" + std::to_string(n);
}

FILE* TempFiles::open_work(unsigned n) {
    if (base_.empty()) {
        errno = EINVAL;
        return nullptr;
    }
    const std::string path = work_name(n);
    InterruptHold hold; // until the file is registered for removal
    const int fd = create_exclusive(path);
    if (fd < 0) return nullptr;
    FILE* f = fdopen(fd, "w+b");
    if (!f) {
        // close and unlink may change errno; the caller gets the one from fdopen.
        const int e = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = e;
        return nullptr;
    }
    work_.push_back({n, cleanup_register(path)});
    return f;
}

void TempFiles::remove_work(unsigned n) {
    for (size_t i = 0; i < work_.size(); ++i) {
        if (work_[i].n != n) continue;
        ::unlink(work_name(n).c_str());
        // Unregistered only after the unlink: an interrupt between the two still finds the name
        // registered.
        cleanup_unregister(work_[i].slot);
        work_.erase(work_.begin() + long(i));
        return;
    }
}

void TempFiles::remove_all() {
    // Work names are built from base_, so the work files must go before it is cleared.
    for (const Work& w : work_) {
        ::unlink(work_name(w.n).c_str());
        cleanup_unregister(w.slot);
    }
    work_.clear();
    if (!base_.empty()) {
        ::unlink(base_.c_str());
        cleanup_unregister(base_slot_);
        base_.clear();
        base_slot_ = -1;
    }
}

} // namespace q3v::platform
