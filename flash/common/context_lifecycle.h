// Opening and closing a programmer context, for either generation's context: the context
// takes the environment's clock and port opener and runs `worker` on its own thread until
// the close stops it.
#pragma once

#include "flash/common/environment.h"

#include <cstring>
#include <new>
#include <thread>

namespace q3v::flash {

template <typename Context>
Context* open_context(void* window, unsigned message, const char* name, void (*worker)(Context&)) {
    Environment env = current_environment();
    Context* c = new (std::nothrow) Context(*env.clock);
    if (!c) return nullptr;
    c->window = window;
    c->message = message;
    c->opener = env.opener;
    if (name) c->name.assign(name, strnlen(name, 255));
    try {
        c->worker = std::thread([c, worker] { worker(*c); });
    } catch (...) {
        delete c;
        return nullptr;
    }
    return c;
}

template <typename Context>
void close_context(Context* c) {
    if (!c) return;
    c->stop.quit = true;
    c->queue.wake();
    if (c->worker.joinable()) c->worker.join();
    delete c;
}

} // namespace q3v::flash
