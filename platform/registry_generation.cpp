/*
 * Gives readers a pointer to the number in a lock file's first eight bytes, and lets a writer add
 * one to it. Mappings stay in a process-wide table by path; the mutex covers that table, not later
 * reads through the pointer. Since the mapping is shared, a number written with pwrite shows
 * through pointers handed out before.
 */
#include "platform/registry_generation.h"

#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace q3v::platform::regstore {

namespace {

struct Mapping {
    const volatile uint64_t* counter = nullptr;
    dev_t dev = 0;
    ino_t ino = 0;
};

std::mutex g_lock;
std::unordered_map<std::string, Mapping>& mappings() {
    static std::unordered_map<std::string, Mapping> m;
    return m;
}

Mapping map_counter(const std::string& path) {
    Mapping m;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return m;
    struct stat st;
    // An empty lock file gets no mapping: touching a page past a file's end raises SIGBUS.
    if (::fstat(fd, &st) == 0 && st.st_size >= off_t(sizeof(uint64_t))) {
        void* p = ::mmap(nullptr, sizeof(uint64_t), PROT_READ, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) m = {static_cast<const volatile uint64_t*>(p), st.st_dev, st.st_ino};
    }
    ::close(fd); // the mapping stays
    return m;
}

} // namespace

const volatile uint64_t* generation_counter(const std::string& lock_path, bool recheck) {
    std::lock_guard guard(g_lock);
    auto it = mappings().find(lock_path);
    if (it != mappings().end() && recheck) {
        struct stat st;
        if (::stat(lock_path.c_str(), &st) != 0 || st.st_dev != it->second.dev ||
            st.st_ino != it->second.ino) {
            // Left mapped: a reader may still hold the old pointer.
            mappings().erase(it);
            it = mappings().end();
        }
    }
    if (it == mappings().end()) {
        const Mapping m = map_counter(lock_path);
        // The failure is not remembered, so a later call tries again.
        if (!m.counter) return nullptr;
        it = mappings().emplace(lock_path, m).first;
    }
    return it->second.counter;
}

void raise_generation(int lock_fd) {
    uint64_t value = 0;
    // An empty lock file reads short: counting starts at 0, and writing 1 makes the file long
    // enough to map.
    if (::pread(lock_fd, &value, sizeof value, 0) != ssize_t(sizeof value)) value = 0;
    ++value;
    // A reader that catches the write half done sees an unknown value and checks the file.
    (void)!::pwrite(lock_fd, &value, sizeof value, 0);
}

} // namespace q3v::platform::regstore
