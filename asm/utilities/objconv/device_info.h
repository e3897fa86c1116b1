// What the object converter takes from the device file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/device_file.h"
#include "formats/object_module.h"

namespace q3v::objconv {

struct Range {
    uint32_t low = 0;
    uint32_t high = 0; // inclusive
};

struct DeviceInfo {
    std::string chip;    // chip name of the header
    std::string version; // "V1.10"
    uint32_t rom_start = 0, rom_end = 0;
    std::vector<Range> ram; // kinds 1, 3, 5, 7, 8, 16 with start != end
    unsigned bank_count = 0;
    uint32_t window_start = 0, window_end = 0, last_window_end = 0;

    bool banked() const { return bank_count > 0; }
    // Limit of addresses on the device.
    uint32_t address_limit() const { return banked() ? 0xFFFFF : 0xFFFF; }
    // End of the default fill range.
    uint32_t default_fill_end() const {
        return banked() ? (bank_count - 1) * 0x10000 + last_window_end : rom_end;
    }
    // ROM ranges of a bank code (0 to 15) that fill may reach, CPU addresses.
    std::vector<Range> bank_ranges(unsigned bank) const;
};

DeviceInfo device_info(const formats::DeviceFile& dev);

// The bank (0 to 15) whose files receive a section: bits 8-11 of its flags on a banked
// device; a device without banks keeps the memory space there, and all goes to bank 0.
inline unsigned section_bank(const formats::Section& sec, bool banked) {
    return banked ? (sec.flags & formats::kSectionBankMask) >> 8 : 0;
}

} // namespace q3v::objconv
