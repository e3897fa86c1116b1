// The per-context command queue between the exports and the worker thread. Each queued
// command carries its own copy of its arguments.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "flash/common/flash_clock.h"

namespace q3v::flash {

template <typename Command>
class CommandQueue {
  public:
    void push(Command c) {
        {
            std::lock_guard lock(m_);
            q_.push_back(std::move(c));
        }
        cv_.notify_one();
    }
    std::optional<Command> try_pop() {
        std::lock_guard lock(m_);
        return pop_locked();
    }
    // Waits for a command; nullopt once quit is raised (wake() hurries that up).
    std::optional<Command> wait_pop(const StopFlags& stop) {
        std::unique_lock lock(m_);
        for (;;) {
            if (stop.quit) return std::nullopt;
            if (!q_.empty()) return pop_locked();
            cv_.wait_for(lock, std::chrono::milliseconds(kWaitSliceMs));
        }
    }
    void wake() { cv_.notify_all(); }

  private:
    std::optional<Command> pop_locked() {
        if (q_.empty()) return std::nullopt;
        Command c = std::move(q_.front());
        q_.pop_front();
        return c;
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<Command> q_;
};

} // namespace q3v::flash
