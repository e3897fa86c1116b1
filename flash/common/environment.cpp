#include "flash/common/environment.h"

#include "flash/common/serial_link.h"

#include <mutex>

namespace q3v::flash {

namespace {
std::mutex g_env_lock;
Environment g_env;
} // namespace

void set_environment_for_tests(const Environment& env) {
    std::lock_guard lock(g_env_lock);
    g_env = env;
}

Environment current_environment() {
    std::lock_guard lock(g_env_lock);
    Environment e = g_env;
    if (!e.clock) e.clock = &system_clock();
    if (!e.opener) e.opener = &serial_port_opener();
    return e;
}

} // namespace q3v::flash
