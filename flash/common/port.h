// What the exchange engine needs of a serial port. Reads wait at most 300 ms per asked byte
// plus the constant set last, in slices that look at the stop flags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace q3v::flash {

enum class ReadResult { ok, timeout, error, interrupted };

class Port {
  public:
    virtual ~Port() = default;
    virtual bool set_speed(uint32_t baud) = 0;
    virtual bool set_read_constant(uint32_t ms) = 0;
    virtual bool write(std::span<const uint8_t> bytes) = 0;
    // Reads exactly n bytes into `out` unless the time-out, an error or a stop comes first;
    // `got` tells how many arrived.
    virtual ReadResult read(uint8_t* out, size_t n, size_t& got) = 0;
    virtual void set_rts(bool on) = 0;
    virtual void set_dtr(bool on) = 0;
    virtual bool set_even_parity(bool on) = 0;
    virtual void purge() = 0;
};

struct StopFlags;
class Clock;

// Opens COM n (the COM-number map) raw at 9,600 baud; null, the error (9 open, 10 settings)
// and what failed ("COM13 names no device", "COM3 is /dev/ttyUSB0: Permission denied") on
// failure.
class PortOpener {
  public:
    virtual ~PortOpener() = default;
    virtual std::unique_ptr<Port> open(uint16_t com, Clock& clock, const StopFlags& stop, int& error,
                                       std::string& why) = 0;
};

} // namespace q3v::flash
