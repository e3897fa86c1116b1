// Parameter-file fixtures for the tests: a small device description and a generator that
// appends the [CHECKSUM] section with the right value.
#pragma once

#include "flash/common/prm_parser.h"

#include <cstdio>
#include <string>

namespace q3v::flash::testing {

// Appends "[CHECKSUM]" and "SUM=<crc>" so that the file checks.
inline std::string with_checksum(const std::string& body) {
    std::string text = body + "[CHECKSUM]\r\n";
    char line[32];
    std::snprintf(line, sizeof line, "SUM=%08X\r\n", prm_checksum(text));
    return text + line;
}

// One PRC entry of a block-format device "Q3V0E60" (end address 0x3FFF, 4 blocks), the
// time codes small enough for quick exchanges.
inline std::string device_prc(int index, const std::string& ident_codes, const std::string& name_hex) {
    std::string s = "[PRC " + std::to_string(index) + "]\r\n";
    s += "PMT 01 10 00 " + ident_codes + " " + name_hex + "\r\n";
    s += "PMT 01 12 00 0100 0123\r\n";
    s += "PMT 01 00 00 0000 1001 0000 0000 0000 0000 0000 0000 1002\r\n";
    s += "PMT 01 0B 00 0000 1002\r\n";
    s += "PMT 01 0C 00 0000 1002 0003\r\n";
    s += "PMT 01 08 00 0000 0000 00000000 1001 1002 0000 0003\r\n";
    s += "PMT 01 0F 00 0000 0000 0000 1001 0000 0000 0000 0000 1002 0003 1001 0000\r\n";
    return s;
}

} // namespace q3v::flash::testing
