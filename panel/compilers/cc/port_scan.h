// The pins and analog inputs a design uses, read from its location file before the
// translation: they become the port modes and the analog selection of config.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace q3v::panel::cc {

// P0 .. P7, P12, P14: a set bit makes the pin an input.
inline constexpr std::array<int, 10> kModePorts = {0, 1, 2, 3, 4, 5, 6, 7, 12, 14};

struct PortUsage {
    std::array<uint8_t, 10> m_aPortMode{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    uint8_t m_nFirstAnalog = 8; // 8: no analog input

    // The byte of port number `port` (one of kModePorts).
    uint8_t& Mode(int port);

    // One line of the location file as it was read.
    void ScanLine(std::string_view line);
};

// False when the file cannot be read.
bool ScanPortUsage(const std::string& location, PortUsage& usage);

} // namespace q3v::panel::cc
