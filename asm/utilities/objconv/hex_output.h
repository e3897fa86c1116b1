// Conversion of a load module into hex files: one file per bank, optional fill, optional
// boot/flash split, checks for data in RAM, overlaps and addresses out of range.
#pragma once

#include <cstdint>
#include <string>

#include "formats/object_module.h"
#include "asm/utilities/objconv/device_info.h"
#include "asm/utilities/objconv/hex_records.h"

namespace q3v::objconv {

class Reporter;
class OutputSet;

struct HexSettings {
    std::string hex_name; // output of bank code 0; bank files derive from it
    HexFormat format = HexFormat::Intel;
    bool ascending = false; // -r
    bool split = false;     // -zf
    bool cpu_addresses = false;
    bool fill = true;
    uint8_t fill_byte = 0xFF;
    uint32_t fill_start = 0, fill_end = 0; // inclusive, CPU addresses
};

// File name of a bank's output: `part` 0 normal, 1 boot, 2 flash.
std::string bank_hex_name(const std::string& hex_name, unsigned bank, int part);

// Writes every hex file. Messages go to `rep`; files through `outs`.
void convert_hex(const formats::ObjectModule& m, const DeviceInfo& dev, const HexSettings& s,
                 Reporter& rep, OutputSet& outs);

// Set from the interrupt handler; the writers stop at the next record.
void request_interrupt();
bool interrupt_requested();

} // namespace q3v::objconv
