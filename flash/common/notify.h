// The host's notification procedure, one for the process (PRRSetNotifyProc).
#pragma once

#include "flash/include/flashbridge.h"

namespace q3v::flash {

void set_notify_proc(PrrNotifyProc proc);
// Calls the procedure, when one is registered, with the host's window and message.
void notify_host(void* window, unsigned message);

} // namespace q3v::flash
