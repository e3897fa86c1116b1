/*
 * Runs a pass body on its own block and turns whatever it throws into a return code, restoring the
 * caller's registrations afterwards.
 */
#include "compiler/core/pass_entry.h"

#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"

#include <new>

namespace q3v::core {
namespace {

// Anything but an abort escaping a pass is an internal error of the pass.
int internal_failure(const char* text) {
    try {
        // May itself end in an abort; that is swallowed here, as the failure is already being
        // reported.
        internal_check("passentry", __LINE__, text);
    } catch (const PassAbort&) {
    }
    return 1;
}

} // namespace

int run_pass(CommData* caller, CommData* own, CommData** comw, PassBody body, void* ctx) {
    if (own != caller) std::memcpy(own, caller, sizeof(CommData));
    if (comw != nullptr) *comw = caller;
    // Saved so that a pass started inside another context hands back the block and abort point it
    // found.
    CommData* prev_block = current_block();
    void* prev_point = current_abort_point();
    static int abort_point;
    setjmpaddr(&abort_point);
    int rc = 0;
    try {
        setcomdata(own);
        vinit();
        body(ctx);
    } catch (const PassAbort&) {
        rc = 1;
    } catch (const std::bad_alloc&) {
        rc = internal_failure("memory allocation failed");
    } catch (const std::exception& e) {
        rc = internal_failure(e.what());
    } catch (...) {
        rc = internal_failure("unexpected exception");
    }
    // Copied after the catches, so messages counted during an abort or internal error also reach
    // the caller.
    if (own != caller) std::memcpy(caller, own, sizeof(CommData));
    setcomdata(prev_block);
    setjmpaddr(prev_point);
    return rc;
}

} // namespace q3v::core
