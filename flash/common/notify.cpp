#include "flash/common/notify.h"

#include <atomic>

namespace q3v::flash {

namespace {
std::atomic<PrrNotifyProc> g_proc{nullptr};
}

void set_notify_proc(PrrNotifyProc proc) {
    g_proc.store(proc);
}

void notify_host(void* window, unsigned message) {
    if (PrrNotifyProc p = g_proc.load()) p(window, message);
}

} // namespace q3v::flash
