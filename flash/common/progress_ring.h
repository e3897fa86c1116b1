// The ring of progress records between a library thread and the host. The writer fills the
// record at the write index in place (fields it leaves keep their contents); the host takes
// a copy of the record at the read index, so a later write cannot change what it reads.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>

namespace q3v::flash {

inline constexpr size_t kRingRecords = 1000;

template <typename Record>
class ProgressRing {
  public:
    ProgressRing() : ring_{} {}

    template <typename Fill>
    void fill_all(Fill fill) {
        std::lock_guard lock(m_);
        for (auto& r : ring_) fill(r);
    }

    // Fills the record at the write index and advances it; like the host's ring, a host
    // that falls a whole ring behind loses the oldest records.
    template <typename Fill>
    void put(Fill fill) {
        std::lock_guard lock(m_);
        fill(ring_[write_]);
        write_ = (write_ + 1) % kRingRecords;
    }

    // A copy of the record at the read index in this ring's slot (valid until the next
    // take); the read index advances.
    Record* take() {
        std::lock_guard lock(m_);
        slot_ = ring_[read_];
        read_ = (read_ + 1) % kRingRecords;
        return &slot_;
    }

    size_t write_index() const {
        std::lock_guard lock(m_);
        return write_;
    }

  private:
    mutable std::mutex m_;
    std::array<Record, kRingRecords> ring_;
    size_t read_ = 0, write_ = 0;
    Record slot_{};
};

} // namespace q3v::flash
