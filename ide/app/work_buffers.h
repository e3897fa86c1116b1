// The scratch blocks the application lends to editor code for the length of one operation
// (file dialogs, readers, writers, search), and the cursors the main frame hands over.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace q3v::ide::app {

inline constexpr size_t kWorkBufferBytes = 10240;
inline constexpr int kWorkBufferCount = 5;
inline constexpr size_t kLineDrawBufferBytes = 40962;

class WorkBuffers {
public:
    // Allocates the five blocks, zero-filled.
    void Allocate();
    void Free();
    bool Allocated() const { return !blocks_.empty(); }
    // The first unlocked block, locked and zero-filled, its handle (1..5) in `handle`;
    // null and handle 0 when all are locked.
    unsigned char* Lock(int& handle);
    void Unlock(int handle);

private:
    struct Block {
        std::vector<unsigned char> bytes;
        int locks = 0;
    };
    std::vector<Block> blocks_;
};

// The eight cursors, opaque handles of the window layer.
enum class AppCursor { move, moveInto, copy, copyInto, margin, wait, arrow, ibeam };
inline constexpr int kAppCursorCount = 8;
// Resource ids of the application's own cursors (the others are the system's).
inline constexpr int kCursorMoveRes = 335, kCursorMoveIntoRes = 336, kCursorCopyRes = 341;
inline constexpr int kCursorCopyIntoRes = 342, kCursorMarginRes = 334;

class AppCursors {
public:
    const void* Get(AppCursor which) const { return cursors_[static_cast<int>(which)]; }
    void Set(AppCursor which, const void* handle) { cursors_[static_cast<int>(which)] = handle; }

private:
    std::array<const void*, kAppCursorCount> cursors_{};
};

} // namespace q3v::ide::app
