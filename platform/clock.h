// The tools' clock. When SOURCE_DATE_EPOCH holds a valid time, every date and time the tools
// write comes from it, in UTC, so that outputs are reproducible.
#pragma once

#include <ctime>
#include <optional>

namespace q3v::platform {

// A SOURCE_DATE_EPOCH text: decimal digits only (no sign, no blanks), within time_t.
std::optional<time_t> parse_source_date_epoch(const char* text);

// SOURCE_DATE_EPOCH when set and valid, else the real clock.
time_t now();
// True when now() comes from SOURCE_DATE_EPOCH.
bool reproducible_clock();

// The broken-down time: UTC under SOURCE_DATE_EPOCH, else local time.
struct tm broken_down(time_t t);
inline struct tm broken_down_now() {
    return broken_down(now());
}

} // namespace q3v::platform
