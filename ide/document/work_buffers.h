// The application's preallocated 10,240-byte work buffers, lent to one conversion at a time.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace q3v::ide {

inline constexpr size_t kWorkBufferBytes = 10240;

class WorkBuffers {
  public:
    explicit WorkBuffers(int count = 4);
    char* LockWorkBuffer();     // null when all are lent
    void UnlockWorkBuffer(char* buf);
    int Lent() const;

  private:
    std::vector<std::array<char, kWorkBufferBytes>> buffers_;
    std::vector<bool> lent_;
};

WorkBuffers& AppWorkBuffers();

// Lends a buffer for a scope.
class WorkBufferLease {
  public:
    explicit WorkBufferLease(WorkBuffers& pool) : pool_(pool), buf_(pool.LockWorkBuffer()) {}
    ~WorkBufferLease() {
        if (buf_) pool_.UnlockWorkBuffer(buf_);
    }
    WorkBufferLease(const WorkBufferLease&) = delete;
    WorkBufferLease& operator=(const WorkBufferLease&) = delete;
    char* get() const { return buf_; }
    explicit operator bool() const { return buf_ != nullptr; }

  private:
    WorkBuffers& pool_;
    char* buf_;
};

} // namespace q3v::ide
