// The identity of a device file as the installer reads it: the first 80 bytes of the file
// and the series word that the settings file's series table gives for its codes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace q3v::install {

struct CDeviceFileInfo {
    std::string device_name; // text at 0x34, up to its NUL or 0x4F
    uint16_t version_word = 0;
    uint8_t version_letter = 0; // 0 for a release
    int8_t series_code = 0;
    uint16_t sub_code = 0;
    std::string series_word; // from the series table
};

enum class HeaderCheck { Ok, Short, LeadByte, Banner, Byte23 };

// Checks the header bytes and fills every field but the series word.
HeaderCheck ParseDeviceHeader(std::span<const uint8_t> bytes, CDeviceFileInfo& info);

// The series word for a series code: section "Series", key "%d" of the code; a value
// "$name" sends the lookup to section "name" under the sub-code as "%04X". Empty when the
// table has no word.
std::string LookupSeriesWord(const std::string& settings_file, int8_t series_code,
                             uint16_t sub_code);

// True and the identity when the file holds a device header whose series the table knows.
bool ReadDeviceFileInfo(const std::string& path, const std::string& settings_file,
                        CDeviceFileInfo& info);

// The version as the device lists show it: "V1.02 ", "E1.02A" (hexadecimal, lower case).
std::string ListVersionText(uint16_t version_word, uint8_t version_letter);

} // namespace q3v::install
