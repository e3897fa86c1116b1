#include "platform/cleanup.h"

#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace q3v::platform {

namespace {

// Slot states: free, being filled (skipped by clean-up), in use, being removed.
enum : int { kFree = 0, kFilling = 1, kUsed = 2, kRemoving = 3 };

constexpr int kSlots = 256;

// States and owners apart from the paths, and a mark of the slots ever used: the scan at
// exit touches one small array, not a page of paths per slot.
struct Slot {
    std::atomic<int> state{kFree};
    pid_t owner;
};

Slot g_slots[kSlots];
char g_paths[kSlots][PATH_MAX];
std::atomic<int> g_used_slots{0};
std::atomic<bool> g_atexit_done{false};

void cleanup_at_exit() {
    run_cleanup();
}

} // namespace

int cleanup_register(std::string_view path) {
    if (path.empty() || path.size() >= PATH_MAX) return -1;
    if (!g_atexit_done.exchange(true)) std::atexit(cleanup_at_exit);
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!g_slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
        std::memcpy(g_paths[i], path.data(), path.size());
        g_paths[i][path.size()] = '\0';
        g_slots[i].owner = getpid();
        int used = g_used_slots.load();
        while (used < i + 1 && !g_used_slots.compare_exchange_weak(used, i + 1)) {
        }
        g_slots[i].state.store(kUsed);
        return i;
    }
    return -1;
}

void cleanup_unregister(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    int expected = kUsed;
    g_slots[slot].state.compare_exchange_strong(expected, kFree);
}

void run_cleanup() noexcept {
    // A forked child that exits must not remove its parent's files.
    const pid_t self = getpid();
    const int used = g_used_slots.load();
    for (int i = 0; i < used; ++i) {
        Slot& s = g_slots[i];
        if (s.state.load() != kUsed || s.owner != self) continue;
        int expected = kUsed;
        if (!s.state.compare_exchange_strong(expected, kRemoving)) continue;
        ::unlink(g_paths[i]);
        s.state.store(kFree);
    }
}

} // namespace q3v::platform
