// What the tests replace in a library: the clock and the port opener.
#pragma once

#include "flash/common/flash_clock.h"
#include "flash/common/port.h"

namespace q3v::flash {

struct Environment {
    Clock* clock = nullptr;
    PortOpener* opener = nullptr;
};
void set_environment_for_tests(const Environment& env);
// The replaced parts, else the system clock and the serial ports.
Environment current_environment();

} // namespace q3v::flash
