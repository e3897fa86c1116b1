// A view's worker thread (the comment scan runs on one). The object keeps the thread joinable
// from its start until ExitQuilloThread has returned, so a stop after the worker has already
// ended still finds something to wait on and returns at once.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace q3v::ide {

// The application's wait cursor, shown while the UI thread blocks.
class WaitCursorSink {
  public:
    virtual ~WaitCursorSink() = default;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// The wait cursor for the length of a scope.
struct WaitCursor {
    explicit WaitCursor(WaitCursorSink& s) : sink(s) { sink.BeginWaitCursor(); }
    ~WaitCursor() { sink.EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    WaitCursorSink& sink;
};

// The document's line-store lock, shared by the UI thread and the comment-scan worker. The
// worker takes it for each line and tests its run flag while holding it, so that a worker
// told to stop ends without touching another line. It knows its holder, so that a stop on
// the UI thread can let it go for the wait.
class LineStoreLock {
  public:
    void lock() {
        m_mutex.lock();
        m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    }
    void unlock() {
        m_owner.store(std::thread::id(), std::memory_order_relaxed);
        m_mutex.unlock();
    }
    bool HeldByThisThread() const {
        return m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id();
    }

  private:
    std::mutex m_mutex;
    std::atomic<std::thread::id> m_owner{};
};

class CQuilloThread {
  public:
    CQuilloThread() = default;
    // Joins a thread that nobody waited for.
    ~CQuilloThread();
    CQuilloThread(const CQuilloThread&) = delete;
    CQuilloThread& operator=(const CQuilloThread&) = delete;

    // Runs `work` on a new thread at once; false when one already runs or none can start.
    bool Start(std::function<void()> work);
    // The work has returned (the thread may still be finishing).
    bool HasEnded() const { return m_ended.load(std::memory_order_acquire); }
    bool IsStarted() const { return m_thread.joinable(); }

    // Waits, without a time limit, until the worker has ended, with the wait cursor shown
    // meanwhile (when `cursor` is given).
    void ExitQuilloThread(WaitCursorSink* cursor);

  private:
    std::thread m_thread;
    std::atomic<bool> m_ended{false};
};

} // namespace q3v::ide
