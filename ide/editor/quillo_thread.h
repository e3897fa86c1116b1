// A view's worker thread (the comment scan runs on one). The object keeps the thread joinable
// from its start until ExitQuilloThread has returned, so a stop after the worker has already
// ended still finds something to wait on and returns at once.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace q3v::ide {

// The application's wait cursor, shown while the UI thread blocks.
class WaitCursorSink {
  public:
    virtual ~WaitCursorSink() = default;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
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
