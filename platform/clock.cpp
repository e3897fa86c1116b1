/*
 * Looks up SOURCE_DATE_EPOCH again on each call, so both the time and the choice between UTC and
 * local time follow the variable's present value. Unset, empty, malformed or too large text falls
 * back to the real clock.
 */
#include "platform/clock.h"

#include <cstdlib>
#include <limits>

namespace q3v::platform {

std::optional<time_t> parse_source_date_epoch(const char* text) {
    if (!text || !*text) return std::nullopt;
    constexpr time_t kMax = std::numeric_limits<time_t>::max();
    time_t v = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        const int d = *p - '0';
        // Tested before the multiplication because signed overflow is undefined. If the maximum
        // were 127, v = 12 would accept the digit 7 but refuse 8.
        if (v > (kMax - d) / 10) return std::nullopt;
        v = v * 10 + d;
    }
    return v;
}

namespace {

std::optional<time_t> epoch_from_env() {
    return parse_source_date_epoch(std::getenv("SOURCE_DATE_EPOCH"));
}

} // namespace

time_t now() {
    if (auto e = epoch_from_env()) return *e;
    return std::time(nullptr);
}

bool reproducible_clock() {
    return epoch_from_env().has_value();
}

struct tm broken_down(time_t t) {
    struct tm r {};
    if (reproducible_clock())
        gmtime_r(&t, &r);
    else
        localtime_r(&t, &r);
    return r;
}

} // namespace q3v::platform
