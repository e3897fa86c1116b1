// Progress records of a programmer context, for either generation's context: the record
// (unless the context suppresses them) and then the host's notification.
#pragma once

#include "flash/common/errors.h"
#include "flash/common/notify.h"
#include "flash/common/text.h"
#include "flash/include/flashbridge.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

namespace q3v::flash {

template <typename Context>
void post(Context& c, int error, uint32_t percent, uint32_t total, const char* text) {
    if (c.suppressed) return;
    c.ring.put([&](FlshProgress& r) {
        r = FlshProgress{};
        copy_text(r.text, sizeof r.text, text);
        r.sequence = c.sequence;
        r.error = uint32_t(error);
        r.percent = percent > 100 ? 100 : percent;
        r.total = total;
    });
    notify_host(c.window, c.message);
}

template <typename Context>
__attribute__((format(printf, 3, 4))) void postf(Context& c, uint32_t percent, const char* format, ...) {
    char text[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    post(c, 0, percent, 100, text);
}

// The error's text, followed by what the context knows of its cause ("(COM13 names no
// device)"), which is used up by this record.
template <typename Context>
void post_error(Context& c, int error) {
    if (c.error_detail.empty()) return post(c, error, 100, 100, error_text(error));
    const std::string text = std::string(error_text(error)) + " (" + c.error_detail + ")";
    c.error_detail.clear();
    post(c, error, 100, 100, text.c_str());
}

} // namespace q3v::flash
