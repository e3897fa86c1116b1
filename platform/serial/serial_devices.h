// The serial devices of the machine and the COM-number map. The store value COM<n> of
// HKEY_CURRENT_USER\Software\KAV Tools\SerialPorts names the device of COM n; without it COM n
// is the n-th device of the enumeration: /dev/serial/by-id in name order, then ttyACM*,
// ttyUSB* and ttyS* in number order (a ttyS without a UART is left out). $Q3V_SYSFS, when
// set, stands for /sys and holds the dev folder too (tests).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace q3v::platform {

struct SerialDevice {
    int com = 0;             // 1 = COM1
    std::string path;        // the device node to open
    std::string name;        // ttyUSB0 ...
    std::string driver;      // the kernel driver's name
    std::string manufacturer, product, interface; // USB strings, when the device has them
};

inline constexpr const char* kSerialPortsKey = "Software\\KAV Tools\\SerialPorts";

std::vector<SerialDevice> enumerate_serial_devices();
// The device path of COM n: the store's value, else the enumeration's n-th device.
std::optional<std::string> com_device_path(int com);

} // namespace q3v::platform
