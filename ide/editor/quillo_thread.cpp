/*
 * Runs one piece of work at a time on a std::thread: Start launches it, and ExitQuilloThread or
 * the destructor joins it, after a join Start can be used again.
 */
#include "ide/editor/quillo_thread.h"

#include <system_error>

namespace q3v::ide {

CQuilloThread::~CQuilloThread() {
    if (m_thread.joinable()) m_thread.join();
}

bool CQuilloThread::Start(std::function<void()> work) {
    if (m_thread.joinable()) return false;
    // Cleared before the thread exists; cleared afterwards, it could overwrite the true that a
    // very short work had already stored.
    m_ended.store(false, std::memory_order_release);
    try {
        m_thread = std::thread([this, work = std::move(work)] {
            work();
            m_ended.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        m_ended.store(true, std::memory_order_release);
        return false;
    }
    return true;
}

void CQuilloThread::ExitQuilloThread(WaitCursorSink* cursor) {
    if (cursor) cursor->BeginWaitCursor();
    if (m_thread.joinable()) m_thread.join();
    if (cursor) cursor->EndWaitCursor();
}

} // namespace q3v::ide
