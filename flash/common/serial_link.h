// The Port of the exchange engine over a real serial device, found through the COM-number
// map.
#pragma once

#include "flash/common/port.h"

namespace q3v::flash {

PortOpener& serial_port_opener();

} // namespace q3v::flash
