// A serial port on termios: raw mode, 8 data bits, CLOCAL and CREAD, no flow control.
// Reads wait with poll against a deadline, in slices that ask whether to give up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace q3v::platform {

class SerialPort {
  public:
    enum class OpenError { none, open, setting };
    enum class Read { ok, timeout, error, stopped };

    // Opens the device for reading and writing, exclusively, raw at 9,600 baud.
    static std::unique_ptr<SerialPort> open(const std::string& path, OpenError& error);
    // The same, with the system's error number of the call that failed.
    static std::unique_ptr<SerialPort> open(const std::string& path, OpenError& error, int& os_error);
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // False when the speed has no termios constant or the driver refuses it.
    bool set_speed(uint32_t baud);
    // Even parity with the input parity check (the second programmer generation's line).
    bool set_even_parity(bool on);
    bool write(std::span<const uint8_t> bytes);
    // Reads n bytes unless `timeout_ms` passes, an error comes or `stop` answers true (asked
    // every 20 ms at most).
    Read read(uint8_t* out, size_t n, uint32_t timeout_ms, size_t& got,
              const std::function<bool()>& stop = {});
    // RTS and DTR; a device without modem lines (a pseudo-terminal) is not an error.
    bool set_rts(bool on);
    bool set_dtr(bool on);
    void purge();
    int fd() const { return fd_; }

  private:
    explicit SerialPort(int fd) : fd_(fd) {}
    bool modem_line(int bit, bool on);
    int fd_;
};

} // namespace q3v::platform
