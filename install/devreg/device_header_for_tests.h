// Device-file headers made to measure for the installer's tests.
#pragma once

#include <cstdint>
#include <string>

#include "formats/container.h"

namespace q3v::install::testing {

// Tests fill this by position, as in {0x0102, 'A'}, so the field order matters. The defaults give
// a header that reads as V1.02.
struct HeaderSpec {
    uint16_t version = 0x0102;
    uint8_t letter = 0;
    int8_t series = 0;
    uint16_t sub_code = formats::kCommonChipCode;
    std::string name = "Q3V0E60";
};

// The 80 header bytes (and `tail` after them).
inline std::string device_bytes(const HeaderSpec& spec, const std::string& tail = "") {
    std::string b(formats::kContainerHeaderSize, '\0');
    b[0] = static_cast<char>(formats::kContainerLeadByte);
    b.replace(1, formats::kContainerBanner.size(), formats::kContainerBanner);
    b[0x24] = static_cast<char>(spec.series);
    // Words are stored low byte first: 0x0102 becomes 02 01.
    b[0x28] = static_cast<char>(spec.version & 0xFF);
    b[0x29] = static_cast<char>(spec.version >> 8);
    b[0x2A] = static_cast<char>(spec.letter);
    b[0x30] = static_cast<char>(spec.sub_code & 0xFF);
    b[0x31] = static_cast<char>(spec.sub_code >> 8);
    // The name field has 0x50 - 0x34 = 28 bytes. A longer name is cut, and one of exactly 28
    // leaves no NUL.
    b.replace(0x34, std::min<size_t>(spec.name.size(), 0x50 - 0x34), spec.name.substr(0, 0x50 - 0x34));
    return b + tail;
}

} // namespace q3v::install::testing
