// The pass-entry contract shared by every pass library: run the body on the pass's own
// copy of the block, catch the abort, copy the block back; 0 on success, 1 on abort.
#pragma once

#include "compiler/core/common_block.h"
#include "compiler/core/export.h"

#include <cstring>
#include <utility>

namespace q3v::core {

using PassBody = void (*)(void* ctx);

// caller: the driver's block; own: the pass library's block; comw receives the caller's
// address so the pass can publish its block while it runs (publish_block).
Q3V_CORE_API int run_pass(CommData* caller, CommData* own, CommData** comw, PassBody body,
                          void* ctx);

template <class F> int run_pass(CommData* caller, CommData& own, CommData*& comw, F&& body) {
    return run_pass(
        caller, &own, &comw, [](void* c) { (*static_cast<F*>(c))(); },
        const_cast<void*>(static_cast<const void*>(&body)));
}

// Copies the pass's block over the driver's, done after each temporary output is created
// or closed so that the driver's clean-up sees the current file states.
inline void publish_block(const CommData& own, CommData* comw) {
    if (comw != nullptr && comw != &own) std::memcpy(comw, &own, sizeof(CommData));
}

} // namespace q3v::core
