// One received message as a line of text, for logs and transcripts.
#pragma once

#include "platform/bus.h"

#include <string>
#include <string_view>

namespace q3v::tools::bus {

// Bytes below 0x20, 0x7F, '"' and '\' are escaped, and bytes from 0x80 unless the whole is
// valid UTF-8 (a text stands as it is).
std::string quoted(std::string_view bytes);

// "msg 0x4CC wparam 0 lparam 0 line 120 path \"/w/a.c\"" for a hand-over,
// "msg 0x3E8 wparam 0 lparam 0 text \"[open(...)]\"" for a DDE text,
// "msg 0x9E2 wparam 1 lparam -1 payload \"...\"" (or nothing) for the rest.
std::string describe(const platform::BusMessage& message);

} // namespace q3v::tools::bus
